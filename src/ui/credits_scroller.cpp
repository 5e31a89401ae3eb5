#include "ui/credits_scroller.h"

#include "levels/zorlan_levels.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

using engine::Input;
using engine::KeyCode;

bool CreditsScroller::SkipPressed() {
    return Input::GetMouseButtonDown(0) || Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return) ||
           Input::GetKeyDown(KeyCode::Escape);
}

void CreditsScroller::Update() {
    if (finished) return;
    if (SkipPressed()) {
        Skip();
        return;
    }
    if (!scrollWrapper) return;
    engine::Vector2& position = scrollWrapper->anchoredPosition;
    position.y += scrollSpeed * engine::Time::deltaTime;
    if (position.y >= finishPosition) {
        finished = true;
        StartRoutine(FinishRoutine());
    }
}

void CreditsScroller::Skip() {
    StopAllRoutines();
    finished = true;
    engine::Debug::Log("Credits skipped");
    ZorlanLevels::LoadWithFade(ZorlanLevels::Splash(), Fade::Black);
}

engine::Routine CreditsScroller::FinishRoutine() {
    co_await engine::WaitForSeconds(1);
    ZorlanLevels::LoadWithFade(ZorlanLevels::Splash(), Fade::Black);
}
