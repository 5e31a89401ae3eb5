/*
 * Implements the Vector2 operations that need square roots, angles or clamping, on top of the
 * inline arithmetic in the header. Lengths are compared as squares where possible, so a root is
 * taken only when a division needs it. The functions keep no state; SmoothDamp hands its velocity
 * back through a reference that the caller must keep between steps.
 */
#include "platform/math/vector2.h"

#include "platform/math/mathf.h"

namespace engine {

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    return mag > 1e-5f ? *this / mag : zero;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // The zero test keeps the division below defined even for a negative maxDistanceDelta, which
    // moves away from target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& normal) {
    return inDirection - normal * (2.0f * Dot(normal, inDirection));
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // atan2 stays accurate near 0 and 180 degrees, where acos of the dot does not.
    return std::atan2(Mathf::Abs(Cross(from, to)), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The cross product supplies the direction: from (1, 0) to (0, 1) it is 1, giving +90.
    return Angle(from, to) * Mathf::Sign(Cross(from, to));
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& targetIn, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp; at x = 1 it gives about 0.3683 against 0.3679.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector2 change = current - targetIn;
    const float maxChange = maxSpeed * smoothTime;
    const float sqDist = change.sqrMagnitude();
    if (sqDist > maxChange * maxChange) change = change / std::sqrt(sqDist) * maxChange;
    // The spring pulls toward this nearer goal when change was capped; otherwise it equals
    // targetIn up to rounding.
    const Vector2 target = current - change;

    const Vector2 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector2 output = target + (change + temp) * decay;

    // A positive dot means output lies beyond targetIn in the direction of travel. Going from 0 to
    // 10 and landing on 10.2 gives 10 * 0.2 = 2, so the result snaps to 10 and stops.
    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        currentVelocity = zero;
    }
    return output;
}

bool Vector2::Approximately(const Vector2& a, const Vector2& b, float eps) {
    return (a - b).sqrMagnitude() <= eps * eps;
}

}  // namespace engine
