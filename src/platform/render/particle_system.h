#pragma once
// ParticleSystem: emits and simulates particles as data (the renderer draws them through the
// ParticleSystemRenderer on the same object).
//
// States: Play starts emitting (or resumes a paused system where it was); Stop(StopEmitting) ends emission at once but lets
// the live particles finish their lifetime; Stop(StopEmittingAndClear) also removes them; Clear
// removes the particles and keeps the state. isPlaying is true from Play until Stop, and for a
// non-looping system until its cycle has ended and its last particle has died. Emit(n) adds
// particles at once in any state. The `withChildren` forms act on every system below as well.
//
// Simulation runs each frame after tweens and before LateUpdate (the RenderSystem), with scaled
// time × main.simulationSpeed (unscaled with main.useUnscaledTime), while the system is enabled
// on an active object: ageing, gravity, movement and the over-lifetime modules, then emission
// (rate over time accumulates fractions across frames; bursts fire when the cycle time passes
// theirs). Positions are in the simulation space: local to the transform, or world.
//
// Custom data: each particle carries two Vector4 streams (Custom1, Custom2), zero when born,
// kept in step with the particles (index i of the stream belongs to particle i of GetParticles).
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/random.h"
#include "platform/math/vector4.h"
#include "platform/render/particle_modules.h"

namespace engine {

struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;  // the particle dies when this reaches 0
    float startSize = 1.0f;
    float size = 1.0f;               // current: start size × size over lifetime
    Color startColor = Color::white;
    Color color = Color::white;      // current: start colour × colour over lifetime
    float rotation = 0.0f;           // degrees
    uint32_t randomSeed = 0;

    float age() const { return startLifetime - remainingLifetime; }
    // 0 when born, 1 at death.
    float normalizedAge() const { return startLifetime > 0 ? age() / startLifetime : 1.0f; }
};

class ParticleSystem final : public Behaviour {
public:
    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    // Seeded from the World's render system unless useAutoRandomSeed is false.
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds `count` particles now (up to maxParticles), whatever the state.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isPaused() const { return paused_; }
    // Not playing and no particles left.
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Playing or still has particles (this system, or any below with withChildren).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Fills `out` with the live particles and returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    const std::vector<Particle>& particles() const { return particles_; }
    // Replaces the particles with the first `size` of `in` (all when negative). Custom data of
    // indices that existed is kept; new indices start at zero. A particle given with no
    // remaining lifetime dies on the next step.
    void SetParticles(const std::vector<Particle>& in, int size = -1);

    // Fills `out` with one Vector4 per live particle and returns their number.
    int GetCustomParticleData(std::vector<Vector4>& out, ParticleSystemCustomData stream) const;
    // Writes the stream for the first min(data size, particleCount) particles.
    void SetCustomParticleData(const std::vector<Vector4>& data, ParticleSystemCustomData stream);

    // Advances this system by `seconds` of simulation time (what each frame does with its delta).
    void Simulate(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& fn);
    void EmitOne();
    void SampleShape(Vector3& localPos, Vector3& localDir);
    void EmitBursts(float from, float to);
    void UpdateParticles(float dt);

    std::vector<Particle> particles_;
    std::vector<Vector4> custom_[2];
    RandomStream rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool playingBeforePause_ = false;
    float time_ = 0;
    float delayLeft_ = 0;
    double rateAccumulator_ = 0;
    double distanceAccumulator_ = 0;
    Vector3 lastEmitterPosition_{0, 0, 0};
    bool hasLastEmitterPosition_ = false;
    std::vector<int> burstCyclesDone_;
};

}  // namespace engine
