/*
 * Presents the level and holds the chase back until play is pressed. Start fills the panel from
 * the level and the save, then starts IntroRoutine, which deactivates the chase object and waits
 * on finished_. OnClickPlayButton only sets that flag and logs the press; the routine does the
 * rest, from music and chase to fade and letterbox.
 */
#include "levels/level_introduction_controller.h"

#include "analytics/analytics_man.h"
#include "audio/audio_man.h"
#include "audio/music_track.h"
#include "chase/chase_sequence.h"
#include "framework/lean_anim.h"
#include "framework/zorlan_singletons.h"
#include "levels/bird_icon_row.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/services/localization.h"
#include "platform/tween/tween.h"
#include "ui/letterboxer.h"

void LevelIntroductionController::Start() {
    ZorlanLevel* level = ZorlanLevels::GetCurrent();
    if (!level) return;
    SetLevelData(*level);
    StartRoutine(IntroRoutine(*level));
    levelName->text = level->GetLocalizedName();
    levelName->color = engine::Color::white;
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    engine::Debug::Log(scene);
    // The key is built from the scene name, so a scene "Foo" looks up "Foo_LevelIntro_Line2"; a
    // missing term leaves the line empty.
    line2->text = engine::Localization::Current().Find(scene + "_LevelIntro_Line2").value_or("");
    playButton->onClick.Subscribe(this, [this] { OnClickPlayButton(); });
}

void LevelIntroductionController::SetLevelData(const ZorlanLevel& level) {
    levelCount->text = "LEVEL " + std::to_string(level.levelIndex);
    bird_icon_row::HideAll(bossIcon, birdIcons);
    stars->SetIsOneStar(level.oneStar);
    const ZorlanSaveData::Level& entry = SaveMan::CurrentSave().GetLevel(level);
    stars->SetRating(entry.rating);
    // Passing false marks birds as flocked without the collected tick.
    bird_icon_row::Place(level, entry.totalBirdsCollected, false, bossIcon, birdIcons);
}

// The level is held by reference across every wait, so it must outlive the routine.
engine::Routine LevelIntroductionController::IntroRoutine(const ZorlanLevel& level) {
    cam->SetActive(true);
    if (ChaseSequence* chase = ChaseSequence::main.get().get()) chase->gameObject().SetActive(false);
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;

    while (!finished_) co_await engine::NextFrame();

    // An unknown music id requests no track, and the intro carries on.
    if (MusicTrack* track = MusicTrack::GetById(level.music)) AudioMan::PlayMusic(track);
    // Input is released before the fade, so the fading panel no longer catches clicks.
    canvasGroup->blocksRaycasts = false;
    for (LeanAnim* anim : canvasGroup->GetComponentsInChildren<LeanAnim>()) anim->AnimateOut();
    if (ChaseSequence* chase = ChaseSequence::main.get().get()) chase->gameObject().SetActive(true);
    co_await engine::NextFrame();

    cam->SetActive(false);
    // The callback holds its own reference to the panel object and tests it, since the object may
    // be gone by the time the fade ends.
    engine::Ref<engine::GameObject> panel = &canvasGroup->gameObject();
    engine::Tween::Alpha(canvasGroup, 0, 1).SetEase(engine::Ease::InOutQuad).OnComplete([panel] {
        if (panel) panel->SetActive(false);
    });
    // Matches the one-second fade, so the letterbox bars are told to go as the panel finishes.
    co_await engine::WaitForSeconds(1);

    if (ZorlanSingletons* registry = ZorlanSingletons::main.get().get())
        if (Letterboxer* bars = registry->letterboxer.get()) bars->showing = false;
}

void LevelIntroductionController::OnClickPlayButton() {
    if (finished_) return;
    finished_ = true;
    AnalyticsMan::LogButtonPress("LevelIntro/Play");
}
