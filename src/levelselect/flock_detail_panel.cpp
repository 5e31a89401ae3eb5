/*
 * Fades the bird card in and out, sets the scale its lerper aims for, and fills its texts and
 * icons from a BirdData. SetData does not reveal the card and Show does not fill it, so showing a
 * bird takes both. Each widget reference is tested before use, so a card may leave some out.
 */
#include "levelselect/flock_detail_panel.h"

#include <fmt/format.h>

#include "framework/simple_lerper.h"
#include "levels/bird_data.h"
#include "levelselect/level_select_links.h"
#include "levelselect/player_ls_flock.h"
#include "platform/core/log.h"
#include "platform/services/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void FlockDetailPanel::Start() {
    if (closeButton) closeButton->onClick.Subscribe(this, [this] { CloseButtonClicked(); });
    if (cgroup) {
        // The card starts transparent and lets clicks through, so it stays out of the way until
        // Show.
        cgroup->alpha = 0;
        cgroup->blocksRaycasts = false;
    }
    if (panelScaleLerper) panelScaleLerper->localScaleTarget = {0.95f, 0.95f, 0.95f};
}

void FlockDetailPanel::Show() {
    gameObject().SetActive(true);
    if (cgroup) {
        // A fade from an earlier Hide may still be running; without the cancel, two tweens would
        // pull the alpha in opposite directions.
        engine::Tween::Cancel(&cgroup->gameObject());
        engine::Tween::Alpha(cgroup, 1, 0.2f);
        cgroup->blocksRaycasts = true;
    }
    if (panelScaleLerper) panelScaleLerper->localScaleTarget = {1, 1, 1};
    levelselect::FocusDof(0.5f, 15);
}

void FlockDetailPanel::Hide() {
    if (cgroup) {
        // Switched off before the 0.2 s fade starts, so a card that is fading out no longer takes
        // clicks.
        cgroup->blocksRaycasts = false;
        engine::Tween::Cancel(&cgroup->gameObject());
        engine::Tween::Alpha(cgroup, 0, 0.2f);
    }
    if (panelScaleLerper) panelScaleLerper->localScaleTarget = {0.95f, 0.95f, 0.95f};
}

void FlockDetailPanel::CloseButtonClicked() {
    engine::Debug::Log("close flock detail");
    Hide();
    if (flockView) flockView->Show();
}

std::string FlockDetailPanel::StatText(const BirdData& data) {
    std::string stats;
    for (int field = 1; field <= 4; ++field)
        stats += data.GetFieldLabel(field) + fmt::format("  <b>{0}</b>\n\n", data.GetFieldValue(field));
    return stats;
}

void FlockDetailPanel::SetData(BirdData* data) {
    // Null is stored as well, but the widgets then keep the previous bird's content.
    currentData = data;
    if (!data) return;
    if (birdName) birdName->text = data->GetName();
    if (birdDescription) birdDescription->text = data->GetDescription();
    if (birdStats) birdStats->text = StatText(*data);
    if (birdEcosystem) {
        birdEcosystem->text = engine::Localization::Current().Translate(data->ecosystem);
        // Set for every bird in both directions, since the one before may have hidden it.
        birdEcosystem->gameObject().SetActive(data->showEcosystem);
    }
    if (birdEcosystemIcon) {
        birdEcosystemIcon->sprite = data->ecosystemSprite;
        birdEcosystemIcon->gameObject().SetActive(data->showEcosystem);
    }
    if (birdIcon) birdIcon->sprite = data->icon;
}
