/*
 * Fills the level card and moves it between its shown and hidden states. SetLevelInfo chooses the
 * level and has to run before Show, because Show checks that level's required birds to decide on
 * the notice. Show and Hide mirror each other in opacity, raycast blocking and scale target.
 */
#include "levelselect/level_select_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/simple_lerper.h"
#include "levels/collected_birds.h"
#include "levels/run_time.h"
#include "levels/save_man.h"
#include "levels/zorlan_level.h"
#include "levels/zorlan_levels.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

void LevelSelectPanel::Awake() {
    if (panelGroup) panelGroup->alpha = 0;
    if (backButton) backButton->onClick.Subscribe(this, [this] { OnBackButton(); });
    birdIcons.clear();
    for (LevelSelectPanelBirdIcon* icon : GetComponentsInChildren<LevelSelectPanelBirdIcon>(true)) birdIcons.emplace_back(icon);
    if (lockedLevelPanel) lockedLevelPanel->Hide();
    // The same scale target that Hide sets, so the card starts out in its hidden state.
    if (panelScaleLerper) panelScaleLerper->localScaleTarget = {0.95f, 0.95f, 0.95f};
}

void LevelSelectPanel::OnBackButton() {
    if (onBackPressed.HasListeners()) onBackPressed.Invoke();
    Hide();
}

std::string LevelSelectPanel::BestTimeText(float seconds) {
    // Written as a negated test so that NaN gets the placeholder too, along with zero and negative
    // times.
    if (!(seconds > 0)) return "-:--";
    return FormatRunTime(seconds);
}

void LevelSelectPanel::SetLevelInfo(const std::string& levelid) {
    currentLevel = ZorlanLevels::GetLevel(levelid);
    // An unknown id leaves the previous texts in place but currentLevel null, which HasAllBirds
    // treats as nothing missing.
    if (!currentLevel) return;
    const ZorlanSaveData::Level& record = SaveMan::CurrentSave().GetLevel(*currentLevel);
    if (levelTitle) levelTitle->text = currentLevel->GetLocalizedName();
    if (levelNumber) levelNumber->text = currentLevel->GetLocalizedLevelNumber();
    if (auxInfo) auxInfo->text = "Best Time: " + BestTimeText(record.timetaken);
    SetRating(record.rating);
}

void LevelSelectPanel::SetRating(int) {
    for (auto& star : stars)
        if (star) star->SetActive(false);
}

void LevelSelectPanel::SetLocked(bool isLocked) {
    // Exactly one of the two play objects is active after this, provided both are set.
    if (playButton) playButton->SetActive(!isLocked);
    if (lockedPlayButton) lockedPlayButton->SetActive(isLocked);
}

void LevelSelectPanel::Show() {
    if (panelGroup) {
        engine::Tween::Alpha(panelGroup, 1, 0.5f).SetUnscaled();
        panelGroup->blocksRaycasts = true;
    }
    if (!HasAllBirds(currentLevel) && lockedLevelPanel) lockedLevelPanel->Show();
    if (panelScaleLerper) panelScaleLerper->localScaleTarget = {1, 1, 1};
}

void LevelSelectPanel::Hide() {
    if (panelGroup) {
        engine::Tween::Alpha(panelGroup, 0, 0.5f).SetUnscaled();
        // Blocking stops at once, while the fade still runs for half a second.
        panelGroup->blocksRaycasts = false;
    }
    if (lockedLevelPanel) lockedLevelPanel->Hide();
    if (panelScaleLerper) panelScaleLerper->localScaleTarget = {0.95f, 0.95f, 0.95f};
}

bool LevelSelectPanel::HasAllBirds(const ZorlanLevel* level) const {
    return !level || collected_birds::HasAll(*level, SaveMan::CurrentSave().flock);
}
