/*
 * Covers mesh data from its raw arrays up to the render system: computed normals and bounds,
 * refused triangle lists, freed memory, primitive meshes, renderer bounds in the world, private
 * mesh copies, and the lists of live renderers and lights. The arrays are public and written
 * directly, so normals and bounds are brought up to date by explicit Recalculate calls. Vertices
 * have to be in place before SetTriangles, which refuses an index that has no vertex.
 */
#include <gtest/gtest.h>

#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/render_system.h"
#include "support/test_world.h"

using namespace engine;

namespace {

TEST(Mesh, RecalculateNormalsFacesTheClockwiseSide) {
    testkit::TestWorld t;
    Mesh m;
    // Clockwise seen from -z (bottom-left, top-left, top-right): the front faces -z.
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    // Both triangles keep the clockwise order. For the first, the edges from vertex 0 give (0, 1,
    // 0) × (1, 1, 0) = (0, 0, -1), the expected normal.
    m.SetTriangles({0, 1, 2, 0, 2, 3});
    m.RecalculateNormals();
    ASSERT_EQ(m.normals.size(), 4u);
    for (const Vector3& n : m.normals) EXPECT_TRUE(Vector3::Approximately(n, {0, 0, -1})) << n.z;
}

TEST(Mesh, SharedVertexNormalsWeighTrianglesByArea) {
    testkit::TestWorld t;
    Mesh m;
    // A big floor triangle and a small wall triangle share vertex 0.
    m.vertices = {{0, 0, 0}, {0, 0, 4}, {4, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    m.SetTriangles({0, 1, 2, 0, 3, 4});
    m.RecalculateNormals();
    // Floor: twice its area 16 along +y; wall: twice its area 1 along +x.
    EXPECT_TRUE(Vector3::Approximately(m.normals[0], Vector3{1, 16, 0}.normalized()));
    // Vertex 1 belongs to the floor triangle alone, so the wall must not tilt its normal.
    EXPECT_TRUE(Vector3::Approximately(m.normals[1], {0, 1, 0}));
}

TEST(Mesh, BoundsAndRefusedTriangleLists) {
    testkit::TestWorld t;
    Mesh m;
    m.name = "Rock";
    m.vertices = {{-1, 0, 2}, {3, 5, -2}, {0, 1, 0}};
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds().min(), (Vector3{-1, 0, -2}));
    EXPECT_EQ(m.bounds().max(), (Vector3{3, 5, 2}));

    m.SetTriangles({0, 1, 2});
    // A refused list leaves the earlier one in place and logs one error that carries the mesh's
    // name, hence the count of 2 below.
    m.SetTriangles({0, 1});       // not triples
    m.SetTriangles({0, 1, 3});    // no vertex 3
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(t.log().CountLevel(LogLevel::Error), 2);
    EXPECT_TRUE(t.log().Contains("Rock"));

    // Writing to submesh 1 adds it; triangles() then joins the submeshes in order, while
    // GetTriangles reads a single one and gives an empty list for an index past the end.
    m.SetTriangles({2, 1, 0}, 1);
    EXPECT_EQ(m.subMeshCount(), 2);
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 0}));
    EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(m.GetTriangles(5).empty());
}

TEST(Mesh, ClearGivesTheMemoryBack) {
    Mesh m;
    m.vertices.assign(1000, {1, 2, 3});
    m.normals.assign(1000, {0, 1, 0});
    m.colors.assign(1000, Color::white);
    m.uv.assign(1000, {0, 0});
    m.SetSubMeshCount(2);
    // 999 zeros pass the checks: the count is a multiple of three and vertex 0 exists. The
    // triangles have no area, which does not matter for a test of memory.
    m.SetTriangles(std::vector<int>(999, 0), 0);
    m.SetTriangles(std::vector<int>(999, 0), 1);
    const uint64_t version = m.version();
    m.Clear();
    // A mesh emptied for good (a landscape no scene shows any more) must not keep its arrays.
    EXPECT_EQ(m.vertices.capacity() + m.normals.capacity() + m.colors.capacity() + m.uv.capacity(), 0u);
    // Clear also drops the second submesh and leaves one empty one. This is an ASSERT because the
    // next line reads that submesh.
    ASSERT_EQ(m.subMeshCount(), 1);
    EXPECT_EQ(m.GetTriangles(0).capacity(), 0u);
    EXPECT_GT(m.version(), version);
}

TEST(Mesh, PrimitivesAreClosedAndFaceOutwards) {
    testkit::TestWorld t;
    for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere}) {
        Mesh* m = PrimitiveMesh(type);
        EXPECT_EQ(m, PrimitiveMesh(type));  // one shared mesh per World
        EXPECT_NEAR(m->bounds().size().x, 1.0f, 1e-5f);
        const auto tris = m->triangles();
        ASSERT_FALSE(tris.empty());
        for (size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 a = m->vertices[tris[i]], b = m->vertices[tris[i + 1]], c = m->vertices[tris[i + 2]];
            const Vector3 faceNormal = Vector3::Cross(b - a, c - a);
            if (faceNormal.sqrMagnitude() < 1e-12f) continue;  // the sphere's pole slivers
            // The shapes are convex and centred on the origin, so the triangle's centroid serves
            // as the outward direction; a negative dot product means a triangle wound the wrong
            // way.
            EXPECT_GT(Vector3::Dot(faceNormal, (a + b + c) / 3.0f), 0.0f) << "triangle " << i / 3;
        }
    }
    EXPECT_TRUE(Vector3::Approximately(PrimitiveMesh(PrimitiveType::Plane)->normals[0], Vector3::up));
}

TEST(Renderer, WorldBoundsFollowTheTransform) {
    testkit::TestWorld t;
    auto* go = CreatePrimitive(PrimitiveType::Cube, "Crate");
    auto* r = go->GetComponent<MeshRenderer>();
    go->transform().localPosition = {10, 0, 0};
    go->transform().localScale = {2, 1, 1};
    go->transform().localRotation = Quaternion::Euler(0, 90, 0);  // the long side now runs along z
    const Bounds b = r->bounds();
    EXPECT_TRUE(Vector3::Approximately(b.center, {10, 0, 0}, 1e-4f));
    // Scaling makes the half-size (1, 0.5, 0.5), and the quarter turn about y swaps x and z,
    // giving (0.5, 0.5, 1).
    EXPECT_TRUE(Vector3::Approximately(b.extents, {0.5f, 0.5f, 1.0f}, 1e-4f));
    EXPECT_EQ(r->localBounds(), PrimitiveMesh(PrimitiveType::Cube)->bounds());
}

TEST(MeshFilter, OwnMeshIsACopyThatLeavesTheSharedOneAlone) {
    testkit::TestWorld t;
    auto* a = CreatePrimitive(PrimitiveType::Quad)->GetComponent<MeshFilter>();
    auto* b = CreatePrimitive(PrimitiveType::Quad)->GetComponent<MeshFilter>();
    // The first call to mesh() makes the copy and later calls return that same one, as the last
    // check shows.
    Mesh* own = a->mesh();
    EXPECT_NE(own, b->sharedMesh);
    own->vertices[0] = {9, 9, 9};
    EXPECT_NE(b->sharedMesh->vertices[0], (Vector3{9, 9, 9}));
    EXPECT_EQ(a->mesh(), own);
}

TEST(RenderSystem, ListsLiveRenderersAndLights) {
    testkit::TestWorld t;
    auto& rs = RenderSystem::Get();
    auto* r = CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    auto* light = t.Make<Light>("Sun");
    light->type = LightType::Directional;
    EXPECT_EQ(rs.renderers(), std::vector<Renderer*>{r});
    EXPECT_EQ(rs.lights(), std::vector<Light*>{light});
    r->SetEnabled(false);
    EXPECT_TRUE(rs.renderers().empty());
    r->SetEnabled(true);
    r->gameObject().SetActive(false);
    EXPECT_TRUE(rs.renderers().empty());
    // Made active again first, so that the empty list at the end comes from the destruction and
    // not from the inactive object.
    r->gameObject().SetActive(true);
    Destroy(&r->gameObject());
    Destroy(&light->gameObject());
    t.Frames(1);
    EXPECT_TRUE(rs.renderers().empty());
    EXPECT_TRUE(rs.lights().empty());
}

}  // namespace
