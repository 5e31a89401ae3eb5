// The chase's small effects: the smoke boost ring, the fly-off at the win and the celebration ring.
#include <gtest/gtest.h>

#include <functional>

#include "chase/chase_fixture.h"
#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "chase/final_celebration_fly_upwards.h"
#include "chase/flock_celeb_rotator.h"
#include "chase/smoke_boost_ring.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {

using chasetest::ChaseFixture;
using engine::Vector3;

// Keeps the ring together with its two child objects, so that a test can see which one is shown.
// The pointers own nothing; the objects live in the current world.
struct Ring {
    SmokeBoostRing* ring;
    engine::GameObject* arrow;
    engine::GameObject* marker;
};

// A ring `ahead` units down the straight test course, on the player's line.
Ring MakeRing(float ahead, SwipeDir dir, bool isTrick) {
    // Holds back the ring's waking until the function returns. Direction, scales and child objects
    // must be set by then, because the ring takes its look from them when it wakes.
    engine::World::BuildScope scope;
    auto* go = engine::GameObject::Create("Ring");
    go->transform().localPosition = {0, 20, ahead};
    go->AddComponent<engine::SphereCollider>(3.f)->isTrigger = true;
    auto* arrow = engine::GameObject::Create("Arrow", &go->transform());
    auto* marker = engine::GameObject::Create("Marker", &go->transform());
    auto* ring = go->AddComponent<SmokeBoostRing>();
    ring->direction = dir;
    ring->isTrick = isTrick;
    ring->tutorialQuicktime = false;
    ring->scaleOnRight = {2, 2, 2};
    ring->scaleOnLeft = {-2, 2, 2};
    ring->_directionObject = arrow;
    ring->_nonDirectionObj = marker;
    return {ring, arrow, marker};
}

// Creates a collider with a body of its own or with none. Below a parent that has a body, a
// collider without one counts as part of the parent's body.
engine::Collider* MakeCollider(engine::Transform* parent, bool withBody) {
    auto* go = engine::GameObject::Create("Other", parent);
    if (withBody) go->AddComponent<engine::Rigidbody>();
    return go->AddComponent<engine::SphereCollider>(0.5f);
}

// The world must be declared before the chase, since the chase builds its objects in the current
// world. `entered` counts the swipe-zone events from before the first frame.
class SmokeRingTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    ChaseFixture chase;
    int entered = 0;

    void SetUp() override {
        chase.chase().EnteredSwipeZone.Subscribe([this] { ++entered; });
        world.Frames(1);
    }
    engine::Collider& PlayerCollider() const { return *chase.player().GetComponent<engine::SphereCollider>(); }
};

TEST_F(SmokeRingTest, FlyingThroughStartsTheSwipeWaitOnce) {
    Ring r = MakeRing(15, SwipeDir::Right, false);
    // At 10 units per second the player is near 10 after one second, short of the trigger's edge
    // at 15 - 3 = 12. After 2.5 s it is past the ring, while the three-second swipe wait is still
    // open.
    world.Seconds(1);
    EXPECT_EQ(entered, 0) << "not reached yet";
    world.Seconds(1.5);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(r.ring->activated);
    EXPECT_TRUE(chase.player().waitForBoost);
    EXPECT_EQ(chase.player().waitForBoostIsDirectional, SwipeDir::Right);

    // Triggers by hand, as a second entry would; `activated` is already set, so the count stays at
    // 1.
    r.ring->OnTriggerEnter(PlayerCollider());
    world.Frames(2);
    EXPECT_EQ(entered, 1) << "a ring fires once";
}

TEST_F(SmokeRingTest, OnlyAColliderOnThePlayersBodyFiresIt) {
    struct Case {
        const char* name;
        bool fires;
        std::function<engine::Collider*()> make;
    };
    const Case cases[] = {
        {"a collider without a body", false, [] { return MakeCollider(nullptr, false); }},
        {"another body", false, [] { return MakeCollider(nullptr, true); }},
        {"a collider below the player's body", true, [this] { return MakeCollider(&chase.player().transform(), false); }},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh ring, because one that has fired stays activated. No frame runs
        // here, so the direct call is the sole trigger.
        Ring r = MakeRing(500, SwipeDir::Omni, false);
        const int before = entered;
        r.ring->OnTriggerEnter(*c.make());
        EXPECT_EQ(entered - before, c.fires ? 1 : 0) << c.name;
        EXPECT_EQ(r.ring->activated, c.fires) << c.name;
    }
}

TEST_F(SmokeRingTest, ATrickRingStartsTheTrickWait) {
    Ring r = MakeRing(500, SwipeDir::Left, true);
    r.ring->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(chase.player().waitForTrick);
    EXPECT_FALSE(chase.player().waitForBoost);
    EXPECT_EQ(entered, 0) << "the trick wait raises no swipe-zone event";
}

// The scale for Left has a negative x, which mirrors the arrow that Right shows. Omni has no side,
// so it shows the marker and stays at scale 1. No frame is stepped: the look must be ready once
// the ring is built.
TEST(SmokeRingLook, TheArrowAndScaleFollowTheDirection) {
    struct Case {
        SwipeDir dir;
        Vector3 scale;
        bool arrow, marker;
    };
    for (const Case c : {Case{SwipeDir::Right, {2, 2, 2}, true, false}, Case{SwipeDir::Left, {-2, 2, 2}, true, false},
                         Case{SwipeDir::Omni, {1, 1, 1}, false, true}}) {
        testkit::TestWorld world;
        Ring r = MakeRing(10, c.dir, false);
        EXPECT_EQ(r.ring->transform().localScale, c.scale) << static_cast<int>(c.dir);
        EXPECT_EQ(r.arrow->activeSelf(), c.arrow) << static_cast<int>(c.dir);
        EXPECT_EQ(r.marker->activeSelf(), c.marker) << static_cast<int>(c.dir);
    }
}

TEST(FlyOff, TurnsNinetyPercentTowardsUpOverTwoSecondsAtItsSpeed) {
    testkit::TestWorld world(0.01);
    auto* fly = world.Make<FinalCelebrationFlyUpwards>("Rig");
    fly->transform().localRotation = engine::Quaternion::Euler(0, 90, 0);  // heading +x
    fly->speed = 12;
    // The first frame records the heading in `fwd`, and the turn is measured from there, so the
    // rotation has to be set before it.
    world.Frames(1);
    EXPECT_NEAR(Vector3::Distance(fly->fwd, {1, 0, 0}), 0, 1e-4f);

    world.Seconds(1);
    // Half-way in time is half-way along the eased turn: 45 % of the way to straight up.
    const Vector3 half = Vector3{0.55f, 0.45f, 0}.normalized();
    EXPECT_LT(Vector3::Angle(fly->transform().forward(), half), 1.5f);

    world.Seconds(1.5);
    // Ninety percent of the way from +x to +y is (0.1, 0.9), about 84 degrees up rather than 90.
    // By now 2.5 s have passed, so the turn has ended and the tolerance can be tight.
    const Vector3 end = Vector3{0.1f, 0.9f, 0}.normalized();
    EXPECT_LT(Vector3::Angle(fly->transform().forward(), end), 0.1f);
    const Vector3 before = fly->transform().position();
    world.Frames(1);
    EXPECT_NEAR(Vector3::Distance(fly->transform().position(), before), 12 * 0.01f, 1e-4f);
}

TEST(CelebrationRing, CirclesItsParentAroundTheParentsForwardAxis) {
    testkit::TestWorld world(0.01);
    auto* player = engine::GameObject::Create("Player");
    player->transform().localPosition = {5, 20, 30};
    player->transform().localRotation = engine::Quaternion::Euler(0, 90, 0);  // forward +x
    auto* ringGo = engine::GameObject::Create("CelebRing", &player->transform());
    ringGo->transform().localPosition = {0, 2, 0};
    auto* ring = ringGo->AddComponent<FlockCelebRotator>();
    ring->_speed = 90;
    const Vector3 start = ringGo->transform().position() - player->transform().position();

    world.Seconds(1);
    const Vector3 now = ringGo->transform().position() - player->transform().position();
    EXPECT_NEAR(now.magnitude(), 2, 1e-3f) << "it keeps its distance";
    EXPECT_NEAR(Vector3::Dot(now, player->transform().forward()), 0, 1e-3f) << "and stays across the flight axis";
    // 90 degrees per second for one second is a quarter turn; the tolerance of 1.5 covers one
    // frame more or less, at 0.9 degrees each.
    EXPECT_NEAR(Vector3::Angle(start, now), 90, 1.5f);
}

}  // namespace
