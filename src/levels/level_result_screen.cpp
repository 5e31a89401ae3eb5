#include "levels/level_result_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "chase/chase_sequence.h"
#include "levels/run_time.h"
#include "levels/zorlan_levels.h"

std::string LevelResultScreen::FormatTime(float seconds) { return FormatRunTime(seconds); }

std::string LevelResultScreen::RankText(int rating) {
    if (rating == 2) return "**";
    if (rating == 3) return "***";
    return "*";
}

void LevelResultScreen::Start() {
    const LevelStats& stats = ChaseSequence::currentStats;
    completionTime->text = FormatTime(stats.time);
    birdsCollected->text = fmt::format("{} of {} birds", stats.birdsCollected, stats.birdsMax);
    rank->text = RankText(stats.rating);
    if (ZorlanLevel* last = ZorlanLevels::LastGameplayLevel()) {
        if (_levelNumberLabel) _levelNumberLabel->text = std::to_string(last->levelIndex);
        if (_levelNameLabel) _levelNameLabel->text = last->GetLocalizedName();
    }
}

void LevelResultScreen::ContinueButtonPressed() {
    if (!ZorlanLevels::IsLoading()) ZorlanLevels::LoadNextLevel(Fade::Black);
}

void LevelResultScreen::OnReplayButtonPressed() {
    if (!ZorlanLevels::IsLoading()) ZorlanLevels::LoadWithFade(ZorlanLevels::LastGameplayLevel(), Fade::Black);
}
