/*
 * Moves a linear progress value toward its target and scales both bars by a smoothed copy of it.
 */
#include "ui/letterboxer.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"

namespace {
void SetBarHeight(const engine::Ref<engine::Graphic>& bar, float a) {
    if (engine::Graphic* g = bar.get()) g->transform().localScale = engine::Vector3{1, a, 1};
}
}  // namespace

void Letterboxer::Update() {
    lerp = engine::Mathf::MoveTowards(lerp, showing ? 1.f : 0.f, engine::Time::unscaledDeltaTime * transitionSpeed);
    // lerp itself stays linear, so a reversal midway continues from the same height; 0.25 gives
    // 0.15625.
    const float a = engine::Mathf::SmoothStep(0, 1, lerp);
    SetBarHeight(top, a);
    SetBarHeight(bottom, a);
}
