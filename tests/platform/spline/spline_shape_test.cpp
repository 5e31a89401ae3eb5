// The curve's shape and length: the centripetal Catmull-Rom through the points, measured exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "courses.h"
#include "platform/core/log.h"
#include "platform/spline/spline_curve.h"

using namespace engine;
using splinetest::ExpectNear;
using splinetest::Reference;

namespace {

// The name only labels failures; closed decides whether the last point is joined back to the
// first.
struct Course {
    const char* name;
    std::vector<Vector3> points;
    bool closed;
};

std::vector<Course> Courses() {
    std::vector<Course> out;
    // A unit vector, so the factors are distances: gaps of 1, 6, 1 and 22 with a total of 30.
    const Vector3 dir = Vector3{1, 2, 2} / 3.0f;
    out.push_back({"straight line, uneven spacing", {dir * 0, dir * 1, dir * 7, dir * 8, dir * 30}, false});
    std::vector<Vector3> ring;
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * Mathf::PI / 4.0f;
        // Eight points 45 degrees apart, with a height that waves three times per lap, so the loop
        // does not lie in a plane.
        ring.push_back({100.0f * std::cos(a), 6.0f * std::sin(3.0f * a), 100.0f * std::sin(a)});
    }
    out.push_back({"circle-ish loop", ring, true});
    out.push_back({"S-curve, uneven spacing",
                   {{0, 0, 0}, {2, 0, 3}, {10, 3, 40}, {30, 5, 52}, {55, 2, 41}, {57, 0, 40}, {80, -4, 80}, {82, -4, 140}},
                   false});
    out.push_back({"2 km course", splinetest::LongCourse(), false});
    return out;
}

}  // namespace

TEST(SplineShape, LengthIsWithinATenthOfAPercentOfAFineIntegral) {
    for (const Course& c : Courses()) {
        const SplineCurve curve(c.points, c.closed);
        // Built from the raw points and kept in double, so the comparison does not lean on the
        // curve's own float length.
        const double reference = Reference{c.points, c.closed}.Length();
        EXPECT_NEAR(curve.length(), reference, reference * 1e-3) << c.name;
    }
    const Vector3 dir = Vector3{1, 2, 2} / 3.0f;
    EXPECT_NEAR(SplineCurve({dir * 0, dir * 1, dir * 7, dir * 8, dir * 30}).length(), 30.0f, 1e-3f)
        << "collinear points make the straight line between the ends";
}

TEST(SplineShape, CurveIsTheCentripetalCatmullRomThroughThePoints) {
    for (const Course& c : Courses()) {
        const SplineCurve curve(c.points, c.closed);
        const Reference ref{c.points, c.closed};
        // The reference is addressed by segment and v, the curve by TF, and the two do not advance
        // alike. Each reference point is therefore projected onto the curve: if the shapes agree,
        // the nearest point is the point itself. This tests the shape only, not which TF belongs
        // to it.
        for (int i = 0; i < ref.segments(); ++i) {
            for (double v : {0.13, 0.5, 0.87}) {
                const Vector3 expected = ref.At(i, v);
                Vector3 onCurve;
                curve.GetNearestPointTF(expected, onCurve);
                ExpectNear(onCurve, expected, 2e-3f, c.name);
            }
        }
    }
}

TEST(SplineShape, PassesThroughEveryControlPointInOrder) {
    for (const Course& c : Courses()) {
        const SplineCurve curve(c.points, c.closed);
        // Below the valid range, so the first point passes the strict comparison even at TF 0.
        float previous = -1.0f;
        for (int i = 0; i < curve.controlPointCount(); ++i) {
            const float tf = curve.GetControlPointTF(i);
            EXPECT_GT(tf, previous) << c.name << " point " << i;
            previous = tf;
            ExpectNear(curve.Interpolate(tf), c.points[i], 2e-3f, c.name);
        }
        if (!c.closed) {
            // On a loop the last control point comes before the closing segment, so its TF stays
            // below 1 and this holds for open curves alone.
            EXPECT_FLOAT_EQ(curve.GetControlPointTF(curve.controlPointCount() - 1), 1.0f);
        }
    }
}

TEST(SplineShape, NeverLoopsBackBetweenCloselySpacedPoints) {
    // Uniform Catmull-Rom turns back on itself between the two close points; the centripetal kind
    // keeps moving from one to the other.
    const std::vector<Vector3> pts{{0, 0, 0}, {10, 10, 0}, {10.5f, 10, 0}, {20, 0, 0}};
    const SplineCurve curve(pts);
    // Points 1 and 2 are only 0.5 apart while their neighbours are more than 13 away, the spacing
    // that provokes a loop.
    const float from = curve.GetControlPointTF(1), to = curve.GetControlPointTF(2);
    const Vector3 chord = pts[2] - pts[1];
    for (int i = 0; i <= 50; ++i) {
        const float tf = from + (to - from) * float(i) / 50.0f;
        // A positive dot product means the tangent still heads from the first close point to the
        // second; a curve doubling back would turn it negative.
        EXPECT_GT(Vector3::Dot(curve.GetTangent(tf), chord), 0.0f) << "tf " << tf;
    }
}

TEST(SplineShape, EditingThePointsRebuildsTheCurve) {
    // Each edit is followed by a length query, so a cached result left over from the previous
    // points would show at once. The x values run 0, 10; then 0, 10, 20; then 0, 10, 30; then -10,
    // 0, 10, 30; and lastly -10, 0, 10.
    SplineCurve curve({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(curve.length(), 10.0f, 1e-4f);
    curve.AddControlPoint({20, 0, 0});
    EXPECT_NEAR(curve.length(), 20.0f, 1e-4f);
    curve.SetControlPoint(2, {30, 0, 0});
    EXPECT_NEAR(curve.length(), 30.0f, 1e-4f);
    curve.InsertControlPoint(0, {-10, 0, 0});
    EXPECT_NEAR(curve.length(), 40.0f, 1e-4f);
    ExpectNear(curve.Interpolate(0), {-10, 0, 0}, 1e-4f, "inserted at the front");
    // Index 3 is the point at 30, moved up by one through the insertion at the front.
    curve.RemoveControlPoint(3);
    EXPECT_NEAR(curve.length(), 20.0f, 1e-4f);
    curve.SetControlPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    const float open = curve.length();
    curve.SetClosed(true);
    // The missing side of the square is 10 long. Closing also reshapes the neighbouring segments,
    // so the bound leaves a unit of slack.
    EXPECT_GT(curve.length(), open + 9.0f) << "closing adds the way back to the start";
    ExpectNear(curve.Interpolate(1.0f), curve.Interpolate(0.0f), 1e-3f, "a loop ends where it starts");

    LogCapture log;
    // The errors below are expected, so they are kept off the console while the capture still
    // counts them. Output must be turned on again afterwards, or later tests would run silent.
    LogSetup::SetStderr(false);
    // With four points, 9 is past the end and -1 before the start. Each call must log one error
    // and leave the points alone.
    curve.SetControlPoint(9, {1, 2, 3});
    curve.RemoveControlPoint(-1);
    LogSetup::SetStderr(true);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
    EXPECT_EQ(curve.controlPointCount(), 4);
}

TEST(SplineShape, DegenerateInputsGiveFiniteAnswers) {
    const SplineCurve empty;
    EXPECT_EQ(empty.length(), 0.0f);
    EXPECT_EQ(empty.Interpolate(0.5f), Vector3::zero);
    // TF is distance over length, which has no value when the length is zero; the answer is
    // defined as 0 instead.
    EXPECT_EQ(empty.DistanceToTF(3.0f), 0.0f);
    EXPECT_EQ(empty.GetNearestPointTF({1, 2, 3}), 0.0f);

    const SplineCurve single({{4, 5, 6}});
    EXPECT_EQ(single.length(), 0.0f);
    EXPECT_EQ(single.Interpolate(0.7f), (Vector3{4, 5, 6}));
    // NaN compares false with everything, so it can slip through an ordinary clamp and spread into
    // the position.
    EXPECT_TRUE(std::isfinite(SplineCurve({{0, 0, 0}, {5, 0, 5}}).Interpolate(std::nanf("")).x)) << "NaN reads as 0";

    // A repeated point is a corner: the curve runs straight into it and straight out of it, and the
    // tangent stays defined everywhere.
    const SplineCurve repeated({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 5}});
    // The second leg spans (10, 0, 5), hence the root of 125, about 11.18. The corner therefore
    // sits near TF 0.47, inside the range sampled below.
    EXPECT_NEAR(repeated.length(), 10.0f + std::sqrt(125.0f), 1e-3f);
    for (int i = 0; i <= 100; ++i) {
        const float tf = float(i) / 100.0f;
        const Vector3 t = repeated.GetTangent(tf);
        // A NaN magnitude fails this comparison as well, so it covers both zero and undefined
        // tangents.
        EXPECT_NEAR(t.magnitude(), 1.0f, 1e-4f) << tf;
        EXPECT_TRUE(std::isfinite(repeated.GetUp(tf).x)) << tf;
    }
}
