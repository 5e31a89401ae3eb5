#pragma once
// 4x4 float matrix, column-major like OpenGL: element (row r, column c) is m[c * 4 + r],
// so m can be handed to glUniformMatrix4fv with transpose = GL_FALSE.
// Matrices act on column vectors: (A * B) * v == A * (B * v).
//
// Cameras: a camera's pose is TRS(position, rotation, one) (or LookAt), looking
// along its +z. The world-to-camera (view) matrix is the inverse of that pose;
// camera space keeps +z forward. Perspective and Ortho map camera space straight
// into GL clip space (x right, y up, depth -1 at near to +1 at far), so a point
// in front of the camera (positive camera-space z between near and far) lands
// inside the clip volume.

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16];

    static const Matrix4x4 identity, zero;

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    // Translation, then rotation, then scale as seen by a point: T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Left-handed perspective: vertical field of view in degrees, width / height.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    // Left-handed orthographic box, same clip mapping as Perspective.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Camera-to-world pose at eye looking at target (up as in Quaternion::LookRotation).
    // Invert it for a view matrix.
    static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up);

    float determinant() const;
    // Zero matrix if this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // Full transform with the perspective divide by the resulting w.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform of a point (ignores the bottom row). Faster, for TRS matrices.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Transforms a direction by the upper 3x3 (no translation).
    Vector3 MultiplyVector(const Vector3& v) const;

    constexpr Vector4 GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    constexpr void SetColumn(int c, const Vector4& v) {
        m[c * 4] = v.x; m[c * 4 + 1] = v.y; m[c * 4 + 2] = v.z; m[c * 4 + 3] = v.w;
    }
    constexpr Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr void SetRow(int r, const Vector4& v) { m[r] = v.x; m[4 + r] = v.y; m[8 + r] = v.z; m[12 + r] = v.w; }

    // Translation part of an affine matrix.
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // Rotation of a TRS matrix (column lengths removed).
    Quaternion rotation() const;
    // Column lengths of the upper 3x3; exact for TRS matrices without shear.
    Vector3 lossyScale() const;
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
// Exact element-wise comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
