/*
 * Implements the longer Vector3 operations: projection, angles, turning, damping and building
 * perpendicular axes. Slerp and RotateTowards share one scheme: split each vector into length and
 * unit direction, turn the direction about the axis perpendicular to both, then scale by a
 * separately computed length. Vectors too short to have a direction take a straight-line path
 * instead. The two local helpers expect unit vectors and do not check for them.
 */
#include "platform/math/vector3.h"

#include "platform/math/mathf.h"

namespace engine {

namespace {

// Some unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    // The helper axis must not be nearly parallel to v, or the cross product would vanish. Below
    // 0.9 the angle to right is wide enough; otherwise v lies close to the x axis and up is used.
    const Vector3 other = Mathf::Abs(v.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(v, other).normalized();
}

// Turns unit vector `from` by `radians` about the unit `axis` perpendicular to it.
Vector3 TurnPerpendicular(const Vector3& from, const Vector3& axis, float radians) {
    // Rodrigues' rotation formula without its term along the axis, which is zero because from is
    // perpendicular to axis. The result keeps unit length.
    return from * std::cos(radians) + Vector3::Cross(axis, from) * std::sin(radians);
}

}  // namespace

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    return mag > 1e-5f ? *this / mag : zero;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sqDist = to.sqrMagnitude();
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sq = Dot(onNormal, onNormal);
    // Tests the squared length, so normals shorter than about 3e-8 count as zero and
    // ProjectOnPlane then returns v unchanged.
    if (sq < 1e-15f) return zero;
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives
    // 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // atan2 stays accurate near 0 and 180 degrees, where acos of the dot does not.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the side of axis on which the cross product falls matters, so axis need not be unit
    // length.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float la = a.magnitude();
    const float lb = b.magnitude();
    // A vector this short has no usable direction, and dividing by its length could fail.
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 ua = a / la;
    const Vector3 ub = b / lb;
    // Length changes linearly and apart from the turn: from 2 to 4 at t = 0.5 gives 3, whatever
    // the angle.
    const float length = la + (lb - la) * t;
    const float dot = Mathf::Clamp(Dot(ua, ub), -1.0f, 1.0f);
    // Below about 1.8 degrees the arc is almost straight, so a normalized lerp replaces a turn
    // about a poorly defined axis.
    if (dot > 0.9995f) return LerpUnclamped(ua, ub, t).normalized() * length;

    Vector3 axis = Cross(ua, ub);
    // Opposite directions: any great circle will do.
    axis = axis.sqrMagnitude() < 1e-12f ? AnyPerpendicular(ua) : axis.normalized();
    // For unit vectors the cross product's length is the sine and dot the cosine, so the angle is
    // in radians from 0 to pi.
    const float angle = std::atan2(Cross(ua, ub).magnitude(), dot);
    return TurnPerpendicular(ua, axis, angle * t) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxDegreesDelta,
                               float maxMagnitudeDelta) {
    const float la = current.magnitude();
    const float lb = target.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 ua = current / la;
    const Vector3 ub = target / lb;
    const float dot = Dot(ua, ub);
    const float length = Mathf::MoveTowards(la, lb, maxMagnitudeDelta);
    // Directions within about 0.08 degrees count as equal, which avoids an axis from a nearly zero
    // cross product.
    if (dot > 1.0f - 1e-6f) return ub * length;

    Vector3 axis = Cross(ua, ub);
    // Opposite directions give no axis either, so an arbitrary perpendicular one starts the turn.
    axis = axis.sqrMagnitude() < 1e-12f ? AnyPerpendicular(ua) : axis.normalized();
    const float angle = std::atan2(Cross(ua, ub).magnitude(), dot);
    const float step = Mathf::Min(maxDegreesDelta * Mathf::Deg2Rad, angle);
    // Returning ub itself lands exactly on the target direction, free of rounding from the turn.
    if (step >= angle) return ub * length;
    return TurnPerpendicular(ua, axis, step) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Cap the distance the spring pulls across, which caps the speed at maxSpeed.
    Vector3 change = current - targetIn;
    const float maxChange = maxSpeed * smoothTime;
    const float sqDist = change.sqrMagnitude();
    if (sqDist > maxChange * maxChange) change = change / std::sqrt(sqDist) * maxChange;
    const Vector3 target = current - change;

    // Must read currentVelocity before the next line overwrites it; output below also needs this
    // same temp.
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;

    // Passing the real target ends the motion there.
    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        currentVelocity = zero;
    }
    return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    // The order matters: tangent is cleared against the finished normal, and binormal against
    // both. Changing normal later would undo the right angles.
    normal.Normalize();
    if (normal == zero) normal = forward;
    tangent = ProjectOnPlane(tangent, normal).normalized();
    if (tangent == zero) tangent = AnyPerpendicular(normal);
    // The supplied binormal keeps its side, so the handedness of the input survives. Only a
    // degenerate one is replaced by the cross product: normal forward and tangent right give up.
    binormal = ProjectOnPlane(ProjectOnPlane(binormal, normal), tangent).normalized();
    if (binormal == zero) binormal = Cross(normal, tangent).normalized();
}

bool Vector3::Approximately(const Vector3& a, const Vector3& b, float eps) {
    return (a - b).sqrMagnitude() <= eps * eps;
}

}  // namespace engine
