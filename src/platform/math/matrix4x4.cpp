/*
 * Builds, combines, inverts and applies 4x4 transforms held column by column. TRS starts from the
 * matrix of Rotate, and LookAt goes through TRS, so a pose keeps the bottom row 0, 0, 0, 1.
 * Perspective instead puts depth into w, which MultiplyPoint divides out. Operands are left
 * unchanged and results come back as new values, so a caller can invert a pose and multiply a
 * projection by it in one expression.
 */
#include "platform/math/matrix4x4.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace engine {

// Multiplying the columns of the rotation by the scale equals R * S, so a point is scaled along
// its own axes before it turns. Scale (2, 1, 1), no rotation and position (5, 0, 0) send (1, 0, 0)
// to (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r = identity;
    r(0, 3) = v.x;
    r(1, 3) = v.y;
    r(2, 3) = v.z;
    return r;
}

// Expects a unit quaternion; another length would distort the result. A 90 degree yaw, about (0,
// 0.707, 0, 0.707), has yy = wy = 1, so column 2 becomes (1, 0, 0) and forward turns to right.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r = identity;
    r(0, 0) = 1.0f - (yy + zz);
    r(1, 0) = xy + wz;
    r(2, 0) = xz - wy;
    r(0, 1) = xy - wz;
    r(1, 1) = 1.0f - (xx + zz);
    r(2, 1) = yz + wx;
    r(0, 2) = xz + wy;
    r(1, 2) = yz - wx;
    r(2, 2) = 1.0f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r = identity;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    // Starting from zero keeps r(3, 3) at 0; identity would add 1 to w.
    Matrix4x4 r = zero;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // z_ndc = ((far + near) z - 2 far near) / ((far - near) z): -1 at near, +1 at far.
    r(2, 2) = (zFar + zNear) / depth;
    // With near 1 and far 3 the two depth terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3
    // gives 3 / 3 = 1.
    r(2, 3) = -2.0f * zFar * zNear / depth;
    r(3, 2) = 1.0f;  // w = camera-space z (depth increases forward)
    return r;
}

// Each axis gets a scale and a shift, and w stays 1. Left 0 and right 10 give 0.2 and -1, so x =
// 10 lands on 1. The two bounds of an axis must differ, as their difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    return TRS(eye, Quaternion::LookRotation(target - eye, up), Vector3::one);
}

// The s minors come from columns 0 and 1, the c minors from columns 2 and 3. Each product pairs
// two rows with the other two: s0 uses rows 0 and 1, c5 rows 2 and 3.
float Matrix4x4::determinant() const {
    const float* a = m;
    // Laplace expansion along 2x2 minors of the first two and last two columns.
    const float s0 = a[0] * a[5] - a[1] * a[4];
    const float s1 = a[0] * a[6] - a[2] * a[4];
    const float s2 = a[0] * a[7] - a[3] * a[4];
    const float s3 = a[1] * a[6] - a[2] * a[5];
    const float s4 = a[1] * a[7] - a[3] * a[5];
    const float s5 = a[2] * a[7] - a[3] * a[6];
    const float c5 = a[10] * a[15] - a[11] * a[14];
    const float c4 = a[9] * a[15] - a[11] * a[13];
    const float c3 = a[9] * a[14] - a[10] * a[13];
    const float c2 = a[8] * a[15] - a[11] * a[12];
    const float c1 = a[8] * a[14] - a[10] * a[12];
    const float c0 = a[8] * a[13] - a[9] * a[12];
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

Matrix4x4 Matrix4x4::inverse() const {
    const float* a = m;
    const float s0 = a[0] * a[5] - a[1] * a[4];
    const float s1 = a[0] * a[6] - a[2] * a[4];
    const float s2 = a[0] * a[7] - a[3] * a[4];
    const float s3 = a[1] * a[6] - a[2] * a[5];
    const float s4 = a[1] * a[7] - a[3] * a[5];
    const float s5 = a[2] * a[7] - a[3] * a[6];
    const float c5 = a[10] * a[15] - a[11] * a[14];
    const float c4 = a[9] * a[15] - a[11] * a[13];
    const float c3 = a[9] * a[14] - a[10] * a[13];
    const float c2 = a[8] * a[15] - a[11] * a[12];
    const float c1 = a[8] * a[14] - a[10] * a[12];
    const float c0 = a[8] * a[13] - a[9] * a[12];
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Scale (0, 1, 1) has determinant 0 and ends here, as does an overflowed or NaN determinant. A
    // tiny nonzero one passes and gives very large elements.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    const float k = 1.0f / det;

    Matrix4x4 r;
    // The adjugate times 1 / det, built from the same twelve minors as the determinant.
    r.m[0] = (a[5] * c5 - a[6] * c4 + a[7] * c3) * k;
    r.m[1] = (-a[1] * c5 + a[2] * c4 - a[3] * c3) * k;
    r.m[2] = (a[13] * s5 - a[14] * s4 + a[15] * s3) * k;
    r.m[3] = (-a[9] * s5 + a[10] * s4 - a[11] * s3) * k;
    r.m[4] = (-a[4] * c5 + a[6] * c2 - a[7] * c1) * k;
    r.m[5] = (a[0] * c5 - a[2] * c2 + a[3] * c1) * k;
    r.m[6] = (-a[12] * s5 + a[14] * s2 - a[15] * s1) * k;
    r.m[7] = (a[8] * s5 - a[10] * s2 + a[11] * s1) * k;
    r.m[8] = (a[4] * c4 - a[5] * c2 + a[7] * c0) * k;
    r.m[9] = (-a[0] * c4 + a[1] * c2 - a[3] * c0) * k;
    r.m[10] = (a[12] * s4 - a[13] * s2 + a[15] * s0) * k;
    r.m[11] = (-a[8] * s4 + a[9] * s2 - a[11] * s0) * k;
    r.m[12] = (-a[4] * c3 + a[5] * c1 - a[6] * c0) * k;
    r.m[13] = (a[0] * c3 - a[1] * c1 + a[2] * c0) * k;
    r.m[14] = (-a[12] * s3 + a[13] * s1 - a[14] * s0) * k;
    r.m[15] = (a[8] * s3 - a[9] * s1 + a[10] * s0) * k;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 v = *this * Vector4{p.x, p.y, p.z, 1.0f};
    return Vector3{v.x, v.y, v.z} / v.w;
}

// Takes w as 1, so it agrees with MultiplyPoint only when the bottom row is 0, 0, 0, 1.
// Projections need MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaving out column 3 acts like w = 0. Scale still applies, so a unit direction can come back
// with another length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

// LookRotation normalises forward and squares up against it, which removes positive scale. Column
// 0 is not read, so a mirrored x axis does not show in the result.
Quaternion Matrix4x4::rotation() const {
    const Vector3 up{m[4], m[5], m[6]};
    const Vector3 forward{m[8], m[9], m[10]};
    return Quaternion::LookRotation(forward, up);
}

// Lengths carry no sign: a TRS scale of -2 reads back as 2.
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3{m[0], m[1], m[2]}.magnitude(), Vector3{m[4], m[5], m[6]}.magnitude(),
            Vector3{m[8], m[9], m[10]}.magnitude()};
}

// Each column of the result is a applied to that column of b. Writing to a local lets the caller
// assign the product back to a or b.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

// No tolerance: rounding can make equal transforms compare unequal, and a matrix holding NaN
// differs even from itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

}  // namespace engine
