#pragma once
// proximity_scale: feeds each particle's distance to the nearest of a set of reference points to
// the particle shader through the first custom data stream: (d, min_dist, max_dist, 1) while
// nearer than max_dist, (0, 0, 1, 1) inside min_dist, (1, 0, 1, 0) beyond max_dist.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector4.h"
#include "platform/render/particle_system.h"

namespace engine {
class ParticleSystemRenderer;
class Transform;
}  // namespace engine

class proximity_scale : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> level_pos;  // reference points
    float max_dist = 5;
    float min_dist = 0;
    // On the same object (found before the first frame).
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::ParticleSystemRenderer> psr;
    std::vector<engine::Vector4> customData;
    float scale_factor = 0;  // the last distance computed

    void Start() override;
    void LateUpdate() override;

private:
    std::vector<engine::Particle> particles_;  // reused every frame
};
