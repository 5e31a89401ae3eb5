// The course props: each builds a drawn object under its parent with the collider a game object
// needs, and the colliders sit where the meshes are.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/world/props.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "support/test_world.h"
#include "content/world/world_fixtures.h"

namespace {

using namespace content::world;
using engine::Vector3;

// A table of prop builders is run through shared checks on parenting, drawing and colliders, and
// then rays are cast at the built props. The Needs value of a row decides what collider is
// expected and whether the prop takes part in the ray test for solid ones. Each test opens a
// TestWorld before it builds anything, and physics transforms are synced after building or moving
// props and before the first ray.
enum class Needs { Trigger, Solid, Nothing };

// One row of the table. The name labels failures, and build accepts a null parent, which the solid
// collider test uses.
struct PropCase {
    const char* name;
    std::function<engine::GameObject*(engine::Transform*)> build;
    Needs collider;
};

// The lambdas fix the sizes and seeds. A new row is picked up by the first test, and by the ray
// test too if it is Solid.
const PropCase kProps[] = {
    {"ring", [](engine::Transform* p) { return BuildRing(p); }, Needs::Trigger},
    {"boulder", [](engine::Transform* p) { return BuildBoulder(p, 3, 4); }, Needs::Solid},
    {"log", [](engine::Transform* p) { return BuildLog(p, 6, 2); }, Needs::Solid},
    {"bush", [](engine::Transform* p) { return BuildBush(p, 2.5f, 3); }, Needs::Trigger},
    {"gate", [](engine::Transform* p) { return BuildCheckpointGate(p, 14, 11); }, Needs::Trigger},
    {"smoke", [](engine::Transform* p) { return BuildSmokePuff(p, 1); }, Needs::Nothing},
    {"cloud", [](engine::Transform* p) { return BuildCloud(p, 9); }, Needs::Nothing},
};

TEST(Props, EachBuildsADrawnObjectUnderItsParentWithTheColliderItNeeds) {
    testkit::TestWorld t;
    auto* parent = engine::GameObject::Create("Course");
    for (const PropCase& c : kProps) {
        SCOPED_TRACE(c.name);
        engine::GameObject* prop = c.build(&parent->transform());
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->transform().parent(), &parent->transform());
        auto* renderer = prop->GetComponentInChildren<engine::Renderer>();
        ASSERT_NE(renderer, nullptr);
        // A particle prop is judged by its live particles after a simulated second; the others are
        // judged by their mesh triangles.
        if (auto* ps = prop->GetComponent<engine::ParticleSystem>()) {
            t.Seconds(1);
            EXPECT_GT(ps->particleCount(), 0) << "the smoke billows at once";
        } else {
            EXPECT_GT(worldtest::TriangleCount(*prop), 8);
            EXPECT_LE(worldtest::TriangleCount(*prop), 600) << "props are cheap enough to place by the dozen";
        }
        auto colliders = prop->GetComponentsInChildren<engine::Collider>();
        if (c.collider == Needs::Nothing) {
            EXPECT_TRUE(colliders.empty());
            continue;
        }
        // An assertion rather than an expectation, because the next line indexes the first
        // collider. Only Trigger and Solid get this far, so Solid means isTrigger must be false.
        ASSERT_EQ(colliders.size(), 1u);
        EXPECT_EQ(colliders[0]->isTrigger, c.collider == Needs::Trigger);
    }
}

// Rays from the side and from above at the prop's middle: the collider is met inside the mesh's
// box, on the near half (neither larger than the prop nor a dot inside it).
TEST(Props, SolidCollidersWrapTheirMeshes) {
    testkit::TestWorld t;
    for (const PropCase& c : kProps) {
        if (c.collider != Needs::Solid) continue;
        SCOPED_TRACE(c.name);
        engine::GameObject* prop = c.build(nullptr);
        // Brings the new collider's placement into the physics scene before the rays are cast.
        engine::Physics::SyncTransforms();
        const engine::Bounds mesh = prop->GetComponent<engine::MeshRenderer>()->bounds();
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast({mesh.center.x, mesh.center.y, -50}, Vector3::forward, hit, 100));
        EXPECT_GE(hit.point.z, mesh.min().z - 1e-3f);
        // With a half depth of 1.5 around z = 0, the hit must lie between -1.5 and -0.45. A
        // collider that is too large fails the check above, one that is too small fails this one.
        EXPECT_LT(hit.point.z, mesh.center.z - mesh.extents.z * 0.3f);
        ASSERT_TRUE(engine::Physics::Raycast({mesh.center.x, 50, mesh.center.z}, Vector3::down, hit, 100));
        EXPECT_LE(hit.point.y, mesh.max().y + 1e-3f);
        EXPECT_GT(hit.point.y, mesh.center.y + mesh.extents.y * 0.3f);
        engine::Destroy(prop);
        // The frame lets the destruction take effect, so this prop is not in the way when the next
        // one is built in the same place.
        t.Frames(1);
    }
}

TEST(Props, FlyingThroughARingOrGateMeetsItsTrigger) {
    testkit::TestWorld t;
    engine::GameObject* ring = BuildRing(nullptr);
    engine::GameObject* gate = BuildCheckpointGate(nullptr, 14, 11);
    // Half of the gate's height of 11, which puts the ray at y = 0 through the middle of the
    // opening.
    gate->transform().SetPosition({0, -5.5f, 40});  // the gate's opening around the same line
    engine::Physics::SyncTransforms();
    // Triggers have to be asked for explicitly. The ray runs from z = -20 to 80, past the ring at
    // 0 and the gate at 40, and the checks below expect the nearer hit first.
    const auto hits = engine::Physics::RaycastAll({0, 0, -20}, Vector3::forward, 100, engine::Physics::AllLayers,
                                                  engine::QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].collider->gameObject(), ring);
    EXPECT_EQ(&hits[1].collider->gameObject(), gate);
    // And past the rim the ring is not in the way.
    EXPECT_FALSE(engine::Physics::Raycast({0, 4.5f, -20}, Vector3::forward, 30, engine::Physics::AllLayers,
                                          engine::QueryTriggerInteraction::Collide));
}

}  // namespace
