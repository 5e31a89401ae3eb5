/*
 * Checks mesh colliders through rays, closest points and overlaps, mostly on a unit cube built by
 * hand. Winding decides which side of a triangle a ray can hit, so the cube's index order matters
 * to the ray tests. The last two tests change the mesh on a live collider and check what the
 * queries then see.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// A unit cube's six faces, wound clockwise seen from outside (front faces point out).
std::shared_ptr<CollisionMesh> Cube() {
    std::vector<Vector3> v;
    // The bits of i choose the signs of x, y and z, so corner 3 is {0.5, 0.5, -0.5}.
    for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // Each quad as seen from outside: a, b, c, d clockwise.
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}};
    std::vector<int> idx;
    // Splits a quad along its a-c diagonal and keeps the winding: 0, 2, 3, 1 becomes the triangles
    // 0, 2, 3 and 0, 3, 1.
    for (auto& q : quads) idx.insert(idx.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    return std::make_shared<CollisionMesh>(v, idx);
}

TEST(MeshCollider, RaysHitTheOutsideOfEachFace) {
    testkit::TestWorld t;
    auto* mesh = Place<MeshCollider>("mesh", {10, 0, 0}, Cube());
    // At scale 2 the faces lie 1 from the centre, so a ray starting 5 out travels 4.
    mesh->transform().localScale = {2, 2, 2};
    const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : axes) {
        RaycastHit hit;
        // The sideways shift keeps the ray off the diagonal shared by a face's two triangles. Its
        // part along n is taken out again, so the start stays exactly 5 from the centre.
        const Vector3 origin = Vector3{10, 0, 0} + n * 5 + Vector3{0.1f, 0.2f, 0.3f} - n * Vector3::Dot(n, {0.1f, 0.2f, 0.3f});
        ASSERT_TRUE(Physics::Raycast(origin, -n, hit)) << n.x << n.y << n.z;
        ExpectNear(hit.normal, n);
        EXPECT_NEAR(hit.distance, 4, 1e-4f);
        EXPECT_GE(hit.triangleIndex, 0);
    }
}

TEST(MeshCollider, InsideIsSeenOnlyWithBackfaces) {
    testkit::TestWorld t;
    Place<MeshCollider>("mesh", {0, 0, 0}, Cube());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    Physics::queriesHitBackfaces = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 0.5f, 1e-5f);
    // The face's outward normal is +x, but a hit from behind reports the normal turned towards the
    // ray.
    ExpectNear(hit.normal, {-1, 0, 0});
}

TEST(MeshCollider, ClosestPointAndOverlapUseTheSurface) {
    testkit::TestWorld t;
    auto* mesh = Place<MeshCollider>("mesh", {0, 0, 0}, Cube());
    mesh->transform().localRotation = Quaternion::Euler(0, 45, 0);
    ExpectNear(mesh->ClosestPoint({0, 3, 0}), {0, 0.5f, 0});
    ExpectNear(mesh->ClosestPoint({5, 0, 0}), {0.70711f, 0, 0}, 1e-4f);  // a vertical edge after the turn
    // The top face is at 0.5. This sphere reaches down to 0.4 and touches it; the next one stops
    // at 0.6.
    EXPECT_EQ(Physics::OverlapSphere({0, 0.9f, 0}, 0.5f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 1.1f, 0}, 0.5f).empty());
}

TEST(MeshCollider, BadIndicesAreDroppedWithAnError) {
    testkit::TestWorld t;
    auto* mesh = Place<MeshCollider>("mesh", {0, 0, 0});
    // With three vertices, index 7 is out of range. Only the second triangle goes, and the first
    // must still stop a ray.
    mesh->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2, 0, 1, 7});
    EXPECT_EQ(mesh->sharedMesh->triangleCount(), 1);
    EXPECT_TRUE(t.log().Contains("dropped 1 triangles"));
    EXPECT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, {0, -1, 0}));
}

TEST(MeshCollider, ReplacingTheMeshIsPickedUp) {
    testkit::TestWorld t;
    auto* mesh = Place<MeshCollider>("mesh", {0, 0, 0}, Cube());
    // This query makes physics use the cube before it is replaced, so a stale copy would show
    // below.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    mesh->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});  // the old mesh may be freed now
    t.Frames(1);
    // The cube would have stopped a ray at x = -0.2, but the triangle covers only x and z from 0
    // up, with x + z at most 1.
    EXPECT_FALSE(Physics::Raycast({-0.2f, 5, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::Raycast({0.2f, 5, 0.2f}, {0, -1, 0}));
}

}  // namespace
}  // namespace physics_test
