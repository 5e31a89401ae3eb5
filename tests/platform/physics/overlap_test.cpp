/*
 * Tests shape overlap against answers found by other means. Random boxes and triangles are checked
 * with a separating-axis test written here, capsules against boxes by sampling the capsule's
 * segment, and simple pairs by cases worked out by hand. The last two tests go through colliders
 * in a world instead, covering query filters, closest points and bounds. The random tests fix
 * their own seeds and skip near-touching cases, where rounding could tip the answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "physics_fixture.h"
#include "platform/math/random.h"
#include "platform/physics/convex.h"
#include "platform/physics/primitives.h"
#include "platform/physics/world_shape.h"

namespace physics_test {
namespace {

// Separating-axis oracle for two convex polytopes given by their corners, face normals and edge directions.
struct Polytope {
    // Normals and edges are used only as directions: their sign and length don't matter, as
    // Separation normalises each axis and compares both ways round.
    std::vector<Vector3> corners, normals, edges;
};

// Here e holds half extents. Opposite faces share an axis, and edges run along the same three
// axes, so three directions serve as both normals and edges.
Polytope BoxPolytope(const Vector3& c, const Quaternion& r, const Vector3& e) {
    Polytope p;
    const Vector3 axes[3] = {r * Vector3::right, r * Vector3::up, r * Vector3::forward};
    for (int i = 0; i < 8; ++i)
        p.corners.push_back(c + axes[0] * (i & 1 ? e.x : -e.x) + axes[1] * (i & 2 ? e.y : -e.y) + axes[2] * (i & 4 ? e.z : -e.z));
    p.normals.assign(axes, axes + 3);
    p.edges.assign(axes, axes + 3);
    return p;
}

Polytope TrianglePolytope(const Vector3& a, const Vector3& b, const Vector3& c) {
    // A triangle with its corners in a line has a zero normal, which Separation skips.
    return {{a, b, c}, {Vector3::Cross(b - a, c - a)}, {b - a, c - b, a - c}};
}

// Signed distance along the best separating axis: positive when apart, minus the overlap depth when not.
float Separation(const Polytope& p, const Polytope& q) {
    // Two convex polytopes are apart exactly when some face normal, or some cross product of an
    // edge from each, separates them. Two boxes give 3 + 3 + 9 = 15 axes; a box and a triangle
    // give 3 + 1 + 9 = 13.
    std::vector<Vector3> axes = p.normals;
    axes.insert(axes.end(), q.normals.begin(), q.normals.end());
    for (auto& e1 : p.edges)
        for (auto& e2 : q.edges) axes.push_back(Vector3::Cross(e1, e2));
    float separation = -INFINITY;
    for (Vector3 axis : axes) {
        // Parallel edges have a cross product near zero, which has no usable direction and would
        // spoil the result once normalised.
        if (axis.sqrMagnitude() < 1e-10f) continue;
        axis = axis.normalized();
        float pl = INFINITY, ph = -INFINITY, ql = INFINITY, qh = -INFINITY;
        for (auto& v : p.corners) pl = std::fmin(pl, Vector3::Dot(v, axis)), ph = std::fmax(ph, Vector3::Dot(v, axis));
        for (auto& v : q.corners) ql = std::fmin(ql, Vector3::Dot(v, axis)), qh = std::fmax(qh, Vector3::Dot(v, axis));
        // At most one of the two gaps can be positive. With p spanning 0 to 2 and q spanning 3 to
        // 5, they are 1 and -5, giving 1; if q starts at 1 instead, the result is -1. Keeping the
        // largest over all axes means that one separating axis is enough.
        separation = std::fmax(separation, std::fmax(ql - ph, pl - qh));
    }
    return separation;
}

// Picks each coordinate on its own, so the points fill a cube, not a ball.
Vector3 RandomPoint(float range) {
    return {Random::Range(-range, range), Random::Range(-range, range), Random::Range(-range, range)};
}

TEST(Overlap, BoxPairsAgreeWithTheSeparatingAxisTest) {
    Random::InitState(3);
    int overlapping = 0, tested = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vector3 ea{Random::Range(0.1f, 1.5f), Random::Range(0.1f, 1.5f), Random::Range(0.1f, 1.5f)};
        const Vector3 eb{Random::Range(0.1f, 1.5f), Random::Range(0.1f, 1.5f), Random::Range(0.1f, 1.5f)};
        const Vector3 ca = RandomPoint(2), cb = RandomPoint(2);
        const Quaternion ra = Random::rotation(), rb = Random::rotation();
        const Polytope pa = BoxPolytope(ca, ra, ea), pb = BoxPolytope(cb, rb, eb);
        const float separation = Separation(pa, pb);
        if (std::fabs(separation) < 1e-3f) continue;  // grazing: float noise may go either way
        const bool expected = separation < 0;
        ++tested;
        overlapping += expected;
        EXPECT_EQ(ShapesOverlap(WorldShape::Box(ca, ra, ea), WorldShape::Box(cb, rb, eb)), expected) << "case " << i;
    }
    // Makes sure the random cases aren't lopsided: overlaps must make up more than a fifth and
    // less than four fifths of those tested, so both answers are really exercised.
    EXPECT_GT(overlapping, tested / 5);
    EXPECT_LT(overlapping, tested * 4 / 5);
}

TEST(Overlap, TrianglesAgainstBoxesAgreeWithTheSeparatingAxisTest) {
    // A box body touching a mesh or terrain triangle goes through the same convex test.
    Random::InitState(4);
    int tested = 0, overlapping = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vector3 e{Random::Range(0.2f, 1.0f), Random::Range(0.2f, 1.0f), Random::Range(0.2f, 1.0f)};
        const Vector3 c = RandomPoint(1.5f);
        const Quaternion r = Random::rotation();
        const Vector3 a = RandomPoint(2), b = RandomPoint(2), d = RandomPoint(2);
        const Polytope box = BoxPolytope(c, r, e), tri = TrianglePolytope(a, b, d);
        const float separation = Separation(box, tri);
        if (std::fabs(separation) < 1e-3f) continue;
        const bool expected = separation < 0;
        ++tested;
        overlapping += expected;
        // Convex::Box takes its axes already turned and scaled by the half extents, while
        // BoxPolytope takes the rotation and extents apart. Both must describe the same box.
        const Vector3 axes[3] = {r * Vector3{e.x, 0, 0}, r * Vector3{0, e.y, 0}, r * Vector3{0, 0, e.z}};
        EXPECT_EQ(phys::ConvexOverlap(phys::Convex::Box(c, axes), phys::Convex::Triangle(a, b, d)), expected) << "case " << i;
    }
    EXPECT_GT(overlapping, tested / 5);
    EXPECT_LT(overlapping, tested * 4 / 5);
}

TEST(Overlap, RoundedShapesAgreeWithTheirDistances) {
    // Capsule against box has no closed form here; GJK must agree with the segment's sampled
    // distance to the box. Sphere/capsule pairs are checked the same way through their closed forms.
    Random::InitState(5);
    int tested = 0, overlapping = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 e{Random::Range(0.2f, 1.2f), Random::Range(0.2f, 1.2f), Random::Range(0.2f, 1.2f)};
        const Quaternion r = Random::rotation();
        const Vector3 a = RandomPoint(2.5f), b = RandomPoint(2.5f);
        const float radius = Random::Range(0.05f, 0.8f);
        float nearest = INFINITY;
        // The segment is at most about 8.66 long, so 2000 steps are at most 0.0044 apart and the
        // true nearest point lies within 0.0022 of a sample. The sampled distance can be too large
        // by no more than that, which the 0.005 band skipped below covers.
        for (int k = 0; k <= 2000; ++k) {
            const Vector3 p = Vector3::LerpUnclamped(a, b, k / 2000.0f);
            nearest = std::fmin(nearest, (phys::ClosestPointOnBox(p, {0, 0, 0}, r, e) - p).magnitude());
        }
        if (std::fabs(nearest - radius) < 5e-3f) continue;
        ++tested;
        // A capsule is its segment thickened by the radius, so it meets the box when the segment
        // comes closer than that.
        overlapping += nearest < radius;
        EXPECT_EQ(ShapesOverlap(WorldShape::Capsule(a, b, radius), WorldShape::Box({0, 0, 0}, r, e)), nearest < radius)
            << "case " << i;
    }
    EXPECT_GT(overlapping, tested / 5);
    EXPECT_LT(overlapping, tested * 4 / 5);
}

// The cases sit close to the limit on either side. At the box corner, the sphere at 1.6 is 0.6 x
// sqrt(2) = 0.849 away, beyond its radius of 0.8, while at 1.5 it is 0.707 away and touches. The
// crossed capsules are 0.5 apart and the parallel ones 0.7, against radii that add up to 0.6.
TEST(Overlap, ClosedFormPairs) {
    struct Case {
        const char* name;
        WorldShape a, b;
        bool overlap;
    } cases[] = {
        {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2.1f, 0, 0}, 1), false},
        {"spheres touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({1.9f, 0, 0}, 1), true},
        {"sphere past a box corner", WorldShape::Sphere({1.6f, 1.6f, 0}, 0.8f), WorldShape::Box({0, 0, 0}, Quaternion::identity, {1, 1, 1}), false},
        {"sphere at a box corner", WorldShape::Sphere({1.5f, 1.5f, 0}, 0.8f), WorldShape::Box({0, 0, 0}, Quaternion::identity, {1, 1, 1}), true},
        {"sphere deep in a box", WorldShape::Sphere({0.1f, 0, 0}, 0.1f), WorldShape::Box({0, 0, 0}, Quaternion::identity, {5, 5, 5}), true},
        {"sphere beside a capsule", WorldShape::Sphere({0, 1, 1.4f}, 0.5f), WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 1), true},
        {"sphere beyond a capsule cap", WorldShape::Sphere({0, 3.6f, 0}, 0.5f), WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 1), false},
        {"crossed capsules", WorldShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.3f), WorldShape::Capsule({0, 0.5f, -2}, {0, 0.5f, 2}, 0.3f), true},
        {"parallel capsules apart", WorldShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.3f), WorldShape::Capsule({-2, 0.7f, 0}, {2, 0.7f, 0}, 0.3f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap) << c.name;
        // The answer must not depend on which shape comes first, even where the pair is of mixed
        // kinds.
        EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(OverlapSphere, FindsTheCollidersItTouchesWithFilters) {
    testkit::TestWorld t;
    auto* box = Place<BoxCollider>("box", {0, 0, 0}, Vector3{2, 2, 2});
    box->transform().localRotation = Quaternion::Euler(0, 45, 0);
    auto* trigger = Place<SphereCollider>("trigger", {0, 0, 4}, 1.0f);
    trigger->isTrigger = true;
    auto* bird = Place<CapsuleCollider>("bird", {4, 0, 0}, 0.5f, 2.0f, 1);
    bird->gameObject().layer = 9;
    bird->gameObject().AddComponent<Rigidbody>();

    // Sorts the names so that the checks don't depend on the order in which the query returns
    // colliders.
    auto names = [](std::vector<Collider*> found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject().name);
        std::sort(out.begin(), out.end());
        return out;
    };
    // The turned box reaches sqrt(2) along x: a sphere at 1.9 with radius 0.6 touches it.
    EXPECT_EQ(names(Physics::OverlapSphere({1.9f, 0, 0}, 0.6f)), std::vector<std::string>{"box"});
    // From this centre the bird's surface is 2.5 - 0.5 = 2.0 away, the box's about 2.18 and the
    // trigger's about 3.2 - 1 = 2.2, so a radius of 2.4 reaches all three. The next two queries
    // keep the sphere and change only the filters.
    EXPECT_EQ(names(Physics::OverlapSphere({2.5f, 0, 2}, 2.4f)), (std::vector<std::string>{"bird", "box", "trigger"}));
    EXPECT_EQ(names(Physics::OverlapSphere({2.5f, 0, 2}, 2.4f, LayerBit(9))), std::vector<std::string>{"bird"});
    EXPECT_EQ(names(Physics::OverlapSphere({2.5f, 0, 2}, 2.4f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"bird", "box"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1).empty());
    // The small sphere lies wholly inside the box and touches no face, so the box has to count as
    // solid.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));
}

TEST(Collider, ClosestPointAndBoundsFollowThePose) {
    testkit::TestWorld t;
    auto* sphere = Place<SphereCollider>("sphere", {0, 5, 0}, 1.0f);
    ExpectNear(sphere->ClosestPoint({0, 10, 0}), {0, 6, 0});
    // A point inside the collider is its own closest point.
    ExpectNear(sphere->ClosestPoint({0.2f, 5, 0}), {0.2f, 5, 0});

    auto* box = Place<BoxCollider>("box", {0, 0, 0}, Vector3{2, 2, 2});
    box->transform().localRotation = Quaternion::Euler(0, 45, 0);
    ExpectNear(box->ClosestPoint({5, 0, 0}), {1.41421f, 0, 0});
    // Bounds stay aligned to the world axes, so the turn widens x and z to sqrt(2) and leaves y at
    // 1.
    ExpectNear(box->bounds().extents, {1.41421f, 1, 1.41421f});

    auto* capsule = Place<CapsuleCollider>("capsule", {10, 0, 0}, 0.5f, 3.0f, 0);
    capsule->transform().localScale = {2, 1, 1};
    ExpectNear(capsule->ClosestPoint({20, 0, 0}), {13, 0, 0});  // height 3 x scale 2: caps reach 3 out
    // This point is above the straight part of the capsule, so the answer lies directly below it
    // at the radius, which the x scale leaves at 0.5.
    ExpectNear(capsule->ClosestPoint({11, 4, 0}), {11, 0.5f, 0});
    ExpectNear(capsule->bounds().extents, {3, 0.5f, 0.5f});

    // No frame runs between this move and the check.
    capsule->transform().localPosition = {0, 0, 0};  // bounds and closest point read the current pose
    ExpectNear(capsule->bounds().center, {0, 0, 0});
}

}  // namespace
}  // namespace physics_test
