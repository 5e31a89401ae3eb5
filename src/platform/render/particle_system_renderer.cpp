/*
 * Keeps the ordered list of vertex streams free of repeats when enabling, and computes world-space
 * bounds by merging one box per particle of the cached ParticleSystem.
 */
#include "platform/render/particle_system_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace engine {

void ParticleSystemRenderer::EnableVertexStream(ParticleSystemVertexStream stream) {
    if (!IsVertexStreamEnabled(stream)) streams_.push_back(stream);
}

void ParticleSystemRenderer::DisableVertexStream(ParticleSystemVertexStream stream) {
    // Erases every occurrence, because SetActiveVertexStreams stores its list unchecked and may
    // bring in duplicates.
    std::erase(streams_, stream);
}

bool ParticleSystemRenderer::IsVertexStreamEnabled(ParticleSystemVertexStream stream) const {
    return std::find(streams_.begin(), streams_.end(), stream) != streams_.end();
}

ParticleSystem* ParticleSystemRenderer::system() const {
    if (ParticleSystem* ps = system_.get()) return ps;
    ParticleSystem* ps = GetComponent<ParticleSystem>();
    // A failed lookup stores null, so the next call searches again and finds a ParticleSystem
    // added later.
    system_ = ps;
    return ps;
}

Bounds ParticleSystemRenderer::bounds() const {
    auto* ps = system();
    const Transform& t = transform();
    if (!ps || ps->particleCount() == 0) return {t.position(), {0, 0, 0}};
    const bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    Bounds b{};
    bool first = true;
    for (const Particle& p : ps->particles()) {
        const Vector3 w = local ? t.TransformPoint(p.position) : p.position;
        const float r = p.size * 0.5f;
        Bounds pb{w, {r, r, r}};
        // The first box replaces b; encapsulating it into the zeroed b would stretch the result to
        // the world origin.
        if (first) b = pb;
        else b.Encapsulate(pb);
        first = false;
    }
    return b;
}

}  // namespace engine
