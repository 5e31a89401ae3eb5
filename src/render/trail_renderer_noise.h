#pragma once
// TrailRendererNoise: wobbles the points of the trail renderer on its object with Perlin noise
// every frame, so smoke and contrail ribbons drift instead of hanging still.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
class TrailRenderer;
}

class TrailRendererNoise : public engine::Behaviour {
public:
    float noiseStrength = 2;
    float noiseFrequency = 0.5f;
    // On the same object (found when created).
    engine::Ref<engine::TrailRenderer> trailRender;

    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Vector3> points_;  // reused every frame
};
