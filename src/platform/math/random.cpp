/*
 * Builds floats, integers, points, rotations and colours from one PCG32 bit stream. Every draw
 * comes down to NextUInt, which advances the 64-bit state by one step, so adding, removing or
 * reordering a draw shifts every later result for the same seed. The rejection loops take a
 * varying number of steps. The Random functions forward to a single shared stream, so all their
 * callers consume the same sequence.
 */
#include "platform/math/random.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace engine {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kStream = 0xda3e39cb94b95bdbull;

}  // namespace

void RandomStream::Seed(std::uint64_t seed) {
    // PCG32 seeding: fixed stream, seed mixed in between two steps.
    state_.state = 0;
    // The increment must be odd for the state to run through all 2^64 values before repeating; the
    // OR keeps that true if kStream is changed.
    state_.inc = kStream | 1u;
    NextUInt();
    state_.state += seed;
    NextUInt();
}

std::uint32_t RandomStream::NextUInt() {
    // The output is computed from the state before the step, while the new state is stored for the
    // next call.
    const std::uint64_t old = state_.state;
    state_.state = old * kMultiplier + state_.inc;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    // The top five bits pick a rotation of 0 to 31.
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask handles rot 0: a shift by 32 would be undefined, but 32 & 31 is 0, so both halves
    // equal xorshifted.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float RandomStream::value() {
    // 24 random bits fit a float exactly; dividing by 2^24 - 1 reaches 1 itself.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomStream::Range(float min, float max) {
    const float lo = Mathf::Min(min, max), hi = Mathf::Max(min, max);
    // Rounding can push the sum slightly past an end, hence the clamp. It needs sorted bounds
    // because min may be the larger: Range(5, 2) runs from 5 down to 2.
    return Mathf::Clamp(min + (max - min) * value(), lo, hi);
}

int RandomStream::Range(int min, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= min) return min;
    // Subtracting in 64 bits avoids int overflow, as the full int range spans 4294967295.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Reject the low values that would make the modulo uneven.
    const std::uint32_t threshold = (0u - span) % span;
    // For span 10 the threshold is 6, which leaves 4294967290 accepted values, an exact multiple
    // of 10.
    for (;;) {
        const std::uint32_t r = NextUInt();
        if (r >= threshold) return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
    }
}

Vector3 RandomStream::insideUnitSphere() {
    for (;;) {
        // Braces evaluate left to right, which fixes the draw order as x, y, z. About 52% of the
        // cube's points pass the test.
        const Vector3 p{value() * 2.0f - 1.0f, value() * 2.0f - 1.0f, value() * 2.0f - 1.0f};
        if (p.sqrMagnitude() < 1.0f) return p;
    }
}

Vector2 RandomStream::insideUnitCircle() {
    for (;;) {
        const Vector2 p{value() * 2.0f - 1.0f, value() * 2.0f - 1.0f};
        if (p.sqrMagnitude() < 1.0f) return p;
    }
}

Vector3 RandomStream::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float sq = p.sqrMagnitude();
        // Points within 0.01 of the centre are redrawn, since dividing by a tiny length would
        // magnify their coarse float steps.
        if (sq > 1e-4f) return p / std::sqrt(sq);
    }
}

Quaternion RandomStream::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    const float u1 = value(), u2 = value(), u3 = value();
    // The squares of a and b sum to 1, so the quaternion is already unit length and Normalize only
    // removes rounding error.
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    const float t2 = 2.0f * Mathf::PI * u2, t3 = 2.0f * Mathf::PI * u3;
    return Quaternion::Normalize({a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3)});
}

Color RandomStream::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                             float valueMax) {
    // Separate statements fix the draw order; as function arguments the three calls could run in
    // any order.
    const float h = Mathf::LerpUnclamped(hueMin, hueMax, value());
    const float s = Mathf::LerpUnclamped(saturationMin, saturationMax, value());
    const float v = Mathf::LerpUnclamped(valueMin, valueMax, value());
    return Color::HSVToRGB(h, s, v);
}

RandomStream& Random::stream() {
    // Built on the first call, so it is ready even when another static object's constructor uses
    // it.
    static RandomStream shared(0);
    return shared;
}

void Random::InitState(std::uint64_t seed) { stream().Seed(seed); }
Random::State Random::state() { return stream().state(); }
// Giving back a saved state replays the draws that followed the save.
void Random::setState(const State& s) { stream().setState(s); }
float Random::value() { return stream().value(); }
float Random::Range(float min, float max) { return stream().Range(min, max); }
int Random::Range(int min, int maxExclusive) { return stream().Range(min, maxExclusive); }
Vector3 Random::insideUnitSphere() { return stream().insideUnitSphere(); }
Vector2 Random::insideUnitCircle() { return stream().insideUnitCircle(); }
Vector3 Random::onUnitSphere() { return stream().onUnitSphere(); }
Quaternion Random::rotation() { return stream().rotation(); }
Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax) {
    return stream().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax);
}

}  // namespace engine
