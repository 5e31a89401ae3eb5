// Gathering perch samples from meshes: which vertices count, triangle samples, world space, baking twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "flock/perch_cache.h"
#include "flock/vertex_gatherer.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_world.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// A unit quad in the local xz plane (corners 0..3), two triangles sharing the 0-2 diagonal,
// every vertex with the given normal.
engine::Mesh* Quad(const Vector3& normal) {
    // Created in the current world's assets, so a TestWorld must be alive before a quad is asked
    // for.
    auto* mesh = engine::World::current().assets().Create<engine::Mesh>("Quad");
    mesh->vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    mesh->normals.assign(4, normal);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

engine::GameObject* MeshObject(engine::Mesh* mesh, engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create("Mesh", parent);
    go->AddComponent<engine::MeshFilter>(mesh);
    go->AddComponent<engine::MeshRenderer>();
    return go;
}

// Compares within 1e-5, since centroids in thirds and transformed points carry rounding.
bool Has(const std::vector<Vector3>& list, const Vector3& p) {
    return std::any_of(list.begin(), list.end(), [&](const Vector3& q) { return Vector3::Approximately(p, q, 1e-5f); });
}

}  // namespace

TEST(VertexGatherer, AFloorGivesItsVerticesThenOneSampleForEveryTriangleCentreAndEdge) {
    testkit::TestWorld t;
    auto* floor = MeshObject(Quad(Vector3::up));
    VertexGatherer gatherer(floor);
    gatherer.Bake();
    // 4 vertices, 2 centroids, 5 edge midpoints (the shared diagonal once).
    ASSERT_EQ(gatherer.verts.size(), 11u);
    ASSERT_EQ(gatherer.norms.size(), 11u);
    EXPECT_EQ(gatherer.verts[0], (Vector3{0, 0, 0}));  // vertices first, in order
    EXPECT_EQ(gatherer.verts[3], (Vector3{1, 0, 0}));
    // x is (0 + 0 + 1) / 3 and z is (0 + 1 + 1) / 3.
    EXPECT_TRUE(Has(gatherer.verts, {1.0f / 3, 0, 2.0f / 3}));  // centroid of 0-1-2
    EXPECT_TRUE(Has(gatherer.verts, {0.5f, 0, 0.5f}));          // the shared diagonal's midpoint
}

TEST(VertexGatherer, AVerticalWallGivesNoVerticesButItsCentroidsAndMidpointsInWorldSpace) {
    testkit::TestWorld t;
    auto* parent = engine::GameObject::Create("Cliff");
    // The quarter turn about z lays the up normals on their side, so the four corners fail the
    // facing rule.
    parent->transform().SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 0, 90));  // quad stands up
    parent->transform().localScale = {2, 2, 2};
    MeshObject(Quad(Vector3::up), &parent->transform());
    VertexGatherer gatherer(parent);
    gatherer.Bake();
    // 2 centroids and 5 midpoints; the 4 corners are gone. Centroids and midpoints are taken even
    // though the surface does not face up.
    ASSERT_EQ(gatherer.verts.size(), 7u);
    for (size_t i = 0; i < gatherer.norms.size(); ++i)
        EXPECT_NEAR(Vector3::Dot(gatherer.norms[i], Vector3::up), 0, 1e-5f) << i;
    // World space: the parent's pose and scale apply, and normals keep the scale.
    const Vector3 centroid = parent->transform().TransformPoint({1.0f / 3, 0, 2.0f / 3});
    EXPECT_TRUE(Has(gatherer.verts, centroid));
    // The unit normal comes out with length 2 under the scale of 2, so a user of norms that needs
    // unit length must normalise.
    EXPECT_NEAR(gatherer.norms[0].magnitude(), 2, 1e-4f);
    EXPECT_FALSE(Has(gatherer.verts, parent->transform().TransformPoint({0, 0, 0})));
}

// A normal given to all four corners, and whether those corners should be gathered as samples.
struct NormalCase {
    Vector3 normal;
    bool counted;
};

class VertexNormals : public ::testing::TestWithParam<NormalCase> {};

TEST_P(VertexNormals, AVertexCountsWhenItsSurfaceFacesUpEnough) {
    const auto c = GetParam();
    testkit::TestWorld t;
    VertexGatherer gatherer(MeshObject(Quad(c.normal)));
    gatherer.Bake();
    // 11 with the 4 corners, 7 with just the centroids and midpoints.
    EXPECT_EQ(gatherer.verts.size(), c.counted ? 11u : 7u);
}

// An upward part of 0.5, which is 60° from up for a unit normal, still counts; 0.49 falls just
// short. The downward normal is refused, so the sign matters and not just the steepness.
INSTANTIATE_TEST_SUITE_P(VertexGatherer, VertexNormals,
                         ::testing::Values(NormalCase{{0, 1, 0}, true}, NormalCase{{0, 0.5f, 0.8660254f}, true},
                                           NormalCase{{0, 0.49f, 0.8717f}, false}, NormalCase{{0, -1, 0}, false}));

TEST(VertexGatherer, ASharedMidpointKeepsTheNormalOfTheFirstTriangle) {
    testkit::TestWorld t;
    auto* mesh = Quad(Vector3::up);
    mesh->normals = {{0, 1, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 0}};  // corner 2 leans
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});  // the second triangle walks the diagonal backwards
    VertexGatherer gatherer(MeshObject(mesh));
    gatherer.Bake();
    // 0.5 is exact in a float, so a plain find works here. verts and norms are parallel, so the
    // index found in one reads the other.
    const auto it = std::find(gatherer.verts.begin(), gatherer.verts.end(), Vector3{0.5f, 0, 0.5f});
    ASSERT_NE(it, gatherer.verts.end());
    EXPECT_EQ(gatherer.norms[it - gatherer.verts.begin()], (Vector3{0.5f, 1, 0}));  // (N0 + N2) / 2
    EXPECT_EQ(std::count(gatherer.verts.begin(), gatherer.verts.end(), Vector3{0.5f, 0, 0.5f}), 1);
}

TEST(VertexGatherer, BakingTwiceAddsNothing) {
    testkit::TestWorld t;
    VertexGatherer gatherer(MeshObject(Quad(Vector3::up)));
    gatherer.Bake();
    const auto verts = gatherer.verts;
    gatherer.Bake();
    EXPECT_EQ(gatherer.verts, verts);
    EXPECT_EQ(gatherer.norms.size(), verts.size());
}

TEST(VertexGatherer, OnlyActiveMeshesBelowTheRootAreGathered) {
    testkit::TestWorld t;
    auto* root = MeshObject(Quad(Vector3::up));
    auto* hidden = MeshObject(Quad(Vector3::up), &root->transform());
    // Each mesh gets its own place, so a stray sample tells which object it came from.
    hidden->transform().localPosition = {5, 0, 0};
    hidden->SetActive(false);
    auto* shown = MeshObject(Quad(Vector3::up), &root->transform());
    shown->transform().localPosition = {0, 3, 0};
    MeshObject(Quad(Vector3::up))->transform().SetPosition({-9, 0, 0});  // not below the root
    VertexGatherer gatherer(root);
    gatherer.Bake();
    // Two quads of 11: the root's own mesh counts as well as the shown child's.
    EXPECT_EQ(gatherer.verts.size(), 22u);
    EXPECT_TRUE(Has(gatherer.verts, {0, 3, 0}));
    EXPECT_FALSE(Has(gatherer.verts, {5, 0, 0}));
    EXPECT_FALSE(Has(gatherer.verts, {-9, 0, 0}));
}

TEST(VertexGatherer, GatheredSamplesMakeACacheThatFindsThem) {
    testkit::TestWorld t;
    auto* floor = MeshObject(Quad(Vector3::up));
    // Moved before the bake, because the samples are stored as world positions.
    floor->transform().SetPosition({0, 4, 0});
    VertexGatherer gatherer(floor);
    gatherer.Bake();
    auto cache = PerchCache::FromSamples(gatherer.verts, gatherer.norms);
    // The floor is 6 below the query at every sample, so x and z decide: corner 2 at {1, 4, 1} is
    // off by 0.1 and 0.05, closer than the edge midpoints.
    const auto perch = cache->GetClosest({0.9f, 10, 0.95f});
    EXPECT_TRUE(perch.isValid);
    EXPECT_EQ(perch.position(), (Vector3{1, 4, 1}));
    EXPECT_EQ(perch.normal(), Vector3::up);
}
