/*
 * Turns swipes from two sources into OnSwipeLeft and OnSwipeRight calls on the player. Update
 * polls a shared direction every frame and logs what it finds, while OnSwipe handles the events
 * pushed to this listener and logs nothing. Without a player neither path triggers a move, though
 * the polled one still logs.
 */
#include "chase/roll_burd_roll.h"

#include "analytics/analytics_man.h"
#include "chase/chaser_player.h"
#include "input/gesture_records.h"
#include "input/zorlan_bridge2.h"
#include "input/zorlan_interaction_delegator.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"

void RollBurdRoll::Start() {
    _player = GetComponent<ChaserPlayer>();
    if (auto* delegator = engine::FindObjectOfType<ZorlanInteractionDelegator>()) delegator->RegisterInteractionListener(this);
}

void RollBurdRoll::Update() {
    const auto direction = ZorlanBridge2::direction.get();
    if (direction == ZorlanBridge2::Direction::Right) {
        AnalyticsMan::LogRightSwipe(engine::SceneManager::GetActiveScene().name());
        if (_player) _player->OnSwipeRight();
    } else if (direction == ZorlanBridge2::Direction::Left) {
        const std::string scene = engine::SceneManager::GetActiveScene().name();
        AnalyticsMan::LogLeftSwipe(scene);
        AnalyticsMan::LogSwipe(scene);
        if (_player) _player->OnSwipeLeft();
    }
}

void RollBurdRoll::OnReach(const ReachData&) {}

void RollBurdRoll::OnSwipe(const SwipeData& swipeData) {
    if (!_player) return;
    // There is no third case: whatever is not left counts as right.
    if (swipeData.IsLeft())
        _player->OnSwipeLeft();
    else
        _player->OnSwipeRight();
}
