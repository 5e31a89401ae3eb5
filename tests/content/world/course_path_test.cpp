// CoursePath's nearest-point queries go through a spatial index: they must agree with measuring
// every segment, on even and uneven courses, at corners, far away and on the path itself.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/world/course_path.h"
#include "platform/math/random.h"

namespace {

using content::world::CoursePath;
using engine::Vector3;

// The distance to the nearest segment by a scan of all of them.
float ScanDistance(const std::vector<Vector3>& p, float x, float z) {
    float best = 1e30f;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const float ex = p[i + 1].x - p[i].x, ez = p[i + 1].z - p[i].z;
        const float len2 = ex * ex + ez * ez;
        const float t = len2 > 0 ? std::clamp(((x - p[i].x) * ex + (z - p[i].z) * ez) / len2, 0.f, 1.f) : 0.f;
        best = std::min(best, std::hypot(x - (p[i].x + ex * t), z - (p[i].z + ez * t)));
    }
    return best;
}

TEST(CoursePath, TheIndexedNearestPointIsTheNearestOfAllSegments) {
    engine::RandomStream rng(21);
    struct Case {
        const char* name;
        std::vector<Vector3> points;
    };
    std::vector<Case> cases;
    // A wandering course of even steps; one of wildly uneven ones (a long straight among short
    // wiggles); a hairpin that doubles back beside itself; a course with a corner (a point twice).
    std::vector<Vector3> wander, uneven, hairpin, corner;
    float heading = 0;
    Vector3 at{0, 10, 0};
    for (int i = 0; i < 400; ++i) {
        heading += rng.Range(-0.4f, 0.4f);
        at += Vector3{std::sin(heading), rng.Range(-0.3f, 0.3f), std::cos(heading)} * 5.f;
        wander.push_back(at);
    }
    for (int i = 0; i < 60; ++i) uneven.push_back({rng.Range(-2.f, 2.f), 0, i < 30 ? i * 0.5f : 15.f + (i - 29) * 40.f});
    for (int i = 0; i <= 50; ++i) hairpin.push_back({0, 0, i * 4.f});
    for (int i = 50; i >= 0; --i) hairpin.push_back({6, 0, i * 4.f});
    corner = {{0, 0, 0}, {0, 0, 50}, {0, 0, 50}, {50, 0, 50}, {50, 0, 100}};
    cases = {{"wander", wander}, {"uneven", uneven}, {"hairpin", hairpin}, {"corner", corner}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CoursePath path(c.points);
        const auto& p = path.points();
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        for (const Vector3& v : p) minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
        for (int i = 0; i < 3000; ++i) {
            // Around the course and well beyond it, and right on it.
            float x = rng.Range(minX - 300, maxX + 300), z = rng.Range(minZ - 300, maxZ + 300);
            if (i % 10 == 0) {
                const auto on = path.At(rng.Range(0.f, path.length()));
                x = on.point.x, z = on.point.z;
            }
            const auto near = path.Nearest(x, z);
            ASSERT_NEAR(near.distance, ScanDistance(p, x, z), 1e-3f) << "at (" << x << ", " << z << ")";
            ASSERT_NEAR(std::hypot(near.point.x - x, near.point.z - z), near.distance, 1e-3f);
        }
    }
}

TEST(CoursePath, OnePointOrNoneIsAPoint) {
    const CoursePath one({{3, 2, 4}});
    EXPECT_FLOAT_EQ(one.Nearest(3, 8).distance, 4);
    EXPECT_FLOAT_EQ(one.Nearest(3, 8).height, 2);
    const CoursePath none(std::vector<Vector3>{});
    EXPECT_FLOAT_EQ(none.Nearest(3, 4).distance, 5);
    // Points a few centimetres apart merge into one.
    const CoursePath merged({{0, 0, 0}, {0.01f, 0, 0.01f}});
    EXPECT_EQ(merged.points().size(), 1u);
}

}  // namespace
