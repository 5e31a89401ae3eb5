/*
 * Checks that meshes asked for by name through MeshHolder components are shared, filled by the
 * caller's function when no one holds them yet, and emptied once the last holding object is
 * destroyed. The tests step one frame after Destroy before looking, and go on using the same Mesh
 * pointer, because the asset outlives its contents.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/held_meshes.h"
#include "platform/render/mesh.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A triangle, counting how often it was made.
struct Triangle {
    int fills = 0;
    void operator()(Mesh& m) {
        ++fills;
        m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        m.SetTriangles({0, 1, 2});
    }
};

TEST(MeshHolder, AMeshIsFilledOnceKeptWhileHeldEmptiedWhenTheLastHolderGoesAndRefilledLater) {
    testkit::TestWorld t;
    Triangle triangle;
    // Captures triangle by reference, so that fills adds up over every Hold; a Triangle passed by
    // value would count in a copy.
    auto fill = [&](Mesh& m) { triangle(m); };
    auto* a = GameObject::Create("level A")->AddComponent<MeshHolder>();
    auto* b = GameObject::Create("level B")->AddComponent<MeshHolder>();
    Mesh* mesh = a->Hold("Tube/0", fill);
    EXPECT_EQ(b->Hold("Tube/0", fill), mesh) << "one asset per name";
    EXPECT_EQ(t.world().assets().Find<Mesh>("Tube/0"), mesh);
    EXPECT_EQ(triangle.fills, 1) << "a held mesh is not made again";
    EXPECT_EQ(MeshHolders(*mesh), 2);

    Destroy(&a->gameObject());
    t.Frames(1);
    EXPECT_EQ(mesh->vertexCount(), 3) << "still held by B";

    Destroy(&b->gameObject());
    t.Frames(1);
    EXPECT_EQ(MeshHolders(*mesh), 0);
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(mesh->vertices.capacity(), 0u);
    EXPECT_EQ(mesh->GetTriangles(0).capacity(), 0u);

    // Read after the emptying, so that only the refill can raise the version above it.
    const uint64_t emptied = mesh->version();
    auto* again = GameObject::Create("level A again")->AddComponent<MeshHolder>();
    EXPECT_EQ(again->Hold("Tube/0", fill), mesh);
    EXPECT_EQ(triangle.fills, 2);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_GT(mesh->version(), emptied) << "the renderer uploads it again";
}

TEST(MeshHolder, AHolderThatNeverWokeStillLetsGo) {
    testkit::TestWorld t;
    auto* inactive = GameObject::Create("never shown");
    // Switched off before the holder is added, so that the component never wakes.
    inactive->SetActive(false);
    auto* holder = inactive->AddComponent<MeshHolder>();
    Mesh* mesh = holder->Hold("Tube/1", Triangle{});
    Destroy(inactive);
    t.Frames(1);
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(MeshHolders(*mesh), 0);
}

}  // namespace
