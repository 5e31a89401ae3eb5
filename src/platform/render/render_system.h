#pragma once
// RenderSystem: the World service that knows every live rendering component and advances the
// ones that change by themselves each frame.
//
// Frame placement:
//  - particles are simulated after tweens, before LateUpdate (scaled time), so LateUpdate code
//    reads this frame's particles;
//  - trails sample their transforms at the start of the Render phase (after LateUpdate and the
//    cameras), so they follow where objects ended the frame;
//  - culling groups are evaluated next, against the cameras as the Camera phase left them;
//  - the post-processing stack blends its volumes after that;
//  - a drawing backend registers its own Render hook at order 0 or above and reads the lists.
//
// The lists hold raw pointers: every component adds itself in OnEnable and removes itself in
// OnDisable (and in its destructor), so nothing here outlives what it points at.
#include <cstdint>
#include <vector>

#include "platform/core/world.h"

namespace engine {

class Renderer;
class Light;
class TrailRenderer;
class ParticleSystem;
class CullingGroup;

class RenderSystem : public WorldService {
public:
    // Hook orders inside World::Phase::Render (a backend draws at 0 and above).
    static constexpr int kTrailOrder = -300;
    static constexpr int kCullingOrder = -200;
    static constexpr int kPostProcessOrder = -100;
    // Hook order inside World::Phase::Tweens (after the tween runner's default 0).
    static constexpr int kParticleOrder = 1000;

    RenderSystem();
    ~RenderSystem() override;

    static RenderSystem& Get() { return World::current().Service<RenderSystem>(); }
    // Without creating it (for destructors during teardown).
    static RenderSystem* Find();

    // Enabled renderers on active objects, in the order they were enabled. While a frame step
    // runs, an entry removed by a callback reads as null until the step ends.
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }

    void Register(Renderer* r);
    void Unregister(Renderer* r);
    void Register(Light* l);
    void Unregister(Light* l);
    void Register(TrailRenderer* t);
    void Unregister(TrailRenderer* t);
    void Register(ParticleSystem* p);
    void Unregister(ParticleSystem* p);
    void Register(CullingGroup* g);
    void Unregister(CullingGroup* g);

    // Distinct, deterministic seeds for the particle systems of this World.
    uint32_t NextRandomSeed() { return ++seedCounter_ * 2654435761u; }

    // The frame steps, public so tests and tools can run one on its own.
    void StepParticles(float deltaTime, float unscaledDeltaTime);
    void StepTrails(double time);
    void StepCullingGroups();

private:
    void CompactAll();

    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<TrailRenderer*> trails_;
    std::vector<ParticleSystem*> particles_;
    std::vector<CullingGroup*> cullingGroups_;
    std::vector<World::HookId> hooks_;
    uint32_t seedCounter_ = 0;
    int iterating_ = 0;  // > 0 while a list is walked: removals null out, compaction waits
};

}  // namespace engine
