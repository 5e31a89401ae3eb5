#include "chase/boss_bird_ui.h"

#include "platform/tween/tween.h"

void BossBirdUI::Start() {
    if (!cGroup) cGroup = GetComponentInChildren<engine::CanvasGroup>(true);
}

void BossBirdUI::Show(const std::string& bossBirdName) {
    if (bossName) bossName->text = bossBirdName;
    if (!cGroup) return;
    // A panel shown again starts its own 8 s; the earlier fade-out must not cut it short.
    engine::Tween::Cancel(cGroup);
    engine::Tween::Alpha(cGroup, 1, kFadeTime);
    engine::Tween::Alpha(cGroup, 0, kFadeTime).SetDelay(kHoldTime);
}

void BossBirdUI::Clear() {
    if (!cGroup) return;
    engine::Tween::Cancel(cGroup);
    cGroup->alpha = 0;
}
