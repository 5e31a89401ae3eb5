// TF and distance: TF is arc length over length, in every clamp mode, and positions follow it.
#include <gtest/gtest.h>

#include "courses.h"
#include "platform/spline/spline_curve.h"

using namespace engine;
using splinetest::ExpectNear;

namespace {
const std::vector<Vector3> kSCurve{{0, 0, 0},    {2, 0, 3},  {10, 3, 40}, {30, 5, 52},
                                   {55, 2, 41}, {57, 0, 40}, {80, -4, 80}, {82, -4, 140}};
}

TEST(SplineDistance, ConversionsBringOutOfRangeValuesBackByMode) {
    const SplineCurve curve(kSCurve);
    const float L = curve.length();
    struct Case {
        SplineClamp mode;
        float distance, tf;
    } cases[] = {
        {SplineClamp::Clamp, L * 0.25f, 0.25f},  {SplineClamp::Clamp, -5.0f, 0.0f},
        {SplineClamp::Clamp, L + 5.0f, 1.0f},    {SplineClamp::Loop, L + 5.0f, 5.0f / L},
        {SplineClamp::Loop, -5.0f, (L - 5.0f) / L}, {SplineClamp::Loop, 3 * L + 7.0f, 7.0f / L},
        {SplineClamp::PingPong, L + 5.0f, (L - 5.0f) / L}, {SplineClamp::PingPong, 2 * L + 5.0f, 5.0f / L},
        {SplineClamp::PingPong, -5.0f, 5.0f / L},
    };
    // Traced by mode: 3L + 7 loops to 7 after three whole laps are dropped, while L + 5 ping-pongs
    // to L - 5, having turned back at the end, and 2L + 5 to 5, having turned again at the start.
    // Below zero the modes part: -5 clamps to 0, loops to L - 5 and mirrors to 5.
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.DistanceToTF(c.distance, c.mode), c.tf, 1e-5f) << int(c.mode) << " d=" << c.distance;
    }
    // The same rules with one curve as the unit: ping-pong turns 1.25 into 0.75 and 2.25 into
    // 0.25.
    struct TfCase {
        SplineClamp mode;
        float tf, distance;
    } tfCases[] = {
        {SplineClamp::Clamp, 0.5f, L * 0.5f}, {SplineClamp::Clamp, -0.5f, 0.0f},   {SplineClamp::Clamp, 1.5f, L},
        {SplineClamp::Loop, 1.25f, L * 0.25f}, {SplineClamp::Loop, -0.25f, L * 0.75f},
        {SplineClamp::PingPong, 1.25f, L * 0.75f}, {SplineClamp::PingPong, 2.25f, L * 0.25f},
    };
    for (const TfCase& c : tfCases) {
        // The tolerance grows with L because a TF error of 1e-5 is a distance error of L * 1e-5.
        EXPECT_NEAR(curve.TFToDistance(c.tf, c.mode), c.distance, L * 1e-5f) << int(c.mode) << " tf=" << c.tf;
    }
}

TEST(SplineDistance, RoundTripsAndPositionsAgree) {
    const SplineCurve curve(splinetest::LongCourse());
    const float L = curve.length();
    for (int i = 0; i <= 200; ++i) {
        const float d = L * float(i) / 200.0f;
        const float tf = curve.DistanceToTF(d);
        EXPECT_NEAR(curve.TFToDistance(tf), d, L * 1e-6f);
        // The way back is checked from the TF side too, since an error in one conversion could be
        // hidden by the other when only distances are compared.
        EXPECT_NEAR(curve.DistanceToTF(curve.TFToDistance(tf)), tf, 1e-6f);
        ExpectNear(curve.InterpolateByDistance(d), curve.Interpolate(tf), 1e-3f, "by distance and by TF");
    }
}

TEST(SplineDistance, EqualTFStepsAreEqualStepsAlongTheCurve) {
    // The S-curve's points are spaced from 3 to 60 apart, so a curve parameter that is not arc length
    // would crowd the samples on the short segments. Each step is measured by fine chords, so that
    // even the course's hairpin is measured along the curve rather than across it.
    for (const auto& pts : {kSCurve, splinetest::LongCourse()}) {
        const SplineCurve curve(pts);
        const int n = 2000, fine = 10;
        const float step = curve.length() / float(n);
        float worst = 0.0f;
        // Carried from one step into the next, so the chords join up and no stretch of the curve
        // is left unmeasured or counted twice.
        Vector3 prev = curve.Interpolate(0.0f);
        for (int i = 0; i < n; ++i) {
            float arc = 0.0f;
            for (int j = 1; j <= fine; ++j) {
                const Vector3 p = curve.Interpolate((float(i) + float(j) / fine) / float(n));
                arc += Vector3::Distance(prev, p);
                prev = p;
            }
            worst = std::max(worst, std::fabs(arc - step));
        }
        // The fixed part allows for rounding in the chord sums. On the S-curve, roughly 200 units
        // long, a step is about 0.1, so the relative part is only about 1e-4 and the fixed 1e-3
        // decides.
        EXPECT_LT(worst, step * 1e-3f + 1e-3f) << "step " << step;
    }
}

TEST(SplineDistance, TangentOfAStraightLineIsItsDirection) {
    // (2, -1, 2) has length 3, so this is a unit vector and the multiples below are distances.
    const Vector3 dir = Vector3{2, -1, 2} / 3.0f;
    // The gaps are 4, 1 and 15. Despite them, TF 0.33 must lie 6.6 along the line, inside the last
    // segment.
    const SplineCurve curve({dir * 0, dir * 4, dir * 5, dir * 20});
    for (float tf : {0.0f, 0.1f, 0.33f, 0.5f, 0.9f, 1.0f}) {
        ExpectNear(curve.GetTangent(tf), dir, 1e-4f, "tangent");
        ExpectNear(curve.Interpolate(tf), dir * (20.0f * tf), 1e-3f, "position");
    }
}
