/*
 * Fixes the conventions of rays, boxes, rectangles and planes: which edges count as inside, what
 * distances are measured in, and what the output arguments hold after a miss. The expected values
 * are small enough to work out by hand, and many are compared exactly because the inputs are
 * simple numbers. Bounds and Rect deliberately differ at their upper edges, so containment code
 * cannot be shared between them unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "math_testing.h"

using namespace engine;
using mathtest::Near;

namespace {

TEST(GeometryTest, RayDirectionIsUnitLength) {
    // The constructor normalises {0, 0, 5}, so GetPoint(3) travels 3 units, not 15.
    const Ray r({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(r.direction, Vector3::forward);
    EXPECT_TRUE(Near(r.GetPoint(3), Vector3{1, 0, 3}));
    EXPECT_EQ(Ray{}.direction, Vector3::forward);
}

TEST(GeometryTest, BoundsShapeAndContainment) {
    const Bounds b = Bounds::FromCenterSize({0, 1, 0}, {2, 4, 6});
    // Extents are half the size, so y runs from 1-2 = -1 to 1+2 = 3.
    EXPECT_EQ(b.extents, (Vector3{1, 2, 3}));
    EXPECT_EQ(b.min(), (Vector3{-1, -1, -3}));
    EXPECT_EQ(b.max(), (Vector3{1, 3, 3}));
    EXPECT_EQ(b.size(), (Vector3{2, 4, 6}));
    EXPECT_EQ(Bounds::FromMinMax({-1, -1, -3}, {1, 3, 3}), b);

    EXPECT_TRUE(b.Contains({0, 1, 0}));
    EXPECT_TRUE(b.Contains({1, 3, 3})) << "faces are inside";
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));

    EXPECT_TRUE(b.Intersects(Bounds::FromMinMax({1, 0, 0}, {2, 1, 1}))) << "touching";
    EXPECT_FALSE(b.Intersects(Bounds::FromMinMax({1.1f, 0, 0}, {2, 1, 1})));
    EXPECT_TRUE(b.Intersects(Bounds::FromMinMax({-5, -5, -5}, {5, 5, 5}))) << "inside another";
}

TEST(GeometryTest, BoundsGrow) {
    // A zero-size box still contains its centre, so the origin stays inside as the box grows.
    Bounds b{Vector3::zero, Vector3::zero};
    b.Encapsulate(Vector3{2, -1, 0});
    b.Encapsulate(Vector3{-1, 3, 1});
    EXPECT_EQ(b.min(), (Vector3{-1, -1, 0}));
    EXPECT_EQ(b.max(), (Vector3{2, 3, 1}));
    b.Encapsulate(Bounds::FromMinMax({0, 0, -4}, {1, 1, 1}));
    EXPECT_EQ(b.min(), (Vector3{-1, -1, -4}));
    // Expand adds to the total size, so each face moves by half the amount: min x goes from -1 to
    // -2 and max x from 2 to 3.
    b.Expand(2);
    EXPECT_EQ(b.min(), (Vector3{-2, -2, -5}));
    EXPECT_EQ(b.max(), (Vector3{3, 4, 2}));
}

TEST(GeometryTest, BoundsClosestPointAndDistance) {
    const Bounds b = Bounds::FromMinMax({0, 0, 0}, {2, 2, 2});
    struct Case {
        Vector3 p, closest;
        float sqrDistance;
    };
    // Only axes on which the point lies outside add to the distance. For {3, 4, 5} the excess is
    // 1, 2 and 3, giving 1 + 4 + 9 = 14.
    const Case cases[] = {
        {{1, 1, 1}, {1, 1, 1}, 0},
        {{5, 1, 1}, {2, 1, 1}, 9},
        {{-1, -1, 1}, {0, 0, 1}, 2},
        {{3, 4, 5}, {2, 2, 2}, 1 + 4 + 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.ClosestPoint(c.p), c.closest);
        EXPECT_FLOAT_EQ(b.SqrDistance(c.p), c.sqrDistance);
    }
}

TEST(GeometryTest, BoundsIntersectRay) {
    const Bounds b = Bounds::FromMinMax({-1, -1, -1}, {1, 1, 1});
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        float distance;
    };
    // Distances are in world units along the unit direction: the diagonal ray goes from (-3, -3)
    // to (-1, -1), which is 2√2. A ray that starts inside hits at 0, and touching an edge counts
    // as a hit.
    const std::vector<Case> cases = {
        {"straight in", Ray({0, 0, -5}, Vector3::forward), true, 4},
        {"diagonal", Ray({-3, -3, 0}, {1, 1, 0}), true, 2.8284271f},
        {"from inside", Ray({0, 0, 0}, Vector3::up), true, 0},
        {"misses", Ray({0, 3, -5}, Vector3::forward), false, 0},
        {"box behind", Ray({0, 0, 5}, Vector3::forward), false, 0},
        {"parallel outside", Ray({2, 0, -5}, Vector3::forward), false, 0},
        {"grazes an edge", Ray({1, 1, -5}, Vector3::forward), true, 4},
    };
    for (const auto& c : cases) {
        float d = -1;
        EXPECT_EQ(b.IntersectRay(c.ray, d), c.hit) << c.name;
        // The distance is checked for hits only; this table sets no expectation for its value
        // after a miss.
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-5f) << c.name;
        }
    }
}

TEST(GeometryTest, RectEdgesAndContains) {
    const Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.xMin(), 10);
    EXPECT_EQ(r.xMax(), 40);
    EXPECT_EQ(r.yMax(), 60);
    EXPECT_EQ(r.center(), (Vector2{25, 40}));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
    EXPECT_TRUE(r.Contains({10, 20})) << "min edges are inside";
    // Half-open edges let neighbouring rectangles share a border without both claiming a point on
    // it.
    EXPECT_FALSE(r.Contains({40, 30})) << "max edges are outside";
    EXPECT_TRUE(r.Contains({39.9f, 59.9f}));
    EXPECT_FALSE(r.Contains({5, 30}));
    // This is the same area described from its opposite corner: 40-30 = 10 and 60-40 = 20.
    EXPECT_TRUE((Rect{40, 60, -30, -40}).Contains({25, 40})) << "negative size";
    EXPECT_TRUE(r.Overlaps({35, 55, 10, 10}));
    EXPECT_FALSE(r.Overlaps({40, 20, 10, 10})) << "sharing an edge is no overlap";
}

TEST(GeometryTest, PlaneDistanceAndRaycast) {
    // The normal is scaled to unit length, which makes this the plane y = 2 and keeps distances in
    // world units. They are signed, positive on the normal's side.
    const Plane ground = Plane::FromNormalAndPoint({0, 3, 0}, {0, 2, 0});
    EXPECT_EQ(ground.normal, Vector3::up);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 7, 1}), 5.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, -1, 1}), -3.0f);
    EXPECT_TRUE(ground.GetSide({0, 3, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({4, 9, -1}), (Vector3{4, 2, -1}));

    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, Vector3::down), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    // The normalised ray drops 1/√2 per unit travelled, so falling 8 takes 8√2.
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {1, -1, 0}), enter));
    EXPECT_NEAR(enter, 8.0f * 1.4142136f, 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, Vector3::right), enter)) << "parallel";
    // The two kinds of miss can be told apart: parallel writes 0, while a plane behind the origin
    // writes a negative distance.
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, Vector3::up), enter)) << "plane behind";
    EXPECT_LT(enter, 0.0f);

    // Point order decides which way the normal faces; swapping the last two points would flip it
    // and the sign of the distance.
    const Plane tilted = Plane::From3Points({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(Near(tilted.normal, Vector3::forward));  // Cross(right, up)
    EXPECT_FLOAT_EQ(tilted.GetDistanceToPoint({3, 3, 2}), 2.0f);
}

}  // namespace
