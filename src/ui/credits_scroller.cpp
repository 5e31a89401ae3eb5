/*
 * Update() raises the wrapper until it reaches the finish height, then hands over to a routine
 * that requests the splash scene.
 */
#include "ui/credits_scroller.h"

#include "levels/zorlan_levels.h"
#include "platform/core/time.h"

void CreditsScroller::Update() {
    if (finished || !scrollWrapper) return;
    engine::Vector2& position = scrollWrapper->anchoredPosition;
    position.y += scrollSpeed * engine::Time::deltaTime;
    if (position.y >= finishPosition) {
        // Set before the routine starts, so later frames return early and start no second one.
        finished = true;
        StartRoutine(FinishRoutine());
    }
}

engine::Routine CreditsScroller::FinishRoutine() {
    co_await engine::WaitForSeconds(1);
    ZorlanLevels::LoadWithFade(ZorlanLevels::Splash(), Fade::Black);
}
