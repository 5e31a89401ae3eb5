#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "physics_fixture.h"
#include "platform/math/random.h"
#include "platform/physics/primitives.h"

namespace physics_test {
namespace {

// A plane h = sx * x + sz * z sampled on a grid: both triangles of every cell lie in it.
std::shared_ptr<HeightField> Slope(float sx, float sz, const Vector3& origin) {
    const float cell = 2.0f;
    return HeightField::FromFunction(16, 12, cell, origin, [&](int x, int z) { return sx * x * cell + sz * z * cell; });
}

TEST(Terrain, RayDownOntoASlopeGivesTheInterpolatedHeightAndTheSlopeNormal) {
    struct Case {
        float sx, sz;
        Vector3 objectPosition;
        float x, z;  // world position of the ray
    } cases[] = {
        {0.5f, 0, {0, 0, 0}, 3.3f, 2.7f},
        {0.3f, -0.2f, {0, 0, 0}, 7.9f, 13.1f},
        {-0.4f, 0.25f, {100, -5, 40}, 111.1f, 45.5f},  // the terrain's object placed elsewhere
    };
    for (const Case& c : cases) {
        testkit::TestWorld t;
        const Vector3 origin{-1, 1, 0};
        auto* terrain = Place<TerrainCollider>("terrain", c.objectPosition, Slope(c.sx, c.sz, origin));
        const float lx = c.x - c.objectPosition.x - origin.x, lz = c.z - c.objectPosition.z - origin.z;
        const float height = c.objectPosition.y + origin.y + c.sx * lx + c.sz * lz;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.x, 50, c.z}, {0, -1, 0}, hit)) << c.sx << "," << c.sz;
        EXPECT_EQ(hit.collider.get(), terrain);
        ExpectNear(hit.point, {c.x, height, c.z});
        ExpectNear(hit.normal, Vector3{-c.sx, 1, -c.sz}.normalized());
        EXPECT_NEAR(hit.distance, 50 - height, 1e-4f);
        EXPECT_GE(hit.triangleIndex, 0);
        EXPECT_NEAR(terrain->SampleHeight({c.x, 0, c.z}), height, 1e-4f);
    }
}

TEST(Terrain, SurfaceIsHitFromAboveOnlyUnlessBackfacesAreAsked) {
    testkit::TestWorld t;
    Place<TerrainCollider>("terrain", {0, 0, 0}, Slope(0, 0, {0, 0, 0}));
    EXPECT_TRUE(Physics::Raycast({5, 3, 5}, {0, -1, 0}));
    EXPECT_FALSE(Physics::Raycast({5, -3, 5}, {0, 1, 0}));
    EXPECT_FALSE(Physics::Raycast({-5, 3, 5}, {0, -1, 0})) << "off the grid";
    EXPECT_FALSE(Physics::Raycast({5, 3, 5}, {1, 0, 0})) << "level above the ground";
    Physics::queriesHitBackfaces = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, -3, 5}, {0, 1, 0}, hit));
    ExpectNear(hit.normal, {0, -1, 0});
}

TEST(Terrain, CellWalkFindsTheSameFirstHitAsTestingEveryTriangle) {
    // Rough ground and rays at every slant, scaled and turned terrain object included: a cell the walk
    // skipped or visited out of order would show up as a different (or missing) hit.
    testkit::TestWorld t;
    Random::InitState(7);
    auto field = HeightField::FromFunction(24, 20, 1.5f, {-3, 0, -2}, [](int, int) { return Random::Range(0.0f, 6.0f); });
    auto* terrain = Place<TerrainCollider>("terrain", {2, 1, -1}, field);
    terrain->transform().localRotation = Quaternion::Euler(0, 30, 0);
    terrain->transform().localScale = {1.5f, 0.7f, 1.2f};
    const Pose pose = Pose::Of(terrain->transform());
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        const Vector3 origin{Random::Range(-20.0f, 50.0f), Random::Range(-1.0f, 12.0f), Random::Range(-20.0f, 50.0f)};
        // Aimed at a random point over the grid, so most rays reach the ground somewhere.
        const Bounds local = field->bounds();
        const Vector3 target = pose.TransformPoint({Random::Range(local.min().x, local.max().x), Random::Range(0.0f, 6.0f),
                                                    Random::Range(local.min().z, local.max().z)});
        const Vector3 dir = (target - origin).normalized();
        float best = std::numeric_limits<float>::infinity();
        for (int tri = 0; tri < field->triangleCount(); ++tri) {
            Vector3 a, b, c;
            field->Triangle(tri, a, b, c);
            float th;
            if (phys::RayTriangle(origin, dir, pose.TransformPoint(a), pose.TransformPoint(b), pose.TransformPoint(c), best,
                                  false, th))
                best = th;
        }
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, dir, hit, 200);
        ASSERT_EQ(found, best <= 200) << "ray " << i;
        if (found) {
            ++hits;
            EXPECT_NEAR(hit.distance, best, 1e-3f) << "ray " << i;
        }
    }
    EXPECT_GT(hits, 200);  // the rays do reach the ground
}

TEST(Terrain, ClosestPointIsThePerpendicularFootOnASlopeAndItselfUnderground) {
    testkit::TestWorld t;
    auto* terrain = Place<TerrainCollider>("terrain", {0, 0, 0}, Slope(1.0f, 0, {0, 0, 0}));  // 45 degrees
    // Above the point (10, 10, 10) the ground is at 10; the nearest point on the plane y = x lies
    // along the normal (-1, 1)/sqrt(2): at (12.5, 12.5).
    ExpectNear(terrain->ClosestPoint({10, 15, 10}), {12.5f, 12.5f, 10}, 1e-3f);
    ExpectNear(terrain->ClosestPoint({10, 5, 10}), {10, 5, 10});
}

TEST(Terrain, BadGridIsLoggedAndPaddedFlat) {
    testkit::TestWorld t;
    HeightField field(4, 4, 1.0f, {0, 0, 0}, std::vector<float>(5, 2.0f));
    EXPECT_TRUE(t.log().Contains("HeightField 4 x 4 got 5 heights"));
    EXPECT_FLOAT_EQ(field.Height(3, 3), 0.0f);
    EXPECT_FLOAT_EQ(field.Height(0, 0), 2.0f);
}

}  // namespace
}  // namespace physics_test
