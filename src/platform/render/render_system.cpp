/*
 * Keeps lists of the live rendering components and steps particles, trails and culling groups
 * through World hooks. Components may register or unregister from inside a step, so the lists must
 * survive changes while they are walked. One counter, iterating_, covers all the lists: while it
 * is above zero, removals only null the entry, and the outermost step to finish compacts
 * everything.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/render/culling_group.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"

namespace engine {

namespace {
// Registering twice leaves one entry at its first position, so a component is not stepped twice in
// a frame.
template <class T>
void AddUnique(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
// While a list is walked, removed entries become null and are compacted afterwards.
template <class T>
void RemoveFrom(std::vector<T*>& list, T* item, bool iterating) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    // Erasing would shift later entries down: if entry 2 removed itself during its own step, entry
    // 3 would move to index 2 and the loop would go on to 3, skipping it.
    if (iterating) *it = nullptr;
    else list.erase(it);
}
}  // namespace

// Clears every list, not just the one walked, because a callback in one step can unregister
// components of another kind.
void RenderSystem::CompactAll() {
    std::erase(renderers_, nullptr);
    std::erase(lights_, nullptr);
    std::erase(trails_, nullptr);
    std::erase(particles_, nullptr);
    std::erase(cullingGroups_, nullptr);
}

RenderSystem::RenderSystem() {
    World& w = World::current();
    // The hooks capture this, so their ids are kept for the destructor to remove them; a hook left
    // behind would call into a destroyed object.
    hooks_.push_back(w.AddHook(World::Phase::Tweens, [this] { StepParticles(Time::deltaTime, Time::unscaledDeltaTime); },
                               kParticleOrder));
    hooks_.push_back(w.AddHook(World::Phase::Render, [this] { StepTrails(Time::timeAsDouble); }, kTrailOrder));
    hooks_.push_back(w.AddHook(World::Phase::Render, [this] { StepCullingGroups(); }, kCullingOrder));
}

RenderSystem::~RenderSystem() {
    if (World* w = World::currentOrNull())
        for (auto id : hooks_) w->RemoveHook(id);
    // Culling groups are plain objects that may outlive the World; cut them loose.
    for (CullingGroup* g : cullingGroups_)
        if (g) g->DetachFromSystem();
}

RenderSystem* RenderSystem::Find() {
    World* w = World::currentOrNull();
    return w ? w->FindService<RenderSystem>() : nullptr;
}

void RenderSystem::Register(Renderer* r) { AddUnique(renderers_, r); }
void RenderSystem::Unregister(Renderer* r) { RemoveFrom(renderers_, r, iterating_ > 0); }
void RenderSystem::Register(Light* l) { AddUnique(lights_, l); }
void RenderSystem::Unregister(Light* l) { RemoveFrom(lights_, l, iterating_ > 0); }
void RenderSystem::Register(TrailRenderer* t) { AddUnique(trails_, t); }
void RenderSystem::Unregister(TrailRenderer* t) { RemoveFrom(trails_, t, iterating_ > 0); }
void RenderSystem::Register(ParticleSystem* p) { AddUnique(particles_, p); }
void RenderSystem::Unregister(ParticleSystem* p) { RemoveFrom(particles_, p, iterating_ > 0); }
void RenderSystem::Register(CullingGroup* g) { AddUnique(cullingGroups_, g); }
void RenderSystem::Unregister(CullingGroup* g) { RemoveFrom(cullingGroups_, g, iterating_ > 0); }

void RenderSystem::StepParticles(float deltaTime, float unscaledDeltaTime) {
    ++iterating_;
    // Walks by index and rereads the size, since a registration during Simulate can reallocate the
    // vector. Systems added that way are reached in this same pass.
    for (size_t i = 0; i < particles_.size(); ++i) {
        ParticleSystem* ps = particles_[i];
        if (!ps) continue;
        // simulationSpeed applies to either clock: a delta of 0.02 at speed 2 simulates 0.04.
        const float dt = (ps->main.useUnscaledTime ? unscaledDeltaTime : deltaTime) * ps->main.simulationSpeed;
        ps->Simulate(dt);
    }
    // Only the outermost step compacts; a nested one would shift entries under the loop still
    // running around it.
    if (--iterating_ == 0) CompactAll();
}

void RenderSystem::StepTrails(double time) {
    ++iterating_;
    for (size_t i = 0; i < trails_.size(); ++i)
        if (TrailRenderer* t = trails_[i]) t->Step(time);
    if (--iterating_ == 0) CompactAll();
}

void RenderSystem::StepCullingGroups() {
    ++iterating_;
    for (size_t i = 0; i < cullingGroups_.size(); ++i)
        if (CullingGroup* g = cullingGroups_[i]) g->Update();
    if (--iterating_ == 0) CompactAll();
}

}  // namespace engine
