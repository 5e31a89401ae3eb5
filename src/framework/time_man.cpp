/*
 * Keeps the factors independent by multiplying them, so one at 0 stops scaled time whatever the
 * others hold, and restoring one leaves the rest intact.
 */
#include "framework/time_man.h"

#include "framework/zorlan_singletons.h"
#include "platform/core/time.h"
#include "ui/pause_menu.h"

void TimeMan::ResetAllTimeScales() {
    pauseTimescale = 1.f;
    gameTimescale = 1.f;
    onboardingTimescale = 1.f;
    anticipationTimescale = 1.f;
    engine::Time::timeScale = 1.f;
}

float TimeMan::playerDeltaTime() {
    return engine::Time::unscaledDeltaTime * pauseTimescale * gameTimescale * anticipationTimescale;
}

bool TimeMan::isPaused() {
    // A missing registry or pause menu counts as not paused.
    auto* registry = ZorlanSingletons::main.get().get();
    auto* pause = registry ? registry->pauseMenu.get() : nullptr;
    return pause && pause->isPaused;
}

void TimeMan::LateUpdate() {
    engine::Time::timeScale = pauseTimescale * gameTimescale * anticipationTimescale * onboardingTimescale;
}
