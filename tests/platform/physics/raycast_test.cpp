/*
 * Exercises ray queries against spheres, boxes and capsules placed in a fresh test world. A table
 * of one-collider cases runs through a single parameterised test that compares point, normal and
 * distance with values worked out by hand. The tests after it cover what a query filters out
 * (layers, triggers, distance, disabled colliders), the order of its hits, and when a moved
 * collider is seen at its new place. The world must exist before any collider is placed, so each
 * test declares it first and the table holds build functions rather than ready objects.
 */
#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.h"
#include "platform/core/world.h"

namespace physics_test {
namespace {

// One row of the shape table. The expected point and normal are in world space, after the object's
// own and its parent's transforms are applied. The collider comes from a function because rows are
// built when the suite is registered, before a test has made its world.
struct ShapeCase {
    const char* name;
    std::function<void()> build;  // makes one collider
    Vector3 origin, direction;
    Vector3 point, normal;
    float distance;
};

// Test names carry the case name; print it instead of the bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class RaycastShapes : public ::testing::TestWithParam<ShapeCase> {};

// Builds the row's collider, casts once with a limit of 100 and compares the whole hit. The name
// check at the end shows that the hit leads back to the object carrying the collider, which
// matters for the row where that object has a parent.
TEST_P(RaycastShapes, ReportsPointNormalAndDistance) {
    testkit::TestWorld t;
    const ShapeCase& c = GetParam();
    c.build();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 100));
    ExpectNear(hit.point, c.point);
    ExpectNear(hit.normal, c.normal);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    ASSERT_NE(hit.collider.get(), nullptr);
    EXPECT_EQ(hit.transform()->gameObject().name, "target");
}

// Rows aim at a spot where a wrong transform would change the numbers. The last one passes a
// direction of length 7 towards a sphere whose surface starts at x = 4 and still expects distance
// 4, so distance is in world units and not in multiples of the direction.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShapes,
    ::testing::Values(
        ShapeCase{"SphereScaledByLargestAxis",
                  [] {
                      // A sphere stays a sphere under uneven scale and takes the largest axis:
                      // radius 1 * 2 = 2, so a ray from y = 10 stops at y = 2 after 8 units.
                      auto* s = Place<SphereCollider>("target", {0, 0, 0}, 1.0f);
                      s->transform().localScale = {1, 2, 0.5f};
                  },
                  {0, 10, 0}, {0, -1, 0}, {0, 2, 0}, {0, 1, 0}, 8},
        ShapeCase{"SphereOffCentre", [] { Place<SphereCollider>("target", {0, 0, 0}, 1.0f, Vector3{0, 0, 3}); },
                  {0, 0, -10}, {0, 0, 1}, {0, 0, 2}, {0, 0, -1}, 12},
        ShapeCase{"BoxTurnedWithItsObject",
                  [] {
                      // Half sizes are 1, 0.5 and 2. After the quarter turn the 2 lies along x, so
                      // the ray from x = 10 travels 8; with the rotation ignored it would travel
                      // 9.
                      auto* b = Place<BoxCollider>("target", {0, 0, 0}, Vector3{2, 1, 4});
                      b->transform().localRotation = Quaternion::Euler(0, 90, 0);  // local z now lies along world x
                  },
                  {10, 0, 0}, {-1, 0, 0}, {2, 0, 0}, {1, 0, 0}, 8},
        ShapeCase{"BoxScaledPerAxis",
                  [] {
                      // Half height 0.5 times scale 2 puts the top at y = 1, 4 below the ray's
                      // start. The ray is off centre so that the hit must keep its x and z.
                      auto* b = Place<BoxCollider>("target", {0, 0, 0}, Vector3{1, 1, 1});
                      b->transform().localScale = {1, 2, 1};
                  },
                  {0.3f, 5, 0.2f}, {0, -1, 0}, {0.3f, 1, 0.2f}, {0, 1, 0}, 4},
        ShapeCase{"BoxTiltedFace",
                  [] {
                      auto* b = Place<BoxCollider>("target", {0, 0, 0}, Vector3{2, 2, 2});
                      b->transform().localRotation = Quaternion::Euler(0, 0, 45);
                  },
                  // a roll of 45 turns the right face up to (0.707, 0.707): the ray meets it at x + y = sqrt(2)
                  {0.3f, 10, 0}, {0, -1, 0}, {0.3f, 1.11421f, 0}, {0.70711f, 0.70711f, 0}, 8.88579f},
        ShapeCase{"CapsuleCapAlongX", [] { Place<CapsuleCollider>("target", {0, 0, 0}, 0.5f, 4.0f, 0); },
                  {10, 0, 0}, {-1, 0, 0}, {2, 0, 0}, {1, 0, 0}, 8},
        ShapeCase{"CapsuleSideAlongX", [] { Place<CapsuleCollider>("target", {0, 0, 0}, 0.5f, 4.0f, 0); },
                  {1, 5, 0}, {0, -1, 0}, {1, 0.5f, 0}, {0, 1, 0}, 4.5f},
        ShapeCase{"CapsuleCapAlongZ", [] { Place<CapsuleCollider>("target", {0, 0, 0}, 0.5f, 3.0f, 2); },
                  {0, 0, -10}, {0, 0, 1}, {0, 0, -1.5f}, {0, 0, -1}, 8.5f},
        ShapeCase{"CapsuleOnAParentThatMoves",
                  [] {
                      // The collider sits at its object's local origin, so only the parent's
                      // offset lifts it. A height of 2 includes both caps: the top is at 3 + 1 =
                      // 4, and the ray from y = 10 travels 6.
                      auto* parent = GameObject::Create("parent");
                      parent->transform().localPosition = {0, 3, 0};
                      auto* child = GameObject::Create("target", &parent->transform());
                      child->AddComponent<CapsuleCollider>(0.5f, 2.0f, 1);
                  },
                  {0, 10, 0}, {0, -1, 0}, {0, 4, 0}, {0, 1, 0}, 6},
        ShapeCase{"UnnormalisedDirection", [] { Place<SphereCollider>("target", {5, 0, 0}, 1.0f); },
                  {0, 0, 0}, {7, 0, 0}, {4, 0, 0}, {-1, 0, 0}, 4}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Colliders are placed from far to near, so returning the first one created would fail. The near
// sphere's surface is at 3 - 1 = 2.
TEST(Raycast, ReturnsTheNearestOfSeveralStaticAndDynamic) {
    testkit::TestWorld t;
    Place<SphereCollider>("far", {9, 0, 0}, 1.0f);
    Place<BoxCollider>("middle", {6, 0, 0});
    auto* near = Place<SphereCollider>("near", {3, 0, 0}, 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), near);
    EXPECT_NEAR(hit.distance, 2, 1e-5f);

    // A moving body nearer still wins over the static ones.
    auto* body = Place<SphereCollider>("body", {1.5f, 0, 0}, 0.25f);
    // The body turns this collider from static to dynamic, so the query has to compare hits from
    // both kinds. Its surface at 1.5 - 0.25 = 1.25 beats the static one at 2.
    body->gameObject().AddComponent<Rigidbody>();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), body);
    EXPECT_EQ(hit.rigidbody(), body->attachedRigidbody());
    EXPECT_NEAR(hit.distance, 1.25f, 1e-5f);
}

// Along the ray come the ignored sphere, then the bird, then the wall. Each mask must therefore
// skip nearer colliders on other layers instead of stopping at them.
TEST(Raycast, LayerMaskPicksWhatCanBeHit) {
    testkit::TestWorld t;
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Birds"));
    auto* bird = Place<SphereCollider>("bird", {3, 0, 0}, 1.0f);
    bird->gameObject().layer = 8;
    auto* wall = Place<BoxCollider>("wall", {6, 0, 0});
    auto* ignored = Place<SphereCollider>("ignored", {1.5f, 0, 0}, 0.25f);
    ignored->gameObject().layer = 2;  // "Ignore Raycast"

    // The default mask gives the bird although the ignored sphere is nearer, so it leaves layer 2
    // out, while AllLayers includes it. The last row names a layer that no collider here is on and
    // expects a miss.
    struct {
        int mask;
        Collider* expected;
    } cases[] = {
        {Physics::DefaultRaycastLayers, bird},
        {LayerMask::GetMask({"Default"}), wall},
        {LayerMask::GetMask({"Birds"}), bird},
        {LayerMask::GetMask({"Birds", "Ignore Raycast"}), ignored},
        {Physics::AllLayers, ignored},
        {LayerMask::GetMask({"Water"}), nullptr},
    };
    for (auto& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, c.mask);
        EXPECT_EQ(found, c.expected != nullptr) << "mask " << c.mask;
        // On a miss the hit is not read; null stands for it and matches the null in the table.
        EXPECT_EQ(found ? hit.collider.get() : nullptr, c.expected) << "mask " << c.mask;
    }
}

// The trigger is in front of the solid, so which one comes back tells whether triggers were
// counted.
TEST(Raycast, TriggersFollowTheQueryTriggerInteraction) {
    testkit::TestWorld t;
    auto* trigger = Place<SphereCollider>("trigger", {3, 0, 0}, 1.0f);
    trigger->isTrigger = true;
    auto* solid = Place<SphereCollider>("solid", {6, 0, 0}, 1.0f);
    auto first = [](QueryTriggerInteraction q) {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, Physics::AllLayers, q) ? hit.collider.get() : nullptr;
    };
    EXPECT_EQ(first(QueryTriggerInteraction::Ignore), solid);
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), trigger);
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), trigger);
    // UseGlobal looks the flag up at query time, so the change shows in the next cast. An explicit
    // Collide overrides the flag.
    Physics::queriesHitTriggers = false;
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), solid);
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), trigger);
}

// The surface is at 10 - 1 = 9. The limit is inclusive: 9.0 hits and 8.99 does not, and a negative
// limit finds nothing.
TEST(Raycast, StopsAtMaxDistance) {
    testkit::TestWorld t;
    Place<SphereCollider>("s", {10, 0, 0}, 1.0f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 8.99f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 9.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, -1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f)) << "a zero direction hits nothing";
}

// The origin lies inside three solids at once, and none of them may report its far side. The first
// valid hit is the outer sphere's surface at 5 - 1 = 4.
TEST(Raycast, RayStartingInsideASolidPassesOutOfIt) {
    testkit::TestWorld t;
    auto* inner = Place<SphereCollider>("inner", {0, 0, 0}, 2.0f);
    auto* box = Place<BoxCollider>("box", {0, 0, 0}, Vector3{1, 1, 1});
    auto* capsule = Place<CapsuleCollider>("capsule", {0, 0, 0}, 1.0f, 3.0f, 1);
    auto* outer = Place<SphereCollider>("outer", {5, 0, 0}, 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), outer);
    EXPECT_NEAR(hit.distance, 4, 1e-5f);
    // Asks the colliders directly, from points off their centres. For the capsule, y = 1.2 is
    // above the straight part, which ends at 0.5, but still within the cap that reaches 1.5.
    EXPECT_FALSE(inner->Raycast(Ray({0.5f, 0, 0}, {1, 0, 0}), hit, 100));
    EXPECT_FALSE(box->Raycast(Ray({0.1f, 0, 0}, {1, 0, 0}), hit, 100));
    EXPECT_FALSE(capsule->Raycast(Ray({0, 1.2f, 0}, {0, 1, 0}), hit, 100));
}

// Removes the nearest collider in three ways, so that the next one along the ray shows through
// each time. Re-enabling the first two brings the nearest back.
TEST(Raycast, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    testkit::TestWorld t;
    auto* a = Place<SphereCollider>("a", {3, 0, 0}, 1.0f);
    auto* b = Place<SphereCollider>("b", {6, 0, 0}, 1.0f);
    auto* c = Place<SphereCollider>("c", {9, 0, 0}, 1.0f);
    auto first = [] {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit) ? hit.transform()->gameObject().name : std::string("none");
    };
    EXPECT_EQ(first(), "a");
    a->SetEnabled(false);
    EXPECT_EQ(first(), "b");
    b->gameObject().SetActive(false);
    EXPECT_EQ(first(), "c");
    Destroy(&c->gameObject());
    // The destroyed object is checked after a frame has passed, whereas disabling and deactivating
    // are checked at once.
    t.Frames(1);
    EXPECT_EQ(first(), "none");
    a->SetEnabled(true);
    b->gameObject().SetActive(true);
    EXPECT_EQ(first(), "a");
}

TEST(Raycast, StaticMovesCountAfterSyncAndBodiesAtOnce) {
    testkit::TestWorld t;
    auto* wall = Place<BoxCollider>("wall", {5, 0, 0});
    auto* body = Place<SphereCollider>("body", {0, 0, 5}, 0.5f);
    body->gameObject().AddComponent<Rigidbody>();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));

    wall->transform().localPosition = {0, 0, -5};
    t.Frames(1);  // every frame start picks up static moves
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));

    wall->size = {1, 1, 20};  // an edited shape counts too
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << "the longer wall now reaches past the origin";

    body->transform().localPosition = {0, 0, 50};  // a body is read at every query
    RaycastHit hit;
    // No frame or sync runs between the move and this cast, so the body's new position has to come
    // from its transform at query time.
    ASSERT_TRUE(Physics::Raycast({0, 5, 50}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.get(), body);
}

TEST(Raycast, AutoSyncSeesStaticMovesAtOnce) {
    testkit::TestWorld t;
    Physics::autoSyncTransforms = true;
    auto* wall = Place<BoxCollider>("wall", {5, 0, 0});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    // The same kind of move as in the test before, but with no frame and no SyncTransforms call:
    // with the flag on, the query itself must pick it up.
    wall->transform().localPosition = {-5, 0, 0};
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
}

// Placement order is c, a, b, so the result must be sorted by distance. The trigger counts by
// default and drops out with Ignore; a limit of 6 drops c, whose surface is at 8.
TEST(Raycast, AllHitsComeNearestFirstOnePerCollider) {
    testkit::TestWorld t;
    Place<SphereCollider>("c", {9, 0, 0}, 1.0f);
    Place<BoxCollider>("a", {3, 0, 0});
    auto* trigger = Place<SphereCollider>("b", {6, 0, 0}, 1.0f);
    trigger->isTrigger = true;
    auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].transform()->gameObject().name, "a");
    EXPECT_EQ(hits[1].transform()->gameObject().name, "b");
    EXPECT_EQ(hits[2].transform()->gameObject().name, "c");
    EXPECT_NEAR(hits[2].distance, 8, 1e-5f);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore).size(), 2u);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 6).size(), 2u) << "max distance";
}

// A hit refers to its collider without keeping it alive, so the reference reads null after
// destruction. The point is a stored value and stays at 3 - 1 = 2.
TEST(Raycast, HitKeptAcrossFramesReadsEmptyOnceTheColliderIsGone) {
    testkit::TestWorld t;
    auto* s = Place<SphereCollider>("s", {3, 0, 0}, 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit));
    Destroy(&s->gameObject());
    t.Frames(1);
    EXPECT_EQ(hit.collider.get(), nullptr);
    EXPECT_EQ(hit.transform(), nullptr);
    ExpectNear(hit.point, {2, 0, 0});
}

}  // namespace
}  // namespace physics_test
