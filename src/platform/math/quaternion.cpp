/*
 * Creates, converts, compares and blends rotations held as quaternions. Euler conversions run in
 * double through EulerD and narrow to float at the end, while the rest works in float.
 * LookRotation builds an orthonormal basis for FromBasis and falls back on FromToRotation when up
 * gives no usable right axis. Blending ends in Normalize, which keeps results at unit length, and
 * RotateTowards turns the result of Angle into a fraction for SlerpUnclamped.
 */
#include "platform/math/quaternion.h"

#include "platform/math/mathf.h"

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

struct QuatD {
    double x, y, z, w;
};

// Same product as the float operator*: b is applied first.
QuatD Mul(const QuatD& a, const QuatD& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Quaternions hold half angles, hence the 0.5. Yaw 90 alone gives sy = cy = 0.707 and so (0,
// 0.707, 0, 0.707).
QuatD EulerD(double xDeg, double yDeg, double zDeg) {
    const double hx = xDeg * kDeg2Rad * 0.5, hy = yDeg * kDeg2Rad * 0.5, hz = zDeg * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // Expanded (yaw * pitch) * roll.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

// Degrees into [0, 360) as a float (rounding can land on 360 itself).
float WrapDegrees(double deg) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    double r = std::fmod(deg, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    // An input of -1e-9 becomes just under 360 in double, rounds to 360 as a float and ends as 0
    // here.
    if (f >= 360.0f) f -= 360.0f;
    return f == 0.0f ? 0.0f : f;  // no -0
}

// Expects a unit v. When |v.x| is 0.9 or more, |v.y| is at most about 0.44, so up is far from
// parallel and the cross product cannot vanish.
Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 other = Mathf::Abs(v.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(v, other).normalized();
}

// Rotation whose columns are the orthonormal right, up, forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The trace is 4w^2 - 1, so this branch divides only when |w| is above 0.5. The others solve
    // for the component with the largest diagonal entry, again avoiding a tiny divisor. A half
    // turn about y has trace -1 and m11 = 1: s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const QuatD q = EulerD(x, y, z);
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

Vector3 Quaternion::eulerAngles() const {
    const double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    // A near-zero quaternion has no direction to read, and dividing by n would blow up.
    if (n < 1e-12) return Vector3::zero;
    const QuatD q{x / n, y / n, z / n, w / n};

    // Row 1 of the rotation matrix (the world-up component of the local axes) is
    // (cos p sin r, cos p cos r, -sin p): yaw does not enter it.
    const double r10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double r11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double r12 = 2.0 * (q.y * q.z - q.w * q.x);
    // A length is never negative, so pitch stays within -90 to 90 before wrapping; -30 is reported
    // as 330.
    const double cosPitch = std::sqrt(r10 * r10 + r11 * r11);
    const double pitch = std::atan2(-r12, cosPitch) * kRad2Deg;
    // Looking straight up or down, roll and yaw turn about the same axis: give it all to yaw.
    const double roll = cosPitch < 1e-6 ? 0.0 : std::atan2(r10, r11) * kRad2Deg;

    // What is left after undoing roll and pitch is a pure yaw; reading it that way
    // keeps Euler(eulerAngles()) exact even next to gimbal lock.
    const QuatD pr = EulerD(pitch, 0.0, roll);
    // q is yaw * pr, so multiplying by the conjugate of pr on the right leaves the yaw. Negating q
    // shifts the angle below by 360 degrees, which WrapDegrees removes.
    const QuatD yawOnly = Mul(q, QuatD{-pr.x, -pr.y, -pr.z, pr.w});
    const double yaw = 2.0 * std::atan2(yawOnly.y, yawOnly.w) * kRad2Deg;

    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const float len = axis.magnitude();
    if (len < 1e-12f) return identity;
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    // Dividing by len here normalises the axis, so its length does not affect the rotation.
    const float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // s is never negative, so atan2 gives 0 to 180 degrees before doubling: w = -0.707 reads as
    // 270.
    degrees = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    if (s < 1e-7f) {
        axis = Vector3::right;
        return;
    }
    axis = Vector3{q.x, q.y, q.z} / s;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    Vector3 r = Vector3::Cross(up, f);
    // Up parallel to forward leaves no right axis. Up is not normalised, so a very short one ends
    // here too.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    r.Normalize();
    // Up is rebuilt from f and r because the given one need not be perpendicular to forward.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float d = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + d shrink to 0 and leave no axis, so
    // any perpendicular one serves.
    if (d < -0.999999f) {
        const Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};  // half a turn
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The parts are sin and 1 + cos of the angle, in the ratio of the half angle's sin and cos. At
    // 90 degrees both are 1 and normalise to 0.707.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n < 1e-30f) return identity;
    // Dividing by the squared length also inverts non-unit input: (0, 0, 0, 2) gives w = 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Angle of the rotation from a to b; atan2 keeps small angles accurate and
    // ignores the overall scale of the inputs.
    const Quaternion rel = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
    const float s = std::sqrt(rel.x * rel.x + rel.y * rel.y + rel.z * rel.z);
    // Abs treats rel and -rel as one orientation: w = -0.707 reads as 90 degrees, not 270.
    return 2.0f * std::atan2(s, Mathf::Abs(rel.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion qa = Normalize(a);
    Quaternion qb = Normalize(b);
    float d = Dot(qa, qb);
    if (d < 0.0f) {  // the shorter way round
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        d = -d;
    }
    // Close inputs make sinTheta small and the divisions below imprecise; the linear blend is
    // nearly the same there.
    if (d > 0.9995f) return LerpUnclamped(qa, qb, t);
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb, qa.w * wa + qb.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flipping b's weight takes the shorter arc without changing the rotation b stands for.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also keeps a zero angle out of the division below. With 90 degrees to go and a limit of 30,
    // t is 1/3; a negative limit turns away from the target.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < 1e-6f) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

bool Quaternion::Approximately(const Quaternion& a, const Quaternion& b, float maxDegrees) {
    const bool aZero = Dot(a, a) < 1e-12f;
    const bool bZero = Dot(b, b) < 1e-12f;
    // Without this, Angle would give 0 for a zero quaternion and match it with every orientation.
    if (aZero || bZero) return aZero == bZero;
    return Angle(a, b) <= maxDegrees;
}

// With pivot (1, 0, 0) and a 90 degree yaw, (2, 0, 0) has offset (1, 0, 0), which turns to (0, 0,
// -1) and ends at (1, 0, -1).
Vector3 Quaternion::RotateAround(const Vector3& point, const Vector3& pivot, const Quaternion& rotation) {
    return pivot + rotation * (point - pivot);
}

}  // namespace engine
