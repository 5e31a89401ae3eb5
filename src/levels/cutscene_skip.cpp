/*
 * Adds up unscaled time and, on the first skip press after ignoreFirstSeconds, logs it and loads
 * the next level; skipped stops later presses from loading again.
 */
#include "levels/cutscene_skip.h"

#include "analytics/analytics_man.h"
#include "levels/skip_input.h"
#include "levels/zorlan_levels.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

void CutsceneSkip::Update() {
    shownFor_ += engine::Time::unscaledDeltaTime;
    if (skipped || shownFor_ < ignoreFirstSeconds || !skip_input::Pressed(false)) return;
    skipped = true;
    engine::Debug::Log("Cutscene skipped");
    AnalyticsMan::LogButtonPress("Cutscene/Skip");
    ZorlanLevels::LoadNextLevel(Fade::Black);
}
