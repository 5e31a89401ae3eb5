/*
 * Verifies 4x4 matrices from storage layout up to a full camera transform. Points are column
 * vectors, so in a product the rightmost matrix acts first, and later tests rely on that order
 * when they combine projection with view. The camera looks along +z, and projection maps visible
 * points into -1..1 on each axis. Results are compared within a tolerance wherever rotation,
 * inversion or division brings in rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math_testing.h"

using namespace engine;
using mathtest::Near;

namespace {

::testing::AssertionResult MatrixNear(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-4f) {
    // Compares the flat storage and reports the first mismatch; element i is row i % 4, column i /
    // 4.
    for (int i = 0; i < 16; ++i) {
        if (std::abs(a.m[i] - b.m[i]) > eps)
            return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    }
    return ::testing::AssertionSuccess();
}

TEST(MatrixTest, ColumnMajorLayout) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Translation sits in the last column, which is m[12..14] in GL layout.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    EXPECT_EQ(t.GetColumn(3), (Vector4{1, 2, 3, 1}));
    // The trailing 1 is the x translation, not the homogeneous 1 seen at the end of column 3.
    EXPECT_EQ(t.GetRow(0), (Vector4{1, 0, 0, 1}));
    EXPECT_EQ(t.GetPosition(), (Vector3{1, 2, 3}));

    Matrix4x4 m = Matrix4x4::zero;
    m.SetColumn(1, {5, 6, 7, 8});
    EXPECT_EQ(m(2, 1), 7.0f);
    // Row 2 of column 1 is stored at 1 * 4 + 2 = 6.
    EXPECT_EQ(m.m[6], 7.0f);
    // Writing the row replaces one element from each column, including the 8 that SetColumn put at
    // (3, 1).
    m.SetRow(3, {1, 2, 3, 4});
    EXPECT_EQ(m(3, 2), 3.0f);
    EXPECT_EQ(m.transpose()(2, 3), 3.0f);
    EXPECT_EQ(m.transpose().transpose(), m);
}

TEST(MatrixTest, TRSMovesPoints) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale, then yaw forward to right, then move.
    EXPECT_TRUE(Near(m.MultiplyPoint({0, 0, 1}), Vector3{3, 2, 3}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({0, 0, 1}), Vector3{3, 2, 3}));
    // Directions skip the translation but still take rotation and scale, hence length 2.
    EXPECT_TRUE(Near(m.MultiplyVector({0, 0, 1}), Vector3{2, 0, 0}));
    EXPECT_TRUE(Near(m.GetPosition(), Vector3{1, 2, 3}));
    EXPECT_TRUE(mathtest::SameRotation(m.rotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Near(m.lossyScale(), Vector3{2, 2, 2}));

    const Matrix4x4 composed =
        Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Scale({2, 2, 2});
    // TRS must equal the three separate matrices multiplied in this order; exchanging rotation and
    // scale would matter once the scale is uneven.
    EXPECT_TRUE(MatrixNear(composed, m));
}

TEST(MatrixTest, ProductAppliesRightOperandFirst) {
    const Matrix4x4 a = Matrix4x4::Translate({10, 0, 0});
    const Matrix4x4 b = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    const Vector3 p{0, 0, 1};
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
    // Rotating first gives (1, 0, 0), then the move gives (11, 0, 0). In the reverse order (10, 0,
    // 1) is rotated as a whole, and yaw sends x to -z, giving (1, 0, -10).
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), Vector3{11, 0, 0}));
    EXPECT_TRUE(Near((b * a).MultiplyPoint(p), Vector3{1, 0, -10}));
    EXPECT_TRUE(Near(Matrix4x4::Rotate(Quaternion::Euler(30, 40, 50)).MultiplyVector({1, 2, 3}),
                     Quaternion::Euler(30, 40, 50) * Vector3{1, 2, 3}));
}

TEST(MatrixTest, InverseUndoesTRS) {
    const struct {
        Vector3 pos;
        Vector3 euler;
        Vector3 scale;
        float eps;  // float rounding grows with the size of the inverse's entries
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, 1e-5f},
        {{1, -2, 3}, {30, 60, 90}, {2, 0.5f, 3}, 1e-4f},
        {{-100, 5, 40}, {-80, 270, 10}, {0.1f, 0.1f, 0.1f}, 1e-3f},
    };
    for (const auto& c : cases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
        const Matrix4x4 inv = m.inverse();
        // Multiplying from both sides catches an inverse whose rows and columns are mixed up in a
        // way one product might hide.
        EXPECT_TRUE(MatrixNear(inv * m, Matrix4x4::identity, c.eps));
        EXPECT_TRUE(MatrixNear(m * inv, Matrix4x4::identity, c.eps));
        const Vector3 p{4, -5, 6};
        EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f));
        // Rotation and translation leave volume unchanged, so the determinant is the product of
        // the scales: 2 * 0.5 * 3 = 3 in the second case.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
    }
    // General matrices too: a projection, and one with no zero entries at all.
    const Matrix4x4 p = Matrix4x4::Perspective(60, 1.5f, 0.1f, 100);
    EXPECT_TRUE(MatrixNear(p.inverse() * p, Matrix4x4::identity));
    // With no zeros to mask a wrong term, each cofactor has to be right; a TRS matrix always has
    // 0, 0, 0, 1 as its bottom row.
    const Matrix4x4 dense{{2, 1, 3, 1, -1, 4, 1, 2, 3, 2, 5, -2, 1, -3, 2, 6}};
    EXPECT_TRUE(MatrixNear(dense.inverse() * dense, Matrix4x4::identity, 1e-5f));
    EXPECT_TRUE(MatrixNear(dense * dense.inverse(), Matrix4x4::identity, 1e-5f));
    EXPECT_NEAR(dense.determinant(), dense.transpose().determinant(), 1e-3f);
    EXPECT_NEAR(dense.determinant() * dense.inverse().determinant(), 1.0f, 1e-5f);
    // Flattening y cannot be undone. The zero matrix is the result for a singular input, so
    // callers can detect it without meeting infinities.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
}

TEST(MatrixTest, PerspectiveMapsNearAndFarToClipDepth) {
    const float fov = 60, aspect = 16.0f / 9.0f, zNear = 0.3f, zFar = 1000;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // MultiplyPoint divides by w, so these are depths after the perspective divide, with near at
    // -1 and far at 1.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, zNear}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, zFar}).z, 1.0f, 1e-4f);
    // Depth is far from linear: only 10 units out of 1000 away, it is already about 0.94.
    const float mid = p.MultiplyPoint({0, 0, 10}).z;
    EXPECT_GT(mid, -1.0f);
    EXPECT_LT(mid, 1.0f);
    // The edges of the field of view land on the edges of the clip volume.
    const float z = 10, halfHeight = z * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // At distance 10, half of 60 degrees gives a half height of 10 * tan(30°), about 5.77. The
    // aspect ratio widens x only.
    EXPECT_TRUE(Near(p.MultiplyPoint({halfHeight * aspect, halfHeight, z}), Vector3{1, 1, mid}));
    EXPECT_TRUE(Near(p.MultiplyPoint({-halfHeight * aspect, -halfHeight, z}), Vector3{-1, -1, mid}));
    // Clip w is the distance in front of the camera.
    EXPECT_NEAR((p * Vector4{0, 0, 7, 1}).w, 7.0f, 1e-5f);
}

TEST(MatrixTest, OrthoMapsTheBoxToTheClipCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, 1}), Vector3{-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({4, 2, 11}), Vector3{1, 1, 1}));
    // Orthographic depth is linear, so z = 6, midway between 1 and 11, maps to 0.
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 6}), Vector3{0, 0, 0}));
}

TEST(MatrixTest, ViewMatrixPutsWhatTheCameraFacesInsideTheClipVolume) {
    struct Case {
        Vector3 eye, target, ahead;
    };
    // In the steep case the target is 0.01 off vertical in z. That keeps the view direction from
    // being parallel to the up vector, which would leave the camera's right axis undefined.
    const Case cases[] = {
        {{0, 0, -10}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}},      // yawed right
        {{3, 8, 3}, {3, 0, 3.01f}, {3, 1, 3}},  // looking almost straight down
        {{-5, 2, 7}, {1, 1, 1}, {0, 1.1f, 2}},
    };
    const Matrix4x4 proj = Matrix4x4::Perspective(60, 1.0f, 0.1f, 100);
    for (const auto& c : cases) {
        // LookAt builds the camera's pose in the world: its origin maps to the eye and its forward
        // axis to the unit direction of the target.
        const Matrix4x4 pose = Matrix4x4::LookAt(c.eye, c.target, Vector3::up);
        EXPECT_TRUE(Near(pose.MultiplyPoint(Vector3::zero), c.eye));
        EXPECT_TRUE(Near(pose.MultiplyVector(Vector3::forward), (c.target - c.eye).normalized()));
        // Rendering needs the opposite mapping, world to camera, so the pose must be inverted
        // before it is combined with the projection.
        const Matrix4x4 view = pose.inverse();
        EXPECT_GT(view.MultiplyPoint(c.ahead).z, 0.0f) << "point ahead has positive camera z";
        // View sits on the right so that it is applied before the projection.
        const Vector3 ndc = (proj * view).MultiplyPoint(c.ahead);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(ndc[i], -1.0f) << i;
            EXPECT_LE(ndc[i], 1.0f) << i;
        }
        // A point behind the camera does not.
        const Vector3 behind = c.eye - (c.target - c.eye);
        // The point mirrors the target through the eye. In the first case it is (0, 0, -20), which
        // gives a camera z of -10.
        EXPECT_LT(view.MultiplyPoint(behind).z, 0.0f);
    }
    // With the identity pose the right of the world shows on the right of the screen.
    const Vector3 ndc = proj.MultiplyPoint({1, 1, 5});
    EXPECT_GT(ndc.x, 0.0f);
    EXPECT_GT(ndc.y, 0.0f);
    // Looking one unit along +z needs no turn, so the pose reduces to a pure translation.
    EXPECT_TRUE(MatrixNear(Matrix4x4::LookAt({1, 2, 3}, {1, 2, 4}, Vector3::up),
                           Matrix4x4::TRS({1, 2, 3}, Quaternion::identity, Vector3::one)));
}

}  // namespace
