/*
 * Rewrites the Custom1 data of the live particles once per frame, after the regular updates. Start
 * must run first, since it finds both components and turns on the vertex stream that carries the
 * data to the shader.
 */
#include "render/proximity_scale.h"

#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/render/particle_system_renderer.h"

using engine::ParticleSystemCustomData;
using engine::Vector3;
using engine::Vector4;

void proximity_scale::Start() {
    if (!ps) ps = GetComponent<engine::ParticleSystem>();
    if (!psr) psr = GetComponent<engine::ParticleSystemRenderer>();
    psr->EnableVertexStream(engine::ParticleSystemVertexStream::Custom1XYZW);
}

void proximity_scale::LateUpdate() {
    ps->GetCustomParticleData(customData, ParticleSystemCustomData::Custom1);
    const int count = ps->GetParticles(particles_);
    // Particles simulated in local space are measured where they are drawn, in the world.
    const bool local = ps->main.simulationSpace == engine::ParticleSystemSimulationSpace::Local;
    const engine::Transform& self = ps->transform();

    // Stops at the shorter of the two lists, so neither is read past its end.
    for (int i = 0; i < count && i < static_cast<int>(customData.size()); ++i) {
        const Vector3 p = local ? self.TransformPoint(particles_[i].position) : particles_[i].position;
        // With no live reference point this stays infinite, and the particle ends up with the
        // beyond-range value.
        float d = engine::Mathf::Infinity;
        for (const auto& ref : level_pos) {
            const engine::Transform* t = ref.get();
            if (!t) continue;
            scale_factor = Vector3::Distance(t->position(), p);
            if (scale_factor < d) d = scale_factor;
        }
        Vector4& c = customData[static_cast<size_t>(i)];
        // Tests the x stored earlier, not the new distance. With max_dist 5 and min_dist 0, d = 3
        // stores (3, 0, 5, 1), while d = 7 is stored first and then replaced by (1, 0, 1, 0)
        // below.
        if (c.x < max_dist) {
            c = {d, min_dist, max_dist, 1};
            if (d < min_dist) c = {0, 0, 1, 1};
        }
        if (c.x > max_dist) c = {1, 0, 1, 0};
    }
    ps->SetCustomParticleData(customData, ParticleSystemCustomData::Custom1);
}
