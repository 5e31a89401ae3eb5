// Tangent, up and orientation along the curve.
#include <gtest/gtest.h>

#include <cmath>

#include "courses.h"
#include "platform/spline/spline_curve.h"

using namespace engine;
using splinetest::ExpectNear;

TEST(SplineFrame, OrientationLooksAlongTheTangent) {
    const SplineCurve curve(splinetest::LongCourse());
    for (int i = 0; i <= 50; ++i) {
        const float tf = float(i) / 50.0f;
        const Vector3 tangent = curve.GetTangent(tf);
        const Quaternion own = curve.GetOrientation(tf);
        ExpectNear(own * Vector3::forward, tangent, 1e-4f, "forward is the tangent");
        ExpectNear(own * Vector3::up, curve.GetUp(tf), 1e-4f, "up is the spline's up");
        const Quaternion level = curve.GetOrientation(tf, Vector3::up);
        ExpectNear(level * Vector3::forward, tangent, 1e-4f, "forward is the tangent with world up");
        EXPECT_NEAR((level * Vector3::right).y, 0.0f, 1e-5f) << "world up never rolls, tf " << tf;
    }
}

TEST(SplineFrame, UpOfAPlanarCurveIsThePlaneNormal) {
    // In a tilted plane, a rotation-minimising up started on the normal stays on it; projecting world
    // up onto each tangent would not.
    const Vector3 normal = Vector3{0.3f, 1.0f, 0.2f}.normalized();
    Vector3 a = Vector3::Cross(normal, Vector3::right).normalized();
    const Vector3 b = Vector3::Cross(a, normal);
    std::vector<Vector3> pts;
    for (int i = 0; i < 9; ++i) pts.push_back(a * (float(i) * 20.0f) + b * (30.0f * std::sin(float(i) * 1.3f)));
    SplineCurve curve(pts);
    curve.SetStartUp(normal);
    for (int i = 0; i <= 200; ++i) {
        const float tf = float(i) / 200.0f;
        ExpectNear(curve.GetUp(tf), normal, 1e-3f, "planar up");
    }
}

TEST(SplineFrame, UpDoesNotSpinAboutTheTangent) {
    // On a helix the Frenet frame turns about the tangent at the torsion rate (0.034 per unit here);
    // the spline's up may only tip forward or back, never sideways.
    std::vector<Vector3> helix;
    for (int i = 0; i <= 36; ++i) {
        const float a = float(i) * 0.5f;
        helix.push_back({10.0f * std::cos(a), 4.0f * a, 10.0f * std::sin(a)});
    }
    const SplineCurve curve(helix);
    const float h = 0.25f;
    for (float s = 1.0f; s < curve.length() - 1.0f; s += 3.7f) {
        const float tf = curve.DistanceToTF(s), next = curve.DistanceToTF(s + h);
        const Vector3 up = curve.GetUp(tf), tangent = curve.GetTangent(tf);
        EXPECT_NEAR(up.magnitude(), 1.0f, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(up, tangent), 0.0f, 1e-4f);
        const Vector3 side = Vector3::Cross(tangent, up);
        const float spin = Vector3::Dot(curve.GetUp(next) - up, side) / h;
        EXPECT_LT(std::fabs(spin), 2e-3f) << "at s " << s;
    }
}

TEST(SplineFrame, ClosedLoopUpMeetsItselfAtTheSeam) {
    // A lumpy loop: carried once round, the up comes back twisted unless the twist is spread out.
    std::vector<Vector3> loop;
    for (int i = 0; i < 7; ++i) {
        const float a = float(i) * 2.0f * Mathf::PI / 7.0f;
        loop.push_back({60.0f * std::cos(a), 25.0f * std::sin(2.0f * a + 0.7f), 40.0f * std::sin(a)});
    }
    const SplineCurve curve(loop, true);
    const Vector3 start = curve.GetUp(0.0f);
    const Vector3 end = curve.GetUp(1.0f - 1e-5f);
    EXPECT_LT(Vector3::Angle(start, end), 0.5f);
    Vector3 prev = start;
    for (int i = 1; i <= 1000; ++i) {
        const Vector3 up = curve.GetUp(float(i) / 1000.0f);
        EXPECT_LT(Vector3::Angle(prev, up), 3.0f) << "no jump at tf " << float(i) / 1000.0f;
        prev = up;
    }
}
