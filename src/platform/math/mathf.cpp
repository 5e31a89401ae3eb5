/*
 * Scalar helpers for rounding, wrapping, angles, smoothing, powers of two and sRGB transfer. The
 * angle functions work in degrees and build on Repeat through DeltaAngle, which finds the shorter
 * way round. Their results are not wrapped back into one turn. SmoothDamp carries its motion in
 * currentVelocity, so a caller must pass the same variable on each step.
 */
#include "platform/math/mathf.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

template <class T>
T ListMin(std::initializer_list<T> values) {
    // std::min on an empty list is undefined, hence the 0.
    return values.size() == 0 ? T(0) : std::min(values);
}
template <class T>
T ListMax(std::initializer_list<T> values) {
    return values.size() == 0 ? T(0) : std::max(values);
}

// Saturating float -> int for the ...ToInt family (a plain cast is undefined out of range).
int ToIntSaturated(float f) {
    if (std::isnan(f)) return 0;
    // 2^31 is exact as a float while INT_MAX is not, so testing against it leaves only values that
    // fit an int.
    if (f >= 2147483648.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) { return ListMin(values); }
int Mathf::Min(std::initializer_list<int> values) { return ListMin(values); }
float Mathf::Max(std::initializer_list<float> values) { return ListMax(values); }
int Mathf::Max(std::initializer_list<int> values) { return ListMax(values); }

float Mathf::Round(float f) {
    // Independent of the current FP rounding mode.
    float r = std::round(f);  // halves away from zero
    // Exact halves go to the even neighbour: 2.5 becomes 2 * round(1.25) = 2, and 3.5 becomes 2 *
    // round(1.75) = 4.
    if (std::abs(f - std::trunc(f)) == 0.5f) r = 2.0f * std::round(f * 0.5f);
    return r;
}

int Mathf::FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
int Mathf::CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }
int Mathf::RoundToInt(float f) { return ToIntSaturated(Round(f)); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach, the target is returned as given: 350 towards 10 with maxDelta 30 yields 10,
    // not 370. With maxDelta 5 the step below yields 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::Repeat(float t, float length) {
    // floor makes negatives wrap upwards: t = -1 with length 3 gives 2. Rounding can make a tiny
    // negative t return length itself, so callers needing a half-open range must fold that case.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One period is up and back: t = 5 with length 3 stays 5, then gives 3 - 2 = 1.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring with omega = 2 / smoothTime, integrated with a
    // Pade-style approximation of exp(-omega * dt) so large steps stay stable.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;

    // Cap the distance the spring pulls across, which caps the speed at maxSpeed.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // The spring chases this nearer target. With maxSpeed 5 and smoothTime 0.5, going from 0 to 10
    // aims at 2.5 for this step; originalTarget is kept for the arrival test.
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Arriving (or passing) the real target ends the motion there.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Restates the target on the shorter side, so 350 to 10 damps towards 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    if (value > (1 << 30)) return 1 << 30;
    // Subtracting 1 keeps exact powers unchanged. The shifts then fill every bit below the
    // highest: 17 becomes 16, then 31, and the result is 32.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    if (value >= next) return next;  // value was capped
    // Ties go up: 12 lies 4 from both 8 and 16 and gives 16.
    return (value - prev < next - value) ? prev : next;
}

float Mathf::GammaToLinearSpace(float value) {
    // Negative values also take this linear branch, so pow never sees a negative base.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine
