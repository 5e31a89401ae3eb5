/*
 * Slides, fades and scales a UI element between its placed pose and a hidden one. Awake records
 * the placed pose, Animate works out both ends and sets the starting position and alpha, and the
 * Run routine eases between them on unscaled time. Without a RectTransform and a CanvasGroup,
 * Animate does nothing.
 */
#include "framework/lean_anim.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

// Fast first, then slow: from 0 to 100, t = 0.5 already gives 96.875, where QuintEaseIn gives
// 3.125.
float LeanAnim::QuintEaseOut(float s, float e, float t) { return s + (e - s) * (std::pow(t - 1, 5.f) + 1); }
float LeanAnim::QuintEaseIn(float s, float e, float t) { return s + (e - s) * std::pow(t, 5.f); }

void LeanAnim::Awake() {
    // Null when the object has a plain transform.
    rect_ = dynamic_cast<engine::RectTransform*>(&transform());
    group_ = GetComponent<engine::CanvasGroup>();
    if (rect_) basePos = rect_->anchoredPosition;
    baseScale = transform().localScale;
}

void LeanAnim::Start() {
    if (playOnAwake) AnimateIn();
}

void LeanAnim::AnimateIn() { Animate(QuintEaseOut, delay, false); }
void LeanAnim::AnimateOut() { Animate(QuintEaseIn, 0, true); }

void LeanAnim::HideInstant() {
    SetCGroupAlpha(0);
    if (rect_) rect_->anchoredPosition = basePos - offset;
}

void LeanAnim::SetCGroupAlpha(float val) {
    if (group_) group_->alpha = val;
}

void LeanAnim::Animate(EaseFunc ease, float wait, bool flip) {
    if (!rect_ || !group_) return;
    // Two routines running at once would both write the same position, alpha and scale.
    StopRoutine(running_);
    // A basePos of (10, 20) with an offset of (0, 50) hides the element at (10, -30).
    const engine::Vector2 hiddenPos = basePos - offset;
    const engine::Vector3 hiddenScale = baseScale + scaleOffset;
    if (!flip) {
        // Applied now rather than in the routine, so the element is already hidden during the
        // wait.
        rect_->anchoredPosition = hiddenPos;
        group_->alpha = 0;
        running_ = StartRoutine(Run(ease, wait, 0, 1, hiddenPos, basePos, hiddenScale, baseScale));
    } else {
        rect_->anchoredPosition = basePos;
        group_->alpha = 1;
        running_ = StartRoutine(Run(ease, wait, 1, 0, basePos, hiddenPos, baseScale, hiddenScale));
    }
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references could dangle.
engine::Routine LeanAnim::Run(EaseFunc ease, float wait, float fromAlpha, float toAlpha, engine::Vector2 fromPos,
                              engine::Vector2 toPos, engine::Vector3 fromScale, engine::Vector3 toScale) {
    co_await engine::WaitForSecondsRealtime(wait);
    float i = 0;
    // A time of 0 skips the loop, which also avoids dividing by it, and goes straight to the end
    // values.
    while (i < time) {
        const float k = i / time;
        group_->alpha = engine::Mathf::SmoothStep(fromAlpha, toAlpha, k);
        rect_->anchoredPosition = {ease(fromPos.x, toPos.x, k), ease(fromPos.y, toPos.y, k)};
        transform().localScale = {ease(fromScale.x, toScale.x, k), ease(fromScale.y, toScale.y, k), ease(fromScale.z, toScale.z, k)};
        co_await engine::NextFrame();
        i += engine::Time::unscaledDeltaTime;
    }
    // The scale keeps its last eased value; alpha and position land exactly.
    group_->alpha = toAlpha;
    rect_->anchoredPosition = toPos;
}
