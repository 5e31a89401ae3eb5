/*
 * Implements the Vector4 operations that need a square root or clamping, treating all four
 * components alike, so w counts toward lengths and distances.
 */
#include "platform/math/vector4.h"

#include "platform/math/mathf.h"

namespace engine {

Vector4 Vector4::normalized() const {
    const float mag = magnitude();
    return mag > 1e-5f ? *this / mag : zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // Arriving returns target exactly. The zero test also prevents a division by zero below when
    // maxDistanceDelta is negative.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

bool Vector4::Approximately(const Vector4& a, const Vector4& b, float eps) {
    return (a - b).sqrMagnitude() <= eps * eps;
}

}  // namespace engine
