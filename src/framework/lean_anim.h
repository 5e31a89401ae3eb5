#pragma once
// LeanAnim: a one-shot slide-and-fade of a UI element — in from an offset, scaled and transparent,
// to its placed pose at full opacity, or out the reverse way — with quintic easing.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {
class RectTransform;
class CanvasGroup;
}  // namespace engine

class LeanAnim : public engine::Behaviour {
public:
    using EaseFunc = std::function<float(float start, float end, float t)>;
    static float QuintEaseOut(float s, float e, float t);
    static float QuintEaseIn(float s, float e, float t);

    bool playOnAwake = true;
    float delay = 0.1f;
    float time = 2;
    engine::Vector2 offset{0, 0};
    engine::Vector3 scaleOffset{0, 0, 0};

    void AnimateIn();
    void AnimateOut();
    void HideInstant();
    void Animate(EaseFunc ease, float delay = 0, bool flip = false);
    void SetCGroupAlpha(float val);

    void Awake() override;
    void Start() override;

private:
    engine::Routine Run(EaseFunc ease, float wait, float fromAlpha, float toAlpha, engine::Vector2 fromPos,
                        engine::Vector2 toPos, engine::Vector3 fromScale, engine::Vector3 toScale);
    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::CanvasGroup> group_;
    engine::Vector2 basePos{0, 0};
    engine::Vector3 baseScale{1, 1, 1};
    engine::RoutineHandle running_;
};
