#pragma once
// RainOverlay: rain drawn close around the camera, shown as the storm sets in. Each push of the
// storm amount shows it and restarts a 1 s fade (game time) of its material's alpha toward
// lerp(minAlpha, maxAlpha, amount), so it trails the storm; once its alpha is 0.01 or less it
// switches its object off until the next push. It keeps a world rotation of identity, so the
// rain stays upright whichever way its parent (the camera) turns.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Renderer;
}

class RainOverlay : public engine::Behaviour {
public:
    static constexpr float kFadeTime = 1;
    static constexpr float kOffAlpha = 0.01f;

    engine::Ref<engine::Renderer> render;  // its own renderer, found when it wakes
    float maxAlpha = 0.5f;
    float minAlpha = 0;

    void StormChanged(float stormValue);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::TweenHandle fade_;
};
