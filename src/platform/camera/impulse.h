#pragma once
// Camera shakes: an ImpulseSource emits decaying impulses, the ImpulseManager keeps the live ones,
// and an ImpulseListener (next to a CameraBrain) adds their sum to the brain's output view.
//
// An impulse shakes the camera along its velocity (and half as much across it) and turns it by up
// to about |velocity| degrees, with smooth noise at 10 Hz x frequencyGain, scaled by an envelope:
// a smooth rise over attackTime, full strength for sustainTime, a smooth fall to zero over
// decayTime. Past impactRadius from the source its strength falls linearly to zero over
// dissipationDistance. Impulses age in scaled game time, so a paused game holds its shake.
#include <cstdint>
#include <vector>

#include "platform/camera/camera_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/world.h"

namespace engine {

struct ImpulseEnvelope {
    float attackTime = 0;
    float sustainTime = 0.2f;
    float decayTime = 0.7f;

    float duration() const { return attackTime + sustainTime + decayTime; }
    // Strength 0..1 at `age` seconds after the impulse began; 0 before and after.
    float Value(float age) const;
};

struct Impulse {
    double startTime = 0;  // scaled game time
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, -1, 0};
    ImpulseEnvelope envelope;
    float frequencyGain = 1;
    float impactRadius = 100;
    float dissipationDistance = 1000;
    float seed = 0;  // where in the noise this impulse reads
};

class ImpulseManager : public WorldService {
public:
    static ImpulseManager& Get();

    void Add(Impulse impulse);
    // The summed shake at `listener` now: a world-space position offset and a camera-local rotation.
    // Expired impulses are dropped. False when nothing shakes.
    bool GetImpulseAt(const Vector3& listener, Vector3& positionOffset, Quaternion& rotation);
    size_t liveCount() const { return impulses_.size(); }
    void Clear() { impulses_.clear(); }

private:
    std::vector<Impulse> impulses_;
    uint32_t generated_ = 0;
};

class ImpulseSource : public Behaviour {
public:
    // Off, no source shakes a camera (a player who asked for fewer flashes and shakes).
    static inline ClassWide<bool> shakesEnabled{true};

    float amplitudeGain = 1;
    float frequencyGain = 1;
    ImpulseEnvelope envelope;
    Vector3 defaultVelocity{0, -1, 0};
    float impactRadius = 100;
    float dissipationDistance = 1000;

    // At this object's position, with defaultVelocity (times force) or the given velocity.
    void GenerateImpulse() { GenerateImpulse(1.0f); }
    void GenerateImpulse(float force) { GenerateImpulse(defaultVelocity * force); }
    void GenerateImpulse(const Vector3& velocity);
    void GenerateImpulseAt(const Vector3& position, const Vector3& velocity);
};

class ImpulseListener : public Behaviour {
public:
    float gain = 1;

    // Adds the shake at the view's position to its corrections.
    void Apply(CameraState& state) const;
};

}  // namespace engine
