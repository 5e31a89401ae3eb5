// Nearest TF against a brute-force search.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "courses.h"
#include "platform/spline/spline_curve.h"

using namespace engine;

namespace {

// Smallest distance from q to points sampled every `spacing` along the curve.
float BruteForce(const std::vector<Vector3>& samples, const Vector3& q) {
    // Starting at infinity lets the first sample win. Squared distances order the same way as
    // distances, so one root at the end is enough.
    float best = std::numeric_limits<float>::infinity();
    for (const Vector3& p : samples) best = std::min(best, (p - q).sqrMagnitude());
    return std::sqrt(best);
}

void CheckAgainstBruteForce(const SplineCurve& curve, std::uint64_t seed, const char* what) {
    const float spacing = 0.05f;
    std::vector<Vector3> samples;
    // The running sum seldom lands exactly on the length, so the end point is added separately
    // below; without it, queries beyond the end would get too large a reference.
    for (float d = 0.0f; d <= curve.length(); d += spacing) samples.push_back(curve.InterpolateByDistance(d));
    samples.push_back(curve.Interpolate(1.0f));

    // A fixed seed repeats the same queries on every run, so a failing query number can be found
    // again.
    RandomStream rng(seed);
    for (int i = 0; i < 250; ++i) {
        // Around the course, at distances from touching it to far off it.
        const float reach = i % 5 == 0 ? 400.0f : (i % 2 ? 30.0f : 3.0f);
        // Queries 0, 5, 10 and so on reach up to 400 units; of the rest, odd ones reach 30 and
        // even ones 3.
        const Vector3 q = curve.Interpolate(rng.value()) + rng.insideUnitSphere() * reach;
        Vector3 nearest;
        const float tf = curve.GetNearestPointTF(q, nearest);
        const float found = Vector3::Distance(curve.Interpolate(tf), q);
        const float brute = BruteForce(samples, q);
        // One-sided, because a search finer than the samples may beat them. Settling on the wrong
        // bend of the curve shows up as a larger distance and fails.
        EXPECT_LE(found, brute + 0.01f) << what << " query " << i;
        EXPECT_NEAR(Vector3::Distance(nearest, q), found, 2e-3f) << what << " the TF is where the point is";
    }
}

}  // namespace

TEST(SplineNearest, MatchesBruteForceOnAWindingCourse) {
    CheckAgainstBruteForce(SplineCurve(splinetest::LongCourse()), 11, "2 km course");
}

TEST(SplineNearest, MatchesBruteForceOnAClosedLoop) {
    std::vector<Vector3> loop;
    for (int i = 0; i < 9; ++i) {
        const float a = float(i) * 2.0f * Mathf::PI / 9.0f;
        // Nine is odd, so points 8 and 0 both get the radius 90 and the wide stretch lies across
        // the seam.
        const float r = i % 2 ? 50.0f : 90.0f;  // a star-ish loop with concave stretches
        loop.push_back({r * std::cos(a), 10.0f * std::sin(3.0f * a), r * std::sin(a)});
    }
    CheckAgainstBruteForce(SplineCurve(loop, true), 12, "closed loop");
}

TEST(SplineNearest, PointsOnTheCurveFindTheirOwnTF) {
    const SplineCurve curve(splinetest::LongCourse());
    for (float tf : {0.0f, 0.013f, 0.37f, 0.5f, 0.81f, 1.0f}) {
        // This comes to 0.01 / length, a hundredth of a unit along the curve expressed as TF.
        EXPECT_NEAR(curve.GetNearestPointTF(curve.Interpolate(tf)), tf, 0.001f / curve.length() * 10.0f);
    }
}
