/*
 * Fills and fades in the results when the chase reports a win, then sends the player to a replay
 * or the level select. Start hides the panel and subscribes to the win; OnWin fills it from two
 * sources, the run's own stats and the save entry read by SetLevelData, while PanelRoutine handles
 * the fade. Both buttons share finished_, so one load at most is started.
 */
#include "levels/level_complete_panel.h"

#include <fmt/format.h>

#include "analytics/analytics_man.h"
#include "audio/audio_man.h"
#include "chase/chase_sequence.h"
#include "framework/lean_anim.h"
#include "levels/bird_icon_row.h"
#include "levels/run_time.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_controller.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"

void LevelCompletePanel::Start() {
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    ChaseSequence::main->onWin.Subscribe(this, [this] { OnWin(); });
}

void LevelCompletePanel::OnWin() {
    ZorlanLevel* level = ZorlanLevels::GetCurrent();
    if (!level) return;
    // Only a won chase has a completion for the map to show; leaving the level any other way
    // (the pause menu, a loss) does not.
    LevelSelectController::animateToNext = true;
    SetLevelData(*level);
    StartRoutine(PanelRoutine());
    levelName->text = level->GetLocalizedName();
    levelName->color = engine::Color::white;
    levelCount->text = "LEVEL " + std::to_string(level->levelIndex);

    const LevelStats& stats = ChaseSequence::currentStats;
    // The label's text is both the format and the result: "{0}/{1}" with 5 of 8 birds becomes
    // "<b>5</b>/<b>8</b>". A malformed format throws; catching it here lets the rest of the panel
    // still be filled.
    try {
        birdCount->text = fmt::format(fmt::runtime(birdCount->text), fmt::format("<b>{}</b>", stats.birdsCollected),
                                      fmt::format("<b>{}</b>", level->birds.size()));
    } catch (const fmt::format_error& e) {
        engine::Debug::LogError(fmt::format("LevelCompletePanel: bird count format '{}': {}", birdCount->text, e.what()));
    }
    // Stars show this run's rating, whereas the bird icons placed by SetLevelData follow the saved
    // total.
    stars->SetRating(stats.rating);
    // The run time and the new-best mark are optional; the other widgets are used without a check
    // and must be assigned.
    if (runTime) runTime->text = "Time " + FormatRunTime(stats.time);
    if (newBest) newBest->SetActive(stats.newBest);

    // Subscribing here rather than in Start means a click before the win starts nothing.
    playButton->onClick.Subscribe(this, [this] { OnClickPlayButton(); });
    nextLevelButton->onClick.Subscribe(this, [this] { OnClickNextLevel(); });
    // Two stars or fewer play the failure stinger, even though the chase was won.
    AudioMan::Play(stats.rating >= 3 ? AudioEvent::Victory_Stinger : AudioEvent::Failure_Stinger, gameObject());
}

void LevelCompletePanel::SetLevelData(const ZorlanLevel& level) {
    bird_icon_row::HideAll(bossIcon, birdIcons);
    stars->SetIsOneStar(level.oneStar);
    const ZorlanSaveData::Level& entry = SaveMan::CurrentSave().GetLevel(level);
    nextLevelButton->gameObject().SetActive(entry.completed);
    bird_icon_row::Place(level, entry.totalBirdsCollected, true, bossIcon, birdIcons);
}

engine::Routine LevelCompletePanel::PanelRoutine() {
    canvasGroup->alpha = 0;
    for (LeanAnim* anim : canvasGroup->GetComponentsInChildren<LeanAnim>()) anim->AnimateIn();
    co_await engine::NextFrame();
    engine::Tween::Alpha(canvasGroup, 1, 1).SetEase(engine::Ease::OutQuad);
    // Clicks are accepted as the one-second fade begins, not once it has ended.
    canvasGroup->blocksRaycasts = true;
    co_await engine::WaitForSeconds(2);
}

void LevelCompletePanel::OnClickPlayButton() {
    if (finished_) return;
    finished_ = true;
    ZorlanLevels::LoadWithFade(ZorlanLevels::GetCurrent(), Fade::Black);
    AnalyticsMan::LogButtonPress("LevelComplete/Replay");
}

void LevelCompletePanel::OnClickNextLevel() {
    if (finished_) return;
    finished_ = true;
    ZorlanLevels::LoadWithFade(ZorlanLevels::LevelSelect(), Fade::Black);
    AnalyticsMan::LogButtonPress("LevelComplete/NextLevel");
}
