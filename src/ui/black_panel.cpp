/*
 * Moves the group's alpha by a share of the remaining gap each frame, so the fade slows toward its
 * end.
 */
#include "ui/black_panel.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"

void BlackPanel::Update() {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    const float rate = showing ? kShowRate : kHideRate;
    group->alpha = engine::Mathf::Lerp(group->alpha, showing ? 1.f : 0.f, rate * engine::Time::unscaledDeltaTime);
    // Tested against 0.01 because the easing approaches 0 only gradually.
    group->blocksRaycasts = group->alpha > 0.01f;
}
