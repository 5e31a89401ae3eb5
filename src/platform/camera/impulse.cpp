/*
 * Shakes cameras by summing decaying noise from impulses. Sources add impulses to the World's
 * ImpulseManager, and a listener asks it for the total at its camera's position, then adds that to
 * the state's corrections. Impulses store a start time and are evaluated by age on the same
 * Time::timeAsDouble clock, so no per-frame update is needed; expired ones are dropped when a
 * listener asks.
 */
#include "platform/camera/impulse.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

namespace engine {

namespace {
constexpr float kBaseFrequency = 10;      // noise cells per second at frequencyGain 1
constexpr float kDegreesPerUnit = 1;      // turn per unit of impulse velocity

// Smooth noise in about -0.5..0.5; channel picks an unrelated stretch of the noise.
float Noise(float seed, int channel, float t) {
    return Mathf::Perlin1D(seed + static_cast<float>(channel) * 37.37f + t) - 0.5f;
}

// A unit vector across `v` (any, when v is zero).
Vector3 Across(const Vector3& v) {
    Vector3 a = Vector3::Cross(v, Vector3::up);
    // A vertical v has no cross product with up, so right is tried instead. If both vanish, v
    // itself is near zero.
    if (a.sqrMagnitude() < 1e-8f) a = Vector3::Cross(v, Vector3::right);
    return a.sqrMagnitude() < 1e-8f ? Vector3::right : a.normalized();
}
}  // namespace

float ImpulseEnvelope::Value(float age) const {
    if (age < 0) return 0;
    if (age < attackTime) return Mathf::SmoothStep(0, 1, age / attackTime);
    age -= attackTime;
    if (age <= sustainTime) return 1;
    age -= sustainTime;
    if (age >= decayTime) return 0;
    return Mathf::SmoothStep(1, 0, age / decayTime);
}

ImpulseManager& ImpulseManager::Get() { return World::current().Service<ImpulseManager>(); }

void ImpulseManager::Add(Impulse impulse) {
    // A different seed for each impulse keeps simultaneous shakes from moving in step. It replaces
    // any seed the caller set.
    impulse.seed = static_cast<float>(++generated_) * 11.713f;
    impulses_.push_back(impulse);
}

bool ImpulseManager::GetImpulseAt(const Vector3& listener, Vector3& positionOffset, Quaternion& rotation) {
    const double now = Time::timeAsDouble;
    // Expiry depends on time alone, not on the listener, so several listeners may ask in one
    // frame.
    std::erase_if(impulses_, [now](const Impulse& i) { return now - i.startTime >= i.envelope.duration(); });
    positionOffset = Vector3::zero;
    Vector3 euler = Vector3::zero;
    bool any = false;
    for (const Impulse& i : impulses_) {
        const float age = static_cast<float>(now - i.startTime);
        float strength = i.envelope.Value(age);
        const float distance = Vector3::Distance(listener, i.position);
        // Full strength within impactRadius, then a linear fade: radius 5, dissipation 20 and
        // distance 15 give half. Without a dissipation distance the shake stops at the radius.
        if (distance > i.impactRadius)
            strength *= i.dissipationDistance > 0 ? Mathf::Clamp01(1 - (distance - i.impactRadius) / i.dissipationDistance) : 0;
        if (strength <= 0) continue;
        any = true;
        const float t = age * kBaseFrequency * i.frequencyGain;
        const float size = i.velocity.magnitude();
        const Vector3 across = Across(i.velocity);
        const Vector3 across2 = Vector3::Cross(i.velocity.normalized(), across);
        // Noise spans about half a unit either way, so the factor 2 lets the offset reach roughly
        // the full velocity along its own direction and half its size across it.
        positionOffset += (i.velocity * Noise(i.seed, 0, t) +
                           (across * Noise(i.seed, 1, t) + across2 * Noise(i.seed, 2, t)) * (0.5f * size)) *
                          (2 * strength);
        // Angles add up as Euler degrees and become one rotation after the loop; roll gets half
        // the turn of pitch and yaw.
        euler += Vector3{Noise(i.seed, 3, t), Noise(i.seed, 4, t), Noise(i.seed, 5, t) * 0.5f} *
                 (2 * strength * size * kDegreesPerUnit);
    }
    rotation = Quaternion::Euler(euler);
    return any;
}

void ImpulseSource::GenerateImpulse(const Vector3& velocity) { GenerateImpulseAt(transform().position(), velocity); }

void ImpulseSource::GenerateImpulseAt(const Vector3& position, const Vector3& velocity) {
    // Checked when an impulse is generated, so switching shakes off lets those already running
    // fade out.
    if (!shakesEnabled) return;
    Impulse i;
    i.startTime = Time::timeAsDouble;
    i.position = position;
    i.velocity = velocity * amplitudeGain;
    i.envelope = envelope;
    i.frequencyGain = frequencyGain;
    i.impactRadius = impactRadius;
    i.dissipationDistance = dissipationDistance;
    ImpulseManager::Get().Add(i);
}

void ImpulseListener::Apply(CameraState& state) const {
    Vector3 offset;
    Quaternion rotation;
    // Sampling at the raw position keeps the shake's own offset from changing its distance
    // falloff.
    if (!ImpulseManager::Get().GetImpulseAt(state.rawPosition, offset, rotation)) return;
    state.positionCorrection += offset * gain;
    // Unclamped, so a gain of 2 doubles the turn just as it doubles the offset.
    state.orientationCorrection =
        state.orientationCorrection * Quaternion::SlerpUnclamped(Quaternion::identity, rotation, gain);
}

}  // namespace engine
