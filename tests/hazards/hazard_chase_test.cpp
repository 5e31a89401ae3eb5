// Hazards inside a chase: the preceder's camera look and the fart trigger's chased birds.
#include <gtest/gtest.h>

#include "chase/chase_fixture.h"
#include "chase/chase_sequence.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "framework/so_values.h"
#include "hazards/hazard_system.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

using chasetest::ChaseFixture;
using engine::GameObject;
using engine::Vector3;

// Hazards take their places as transforms, so each place in these tests becomes an object of its
// own in the world.
engine::Transform* Point(const std::string& name, const Vector3& at) {
    GameObject* point = GameObject::Create(name);
    point->transform().SetPosition(at);
    return &point->transform();
}

// A hazard far from the player's start (so it never hits in these tests), sharing the chase's assets.
HazardSystem* ChaseHazard(ChaserPlayer& player, const std::function<void(HazardSystem&)>& setup) {
    // Stays open until the function returns, so the hazard's fields, including those written by
    // `setup`, are filled in inside the scope.
    engine::World::BuildScope scope;
    GameObject* object = GameObject::Create("Hazard");
    auto* hazard = object->AddComponent<HazardSystem>();
    hazard->_dangerZoneTransform = Point("DangerZone", {0, 20, 900});
    hazard->_dangerZoneSize = 3;
    hazard->_stunDurration = 1;
    hazard->_stunDurrationSOF = player._stunDurration;
    hazard->_stunImmunity = player._stunImmunity;
    // Runs after the defaults so that a test can replace them, as the fart tests do with the
    // immunity flag.
    setup(*hazard);
    return hazard;
}

TEST(HazardInAChase, ThePrecederTurnsTheHazardCameraToItsTarget) {
    testkit::TestWorld world;
    ChaseFixture chase;
    // Lets the chase run once before the player's position is read to place the preceder.
    world.Frames(1);
    engine::Transform* target = Point("Look Here", {0, 20, 900});
    HazardSystem* hazard = ChaseHazard(chase.player(), [&](HazardSystem& h) {
        h._usesPreceder = true;
        // Five units ahead of the player lies within the default starter range, so the next frame
        // sets the preceder off.
        h._precederTransform = Point("Preceder", chase.player().transform().position() + Vector3{0, 0, 5});
        h._precederCamTarget = target;
    });
    world.Frames(1);
    ASSERT_TRUE(hazard->didPreced);
    EXPECT_EQ(world.log().Count("Trying to trigger camera"), 1);
    EXPECT_EQ(chase.cam().timedLookTarget_hazard.get(), &target->gameObject());
    // The tolerance covers the time the look may already have lost in the frame that started it.
    EXPECT_NEAR(chase.cam().timedLookTimer_hazard, 2.5f, 0.05f) << "the default look lasts 2.5 s";
    ASSERT_TRUE(chase.cam().hazardCam);
    EXPECT_EQ(chase.cam().hazardCam->priority, 25);
    // Just past the 2.5 s look, when the hazard camera must have given its priority back.
    world.Seconds(2.6);
    EXPECT_EQ(chase.cam().hazardCam->priority, 0);
}

// The order of the members matters. The bird pointers come before `chase`, whose callback fills
// them during construction; declared after it, their null initialisers would wipe the result.
// `world` comes first because the chase and the immunity asset need it.
struct FartTriggerTest : ::testing::Test {
    testkit::TestWorld world;
    ChasedBird* gone = nullptr;
    ChasedBird* nearBird = nullptr;
    ChasedBird* alsoNear = nullptr;
    ChaseFixture chase{[this](ChaseFixture& f) {
        gone = f.AddChasedBird(300, 0, "Gone");
        f.AddChasedBird(600, 0, "Far");
        // Near is added before Also Near, and that order in the list decides which of the two
        // farts.
        nearBird = f.AddChasedBird(100, 1, "Near");
        alsoNear = f.AddChasedBird(101, -1, "Also Near");
    }};
    // The hazard's own immunity flag: the player rewrites its shared one every frame.
    SOBool& immunity = *world.world().assets().Create<SOBool>("Hazard Immunity");

    HazardSystem* Gesture(bool activeGesture, const Vector3& trigger) {
        return ChaseHazard(chase.player(), [&](HazardSystem& h) {
            h._stunImmunity = &immunity;
            h._isActiveGesture = activeGesture;
            h._fartTriggerTransform = Point("FartTrigger", trigger);
        });
    }
    // The midpoint puts both birds within reach of the trigger, so the choice between them can't
    // come from the distance.
    Vector3 BetweenTheNearBirds() const {
        return (nearBird->transform().position() + alsoNear->transform().position()) * 0.5f;
    }
};

TEST_F(FartTriggerTest, TheFirstChasedBirdNearTheTriggerFartsOnceAndEndsTheImmunity) {
    world.Frames(1);
    // The destroyed bird keeps its place at the front of the list, as the size of 5 confirms, so
    // the hazard's walk meets a dead entry before it gets to the living ones.
    engine::Destroy(&gone->gameObject());
    world.Frames(1);
    ASSERT_EQ(chase.chase().chasedBirds.size(), 5u) << "the dormant wild bird, Gone, Far, Near, Also Near";

    HazardSystem* hazard = Gesture(true, BetweenTheNearBirds());
    // Raised by hand so that the trigger has something to clear.
    immunity._bool = true;
    world.Frames(1);
    EXPECT_TRUE(hazard->_farted) << "the destroyed bird is skipped";
    EXPECT_TRUE(nearBird->_lockXForFarting) << "the first bird in the list within reach farts";
    EXPECT_FALSE(alsoNear->_lockXForFarting) << "later ones in the same walk are not taken";
    EXPECT_FALSE(immunity._bool) << "an immune player must trick through this hazard";

    // Raised again: a second firing would clear it during the following 1.2 s. That time also
    // covers the second until the trick tunnel is logged.
    immunity._bool = true;
    world.Seconds(1.2);
    EXPECT_TRUE(immunity._bool) << "the fart trigger fires once";
    EXPECT_EQ(world.log().Count("doing a trick fart"), 1) << "one trick tunnel, a second later";
}

TEST_F(FartTriggerTest, NoBirdWithinTheRadiusOrAPlainHazardLeavesTheTriggerAlone) {
    world.Frames(1);
    // Each hazard fails one condition only: this one is an active gesture out of reach, the next
    // is in reach but plain.
    HazardSystem* tooFar = Gesture(true, BetweenTheNearBirds() + Vector3{0, 0, 50});
    HazardSystem* plain = Gesture(false, BetweenTheNearBirds());
    immunity._bool = true;
    world.Frames(3);
    EXPECT_FALSE(tooFar->_farted);
    EXPECT_FALSE(plain->_farted) << "only active-gesture hazards have a live fart trigger";
    // The raised flag would have been cleared had either hazard fired.
    EXPECT_TRUE(immunity._bool);
    EXPECT_FALSE(nearBird->_lockXForFarting);
}

}  // namespace
