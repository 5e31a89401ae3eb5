/*
 * Awake fills in references left unset and shows the stars at the last recorded rating.
 * SetRatingAnimated later plays them up to the saved rating, so a gain is seen on the map. Camera
 * moves are requests: the methods set the brain's target and do nothing when there is no brain.
 */
#include "levelselect/level_selectable.h"

#include "audio/audio_man.h"
#include "framework/tovachine_brain.h"
#include "levels/level_stars.h"
#include "levels/save_man.h"
#include "levels/zorlan_level.h"
#include "levelselect/level_select_links.h"
#include "platform/camera/virtual_camera.h"

void LevelSelectable::Awake() {
    baseScale = transform().localScale;
    if (!levelCam) levelCam = GetComponentInChildren<engine::VirtualCamera>(true);
    // The level's camera starts inactive. Focus only names it as the brain's target and does not
    // activate it, unlike the dive camera in DiveAnim.
    if (levelCam) levelCam->gameObject().SetActive(false);
    if (!stars) stars = GetComponentInChildren<LevelStars>(true);
    if (stars && level) stars->SetRating(SaveMan::CurrentSave().GetLevel(*level).lastRating);
}

void LevelSelectable::Select() {
    StopAllRoutines();
    StartRoutine(SelectRoutine());
}

engine::Routine LevelSelectable::SelectRoutine() { co_await engine::NextFrame(); }

void LevelSelectable::Focus() {
    if (TovachineBrain* brain = levelselect::Brain()) brain->targetCam = levelCam;
    AudioMan::Play(AudioEvent::LevelSelect_Focus, 1);
}

void LevelSelectable::UnFocus() { AudioMan::Play(AudioEvent::LevelSelect_UnFocus, 1); }

void LevelSelectable::DiveAnim() {
    AudioMan::Play(AudioEvent::LevelSelect_Play, 1);
    if (!diveCam) return;
    diveCam->gameObject().SetActive(true);
    if (TovachineBrain* brain = levelselect::Brain()) {
        brain->targetCam = diveCam;
        brain->SetOmega(3);
    }
}

int LevelSelectable::SetRatingAnimated() {
    // The map sequences wait rating × 0.4 s on this result: 0 costs no time, 3 holds them for 1.2
    // s.
    if (!level) return 0;
    ZorlanSaveData::Level& record = SaveMan::CurrentSave().GetLevel(*level);
    const int rating = record.rating;
    if (stars) stars->SetRatingAnimated(rating);
    record.UpdateLastRating();
    levelselect::SaveToDisk();
    return rating;
}
