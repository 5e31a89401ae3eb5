/*
 * Simulates particles held in three index-matched arrays, the particles and two custom data
 * streams, so whatever adds, drops or clears an entry must do it in each. Simulate drives a step:
 * UpdateParticles ages, moves and compacts, then emission follows the cycle clock through Emit to
 * EmitOne, where new particles are built. Play, Stop and Pause set the flags and clocks that the
 * next Simulate reads. Random draws come from rng_, which must be seeded first, so Play and Emit
 * call Awake if it hasn't run.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/render/render_system.h"

namespace engine {

namespace {
constexpr Vector3 kGravity{0, -9.81f, 0};
}

ParticleSystem::~ParticleSystem() {
    if (auto* rs = RenderSystem::Find()) rs->Unregister(this);
}

// The seed is taken once; seeded_ makes later calls do nothing, so an Awake that follows an early
// Play or Emit doesn't restart the random sequence.
void ParticleSystem::Awake() {
    if (!seeded_) {
        rng_.Seed(useAutoRandomSeed ? RenderSystem::Get().NextRandomSeed() : randomSeed);
        seeded_ = true;
    }
}

void ParticleSystem::OnEnable() {
    RenderSystem::Get().Register(this);
    if (main.playOnAwake) {
        Clear(false);
        // An unpaused system disabled while emitting still has both flags set, and Play would
        // return early; dropping playing_ makes it start a fresh cycle.
        playing_ = false;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    if (auto* rs = RenderSystem::Find()) rs->Unregister(this);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.paused_) {
            ps.paused_ = false;
            // Resuming keeps time_, the accumulators and the burst counts. A system paused with
            // only leftover particles wasn't playing, so it falls through and starts a new cycle.
            ps.playing_ = ps.playingBeforePause_;
            if (ps.playing_) return;
        }
        // No restart while emitting. A system whose cycle is over but whose particles still live
        // passes this test and starts again, keeping those particles.
        if (ps.playing_ && ps.emitting_) return;
        if (!ps.seeded_) ps.Awake();
        ps.playing_ = true;
        ps.emitting_ = true;
        ps.time_ = 0;
        ps.delayLeft_ = ps.main.startDelay.Sample(ps.rng_);
        ps.rateAccumulator_ = 0;
        ps.distanceAccumulator_ = 0;
        ps.hasLastEmitterPosition_ = false;
        ps.burstCyclesDone_.assign(ps.emission.bursts.size(), 0);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.playing_ = false;
        ps.emitting_ = false;
        ps.paused_ = false;
        ps.time_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.Clear(false);
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // A second Pause must not overwrite playingBeforePause_ with the false set below, or Play
        // could not resume.
        if (ps.paused_ || (!ps.playing_ && ps.particles_.empty())) return;
        ps.paused_ = true;
        ps.playingBeforePause_ = ps.playing_;
        ps.playing_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        ps.particles_.clear();
        ps.custom_[0].clear();
        ps.custom_[1].clear();
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || paused_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this && ps->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    if (!seeded_) Awake();
    for (int i = 0; i < count; ++i) EmitOne();
}

// Gives a start position and direction in the emitter's local space; EmitOne converts them for
// World simulation. A disabled shape emits from the origin along forward.
void ParticleSystem::SampleShape(Vector3& pos, Vector3& dir) {
    pos = Vector3::zero;
    dir = Vector3::forward;
    if (!shape.enabled) return;
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Point:
            dir = rng_.onUnitSphere();
            break;
        case ParticleSystemShapeType::Sphere:
            pos = rng_.insideUnitSphere() * shape.radius;
            dir = pos.sqrMagnitude() > 1e-12f ? pos.normalized() : rng_.onUnitSphere();
            break;
        case ParticleSystemShapeType::Hemisphere: {
            pos = rng_.insideUnitSphere() * shape.radius;
            pos.z = std::fabs(pos.z);
            dir = pos.sqrMagnitude() > 1e-12f ? pos.normalized() : Vector3::forward;
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // A point on the base disc; the direction leans outwards with the distance from the axis.
            Vector2 disc = rng_.insideUnitCircle();
            pos = Vector3{disc.x, disc.y, 0} * shape.radius;
            // The clamp keeps tan finite as the angle nears 90. With angle 45 spread is 1, so a
            // point at disc (0.5, 0) heads along (0.5, 0, 1), about 27 degrees off the axis, and
            // one on the rim leans the full 45.
            const float spread = std::tan(std::clamp(shape.angle, 0.0f, 89.9f) * Mathf::Deg2Rad);
            dir = Vector3{disc.x * spread, disc.y * spread, 1}.normalized();
            break;
        }
        case ParticleSystemShapeType::Box:
            pos = {rng_.Range(-0.5f, 0.5f) * shape.scale.x, rng_.Range(-0.5f, 0.5f) * shape.scale.y,
                   rng_.Range(-0.5f, 0.5f) * shape.scale.z};
            dir = Vector3::forward;
            break;
    }
}

// The order of the random draws is part of the result: with a fixed randomSeed, moving, adding or
// removing one changes the particles that follow. At the cap it returns before drawing, so refused
// particles use up no random numbers.
void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    Vector3 pos, dir;
    SampleShape(pos, dir);
    Particle p;
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        pos = transform().TransformPoint(pos);
        dir = transform().TransformDirection(dir);
    }
    p.position = pos;
    p.velocity = dir * main.startSpeed.Sample(rng_);
    // A positive floor, so a lifetime sampled as 0 or less still gives a particle that is alive at
    // birth.
    p.startLifetime = std::max(1e-4f, main.startLifetime.Sample(rng_));
    p.remainingLifetime = p.startLifetime;
    p.startSize = main.startSize.Sample(rng_);
    p.size = p.startSize;
    p.startColor = main.startColor.Sample(rng_);
    p.color = p.startColor;
    p.rotation = main.startRotation.Sample(rng_);
    p.randomSeed = rng_.NextUInt();
    particles_.push_back(p);
    custom_[0].push_back(Vector4::zero);
    custom_[1].push_back(Vector4::zero);
}

// Compacts in place: survivors slide down to kept, which never passes i, so no unread entry is
// overwritten and their order holds. Velocity changes before position: from rest in world space,
// with gravityModifier 1 and dt 0.1, velocity.y becomes -0.981 and the particle falls 0.0981 in
// that same step.
void ParticleSystem::UpdateParticles(float dt) {
    Vector3 gravity = kGravity * main.gravityModifier;
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && main.gravityModifier != 0)
        gravity = transform().InverseTransformDirection(gravity);
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float t = p.normalizedAge();
        p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.Evaluate(t) : p.startSize;
        p.color = colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(t) : p.startColor;
        particles_[kept] = p;
        custom_[0][kept] = custom_[0][i];
        custom_[1][kept] = custom_[1][i];
        ++kept;
    }
    particles_.resize(kept);
    custom_[0].resize(kept);
    custom_[1].resize(kept);
}

void ParticleSystem::EmitBursts(float from, float to) {
    (void)from;  // cycles already fired are tracked, so everything due before `to` fires once
    burstCyclesDone_.resize(emission.bursts.size(), 0);
    for (size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& b = emission.bursts[i];
        const float interval = std::max(b.repeatInterval, 1e-3f);
        int& done = burstCyclesDone_[i];
        // A cycleCount of 0 or less repeats until main.duration. With time 0, interval 0.5 and to
        // 1.2, the cycles at 0, 0.5 and 1.0 fire and the one at 1.5 waits. The floor on interval
        // keeps an endless burst from looping here forever.
        while (b.cycleCount <= 0 || done < b.cycleCount) {
            const float at = b.time + done * interval;
            if (at >= to || (b.cycleCount <= 0 && at >= main.duration)) break;
            // Counted before the roll, so a cycle that fails its probability is used up, not
            // retried.
            ++done;
            if (b.probability >= 1.0f || rng_.value() < b.probability) Emit(b.count);
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0) return;
    // Runs before the playing_ test so particles keep ageing after Stop, and before emission so
    // newborns aren't aged in the step that made them.
    UpdateParticles(dt);
    if (!playing_) return;

    if (emitting_) {
        if (delayLeft_ > 0) {
            delayLeft_ -= dt;
            if (delayLeft_ > 0) return;
            // The overshoot past the delay is spent on emission: delay 0.05 with dt 0.08 leaves
            // 0.03.
            dt = -delayLeft_;
            delayLeft_ = 0;
        }
        const float duration = std::max(main.duration, 1e-3f);
        float remaining = dt;
        while (remaining > 0 && emitting_) {
            // Splits the step at the end of a cycle. With duration 1, time_ 0.9 and dt 0.3, a
            // looping system runs 0.1, wraps to 0, then runs 0.2, so bursts and the rate curve
            // restart on time.
            const float step = std::min(remaining, duration - time_);
            const float from = time_;
            time_ += step;
            remaining -= step;
            if (emission.enabled) {
                const float overCycle = emission.rateOverTime.length() == 0 ? 1.0f : emission.rateOverTime.Evaluate(from / duration);
                const float rate = emission.rateOverTimeMultiplier * overCycle;
                rateAccumulator_ += static_cast<double>(std::max(0.0f, rate)) * step;
                // A hair of slack so 60 frames of 1/60 s at 10 per second give exactly 10.
                const int n = static_cast<int>(std::floor(rateAccumulator_ + 1e-6));
                rateAccumulator_ -= n;
                // The slack can round n above the true sum, which leaves a tiny negative rest.
                if (rateAccumulator_ < 0) rateAccumulator_ = 0;
                Emit(n);
                EmitBursts(from, time_);
            }
            if (time_ >= duration - 1e-6f) {
                if (main.loop) {
                    time_ = 0;
                    burstCyclesDone_.assign(emission.bursts.size(), 0);
                } else {
                    time_ = duration;
                    emitting_ = false;
                }
            }
        }
        if (emission.enabled && emission.rateOverDistanceMultiplier > 0) {
            const Vector3 here = transform().position();
            if (hasLastEmitterPosition_) {
                // At 2 per unit, a move of 1.25 adds 2.5: two particles now, 0.5 carried over.
                distanceAccumulator_ += Vector3::Distance(here, lastEmitterPosition_) * emission.rateOverDistanceMultiplier;
                const int n = static_cast<int>(std::floor(distanceAccumulator_ + 1e-6));
                distanceAccumulator_ -= n;
                Emit(n);
            }
            lastEmitterPosition_ = here;
            hasLastEmitterPosition_ = true;
        }
    }
    // A finished cycle of a non-looping system ends the play once its particles are gone.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int size) {
    const size_t n = size < 0 ? in.size() : std::min(in.size(), static_cast<size_t>(size));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    custom_[0].resize(n, Vector4::zero);
    custom_[1].resize(n, Vector4::zero);
}

int ParticleSystem::GetCustomParticleData(std::vector<Vector4>& out, ParticleSystemCustomData stream) const {
    out = custom_[stream == ParticleSystemCustomData::Custom1 ? 0 : 1];
    return particleCount();
}

void ParticleSystem::SetCustomParticleData(const std::vector<Vector4>& data, ParticleSystemCustomData stream) {
    auto& dst = custom_[stream == ParticleSystemCustomData::Custom1 ? 0 : 1];
    // Bounded by both sizes, so the stream stays as long as the particle list.
    const size_t n = std::min(data.size(), dst.size());
    std::copy(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n), dst.begin());
}

}  // namespace engine
