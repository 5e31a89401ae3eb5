/*
 * Moves the credits up each frame until they finish or are skipped, and both ways lead to the
 * splash scene. `finished` closes Update for good, so the ending starts once and a press during
 * the final wait is ignored.
 */
#include "ui/credits_scroller.h"

#include "levels/skip_input.h"
#include "levels/zorlan_levels.h"
#include "platform/core/log.h"
#include "platform/core/time.h"


// The credits have no pause menu: Escape skips them too.
bool CreditsScroller::SkipPressed() { return skip_input::Pressed(true); }

void CreditsScroller::Update() {
    if (finished) return;
    if (SkipPressed()) {
        Skip();
        return;
    }
    // Tested after the skip input, so the credits can be left even without anything to scroll.
    if (!scrollWrapper) return;
    engine::Vector2& position = scrollWrapper->anchoredPosition;
    position.y += scrollSpeed * engine::Time::deltaTime;
    if (position.y >= finishPosition) {
        finished = true;
        StartRoutine(FinishRoutine());
    }
}

void CreditsScroller::Skip() {
    // Skip is public and may be called during the final wait; stopping the routine keeps it from
    // loading the splash scene a second time.
    StopAllRoutines();
    finished = true;
    engine::Debug::Log("Credits skipped");
    ZorlanLevels::LoadWithFade(ZorlanLevels::Splash(), Fade::Black);
}

engine::Routine CreditsScroller::FinishRoutine() {
    co_await engine::WaitForSeconds(1);
    ZorlanLevels::LoadWithFade(ZorlanLevels::Splash(), Fade::Black);
}
