/*
 * Shows why a chase was lost and loads either a retry or the map. Start hides the panel and wires
 * the buttons and the loss event; OnLose then fills the text, starts the fade and opens the
 * buttons through shown_.
 */
#include "levels/level_fail_panel.h"

#include "analytics/analytics_man.h"
#include "chase/chase_sequence.h"
#include "levels/zorlan_levels.h"
#include "platform/tween/tween.h"

void LevelFailPanel::Start() {
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    retryButton->onClick.Subscribe(this, [this] { OnClickRetry(); });
    mapButton->onClick.Subscribe(this, [this] { OnClickMap(); });
    // Without a chase in the scene the panel simply stays hidden.
    if (ChaseSequence* chase = ChaseSequence::main.get().get())
        chase->onLose.Subscribe(this, [this](const std::string& why) { OnLose(why); });
}

void LevelFailPanel::OnLose(const std::string& why) {
    shown_ = true;
    // Both labels are optional, and with no current level the name keeps its old text.
    if (ZorlanLevel* level = ZorlanLevels::GetCurrent(); level && levelName) levelName->text = level->GetLocalizedName();
    if (reason) reason->text = why;
    // The chase is still slowed down under the panel: the panel runs in real time.
    engine::Tween::Alpha(canvasGroup, 1, 0.6f).SetEase(engine::Ease::OutQuad).SetUnscaled();
    canvasGroup->blocksRaycasts = true;
}

void LevelFailPanel::OnClickRetry() {
    // The buttons are wired from Start, so shown_ drops presses before a loss and finished_ drops
    // those after the first load.
    if (finished_ || !shown_) return;
    finished_ = true;
    ZorlanLevels::LoadWithFade(ZorlanLevels::GetCurrent(), Fade::Black);
    AnalyticsMan::LogButtonPress("LevelFail/Retry");
}

void LevelFailPanel::OnClickMap() {
    if (finished_ || !shown_) return;
    finished_ = true;
    ZorlanLevels::LoadWithFade(ZorlanLevels::LevelSelect(), Fade::Black);
    AnalyticsMan::LogButtonPress("LevelFail/Map");
}
