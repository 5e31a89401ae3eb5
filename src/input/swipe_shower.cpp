/*
 * Sends swipes from both sources, the polled direction and the listener callback, through the same
 * two handlers, so either one restarts the animation and raises the flag.
 */
#include "input/swipe_shower.h"

#include "input/gesture_records.h"
#include "input/swipe_subscription.h"
#include "input/zorlan_bridge2.h"

void SwipeShower::Start() {
    anim = GetComponentInChildren<engine::Animator>();
    swipe_subscription::Subscribe(*this);
}

void SwipeShower::SwipeLeft() {
    swipeLeftFrames = 1;
    anim->Play("Left", 0, 0);
}

void SwipeShower::SwipeRight() {
    swipeRightFrames = 1;
    anim->Play("Right", 0, 0);
}

void SwipeShower::Update() {
    const auto direction = ZorlanBridge2::direction.get();
    if (direction == ZorlanBridge2::Direction::Left) SwipeLeft();
    if (direction == ZorlanBridge2::Direction::Right) SwipeRight();
}

void SwipeShower::LateUpdate() {
    // The handlers set 1 rather than add, so a swipe reported by both sources in one frame still
    // drops to 0 here; idle frames go below 0, which also reads as no swipe.
    swipeLeftFrames = swipeLeftFrames.get() - 1;
    swipeRightFrames = swipeRightFrames.get() - 1;
}

void SwipeShower::OnReach(const ReachData&) {}

void SwipeShower::OnSwipe(const SwipeData& swipeData) {
    if (swipeData.IsLeft())
        SwipeLeft();
    else
        SwipeRight();
}
