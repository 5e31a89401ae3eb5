// A hazard's hit, its movement and its claim on the tunnel record.
#include <gtest/gtest.h>

#include "hazard_fixture.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/spline/spline.h"

namespace {

using engine::Vector3;

// The tests put the tagged player and some hazards in a bare world, step it by frames or seconds,
// then read the hazard's own fields, the shared stun amount, the analytics sink and the tunnel
// record. HazardWorld brings the world and its assets, and gtest builds the fixture anew for each
// test, so stun, immunity and claims do not leak between tests. The derived fixtures add the two
// ends of a movement or a tagged spline course. Whatever a hazard needs when it wakes has to go
// through the setup callback of MakeHazard, because the hazard is awake once that call returns.
struct HazardTest : ::testing::Test, hazardtest::HazardWorld {
    void PlacePlayer(const Vector3& at) { player->transform().SetPosition(at); }
};

TEST_F(HazardTest, AnImmunePlayerInsideIsHitTheFrameImmunityEndsAndOnlyOnce) {
    // The player stands 1 unit from a zone of radius 3, so immunity alone holds the hit back.
    PlacePlayer({0, 20, 100});
    HazardSystem* hazard = MakeHazard("Boulder", {1, 20, 100}, 3, 1.5f);
    immunity._bool = true;
    world.Frames(10);
    EXPECT_FLOAT_EQ(stun._float, 0);
    EXPECT_FALSE(hazard->_hazzardTriggred);

    // A blocked hit does not spend the hazard, so it is still armed and the first frame without
    // immunity applies the whole 1.5.
    immunity._bool = false;
    world.Frames(1);
    EXPECT_FLOAT_EQ(stun._float, 1.5f);
    EXPECT_TRUE(hazard->_hazzardTriggred);
    ASSERT_EQ(analytics().Count("HazardFailed"), 1);
    EXPECT_EQ(analytics().Last("HazardFailed")->params,
              engine::AnalyticsParams({{"HazardId", std::string("Untitled Boulder")}}))
        << "the scene's name, a blank, the hazard's";

    world.Frames(30);
    EXPECT_FLOAT_EQ(stun._float, 1.5f) << "a spent hazard does not hit again";
    EXPECT_EQ(analytics().Count("HazardFailed"), 1);

    // Disabling and enabling re-arms it.
    hazard->gameObject().SetActive(false);
    hazard->gameObject().SetActive(true);
    world.Frames(1);
    // The second hit adds to the first, 1.5 + 1.5 = 3; nothing in this world counts the stun down
    // in between.
    EXPECT_FLOAT_EQ(stun._float, 3);
}

// With ignoreY the distance is taken over x and z alone. The offset {2, -40, 1} then measures
// about 2.24 and hits a radius of 3, though the full distance is over 40, while {0, -8, 3}
// measures exactly 3 and misses.
TEST_F(HazardTest, TheDistanceTestIsStrictlyInsideAndIgnoreYDropsTheHeight) {
    struct Case {
        const char* name;
        Vector3 offset;  // of the player from the zone centre
        bool ignoreY;
        bool hit;
    };
    const Case cases[] = {
        {"exactly at the radius", {3, 0, 0}, false, false},
        {"just inside", {2.99f, 0, 0}, false, true},
        {"straight above, measured in 3-D", {0, 5, 0}, false, false},
        {"straight above with ignoreY", {0, 5, 0}, true, true},
        {"far below and within the radius sideways", {2, -40, 1}, true, true},
        {"ignoreY still at the radius sideways", {0, -8, 3}, true, false},
    };
    // The centre lies away from the world origin, so a distance measured from the wrong point
    // would miss in the cases that expect a hit.
    const Vector3 zone{10, 20, 50};
    for (const Case& c : cases) {
        PlacePlayer(zone + c.offset);
        // Hits add up in the shared stun, so it is cleared for each case to be read alone.
        stun._float = 0;
        HazardSystem* hazard =
            MakeHazard(c.name, zone, 3, 1, [&](HazardSystem& h) { h._ignoreY = c.ignoreY; });
        world.Frames(1);
        EXPECT_EQ(hazard->_hazzardTriggred, c.hit) << c.name;
        EXPECT_FLOAT_EQ(stun._float, c.hit ? 1.f : 0.f) << c.name;
        // The old hazard goes before the next case moves the player, or an unspent one at the same
        // centre could add its own stun. The extra frame lets the destruction take effect.
        engine::Destroy(&hazard->gameObject());
        world.Frames(1);
    }
}

// Both zones have radius 2 and lie 1 unit from the player. The sum 0.25 + 1 + 0.5 = 1.75 shows
// that a hit neither overwrites the pending stun nor keeps just the larger one.
TEST_F(HazardTest, TwoHazardsAddTheirStunsToWhatIsPending) {
    PlacePlayer({0, 0, 0});
    stun._float = 0.25f;
    MakeHazard("A", {1, 0, 0}, 2, 1);
    MakeHazard("B", {-1, 0, 0}, 2, 0.5f);
    world.Frames(1);
    EXPECT_FLOAT_EQ(stun._float, 1.75f);
    EXPECT_EQ(analytics().Count("HazardFailed"), 2);
}

// The base struct is built first, so the world already exists when these two members create their
// objects in it.
struct MovingHazardTest : HazardTest {
    engine::Transform* origin = Point("Origin", {0, 0, 0});
    engine::Transform* destination = Point("Destination", {10, 0, 0});

    // The zone is made at {50, 50, 50}, away from both ends, so finding it at an end proves the
    // hazard moved it. The ends are 10 units apart and the trip takes 1 s. A test that wants a hit
    // must place the player after this call.
    HazardSystem* Moving(bool pingPong) {
        PlacePlayer({0, 500, 0});  // out of reach
        return MakeHazard("Mover", {50, 50, 50}, 1, 1, [&](HazardSystem& h) {
            h._shouldMove = true;
            h._travelDurration = 1;
            h._pingPong = pingPong;
            h._originTransform = origin;
            h._destinationTransform = destination;
        });
    }
};

TEST_F(MovingHazardTest, WithoutPingPongTheZoneArrivesAndStays) {
    HazardSystem* hazard = Moving(false);
    // No frame has run yet: waking inside MakeHazard has already moved the zone.
    EXPECT_EQ(hazard->_dangerZoneTransform->position(), (Vector3{0, 0, 0})) << "enabling puts the zone at the origin";
    world.Seconds(0.5);
    EXPECT_NEAR(hazard->_dangerZoneTransform->position().x, 5, 0.01f);
    // The total is now 3 s for a 1 s trip, so the travelled fraction has to stop at 1 while the
    // timer goes on.
    world.Seconds(2.5);
    EXPECT_EQ(hazard->_dangerZoneTransform->position(), Vector3(10, 0, 0));
    EXPECT_FALSE(hazard->_pongState);
    EXPECT_NEAR(hazard->_timmer, 3, 0.01f) << "the timer runs on at the destination";

    // The ends are read every frame.
    destination->SetPosition({10, 4, 0});
    // With the timer past the end of the trip, the zone takes the new destination in one frame
    // instead of travelling to it.
    world.Frames(1);
    EXPECT_EQ(hazard->_dangerZoneTransform->position(), Vector3(10, 4, 0));
}

TEST_F(MovingHazardTest, WithPingPongItTravelsBackAndForth) {
    HazardSystem* hazard = Moving(true);
    // The timer starts over at each end, so every turn holds for about a frame (1/6 unit here).
    world.Seconds(1.5);
    // One second went on the way out and half a second on the way back, which leaves the zone near
    // 5. The tolerance of 0.2 covers the frame lost at the turn.
    EXPECT_TRUE(hazard->_pongState);
    EXPECT_NEAR(hazard->_dangerZoneTransform->position().x, 5, 0.2f);
    world.Seconds(0.75);
    EXPECT_FALSE(hazard->_pongState);
    // At 2.25 s the zone has turned twice and is 0.25 s into its second trip out, so x is near
    // 2.5. Two held frames cost up to 0.33 units, hence the wider tolerance.
    EXPECT_NEAR(hazard->_dangerZoneTransform->position().x, 2.5f, 0.4f) << "on its way out again";
}

TEST_F(MovingHazardTest, ASpentHazardKeepsMovingAndHitsAtItsMovedPlace) {
    HazardSystem* hazard = Moving(false);
    PlacePlayer({10, 0, 0});
    world.Seconds(0.5);
    EXPECT_FALSE(hazard->_hazzardTriggred) << "the zone is still halfway";
    // The zone has radius 1, so the player at x = 10 is inside once it passes x = 9, shortly
    // before the full second.
    world.Seconds(0.5);
    EXPECT_TRUE(hazard->_hazzardTriggred) << "it came to the player";
    PlacePlayer({0, 500, 0});
    // By the next frame the trip time is over, so a hazard that still moves after its hit lands on
    // the new end at once.
    destination->SetPosition({20, 0, 0});
    world.Frames(1);
    EXPECT_EQ(hazard->_dangerZoneTransform->position(), Vector3(20, 0, 0));
}

TEST_F(HazardTest, APrecededHazardIsDormantUntilThePlayerComesNear) {
    PlacePlayer({0, 0, 0});
    // The preceder is 30 units from the player, beyond the starter range of 10, so the hazard
    // starts out dormant.
    engine::Transform* preceder = Point("Preceder", {0, 0, 30});
    engine::Transform* origin = Point("Origin", {0, 0, 0});
    engine::Transform* destination = Point("Destination", {0, 0, 50});
    int raised = 0;
    HazardSystem* hazard = MakeHazard("Drop", {0, 0, 0}, 3, 1, [&](HazardSystem& h) {
        h._usesPreceder = true;
        h._precederTransform = preceder;
        h._shouldMove = true;
        h._travelDurration = 1;
        h._originTransform = origin;
        h._destinationTransform = destination;
        h._onPrecederTriggred.Subscribe([&] { ++raised; });
    });
    world.Seconds(1);
    EXPECT_FALSE(hazard->_hazzardTriggred) << "the player sits in the zone, but it waits for its preceder";
    EXPECT_EQ(hazard->_dangerZoneTransform->position(), (Vector3{0, 0, 0})) << "and does not move";
    EXPECT_EQ(raised, 0);

    PlacePlayer({0, 0, 20.01f});  // just nearer than the starter range of 10
    // The player is now 9.99 from the preceder. This frame raises the event and leaves the
    // movement and the hit test to the next one.
    world.Frames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(hazard->didPreced);
    EXPECT_FALSE(world.log().Contains("Trying to trigger camera")) << "no camera target, no look";
    EXPECT_EQ(hazard->_dangerZoneTransform->position(), (Vector3{0, 0, 0})) << "the firing frame does nothing else";
    // The trip takes 1 s from the frame after the firing; the spare 0.1 s makes sure the end is
    // reached, so the position can be compared exactly.
    world.Seconds(1.1);
    EXPECT_EQ(hazard->_dangerZoneTransform->position(), Vector3(0, 0, 50));

    hazard->gameObject().SetActive(false);
    // The player is still within range, so if enabling cleared didPreced the event would be raised
    // a second time.
    hazard->gameObject().SetActive(true);
    world.Frames(2);
    EXPECT_EQ(raised, 1) << "the preceder fires once per lifetime";
}

// The range test is strict like the hit test: a player exactly 10 away does not count as near.
TEST_F(HazardTest, AtTheStarterRangeThePrecederDoesNotFire) {
    PlacePlayer({0, 0, 0});
    engine::Transform* preceder = Point("Preceder", {0, 0, 10});
    HazardSystem* hazard = MakeHazard("Drop", {0, 0, 200}, 3, 1, [&](HazardSystem& h) {
        h._usesPreceder = true;
        h._precederTransform = preceder;
    });
    world.Frames(3);
    EXPECT_FALSE(hazard->didPreced);
}

// The tunnel record's view of hazards on a straight 1000-unit course along +z.
struct HazardRegistrationTest : HazardTest {
    engine::Spline* spline = MakeCourse();

    // The points are evenly spaced over 1000 units, so a place on the course is its z divided by
    // 1000. The tag must be set, since hazards look the spline up by it.
    static engine::Spline* MakeCourse() {
        engine::GameObject* course = engine::GameObject::Create("Course");
        course->tag = "elevationspline";
        return course->AddComponent<engine::Spline>(
            std::vector<Vector3>{{0, 20, 0}, {0, 20, 250}, {0, 20, 500}, {0, 20, 750}, {0, 20, 1000}});
    }
    HazardSystem* Gesture(const std::string& name, float z, float size = 10) {
        return MakeHazard(name, {0, 20, z}, size, 1, [](HazardSystem& h) { h._isActiveGesture = true; });
    }
};

TEST_F(HazardRegistrationTest, AnActiveGestureHazardClaimsItsStretchBeforeItsFirstFrame) {
    PlacePlayer({0, 500, 0});
    HazardSystem* hazard = Gesture("Trick", 500);
    HazardSystem* plain = MakeHazard("Plain", {0, 20, 800}, 10, 1);
    EXPECT_FALSE(zones._dangerZones) << "nothing is claimed while waking";
    world.Frames(1);
    ASSERT_TRUE(zones._dangerZones);
    ASSERT_EQ(zones._dangerZones->size(), 1u) << "only the active-gesture hazard claims";
    EXPECT_EQ(zones._dangerZones->front().first.get(), hazard);
    // The stretch is the zone's centre plus and minus its size: (500 - 10) / 1000 = 0.49 and (500
    // + 10) / 1000 = 0.51.
    EXPECT_NEAR(zones._dangerZones->front().second._start, 0.49f, 1e-4f);
    EXPECT_NEAR(zones._dangerZones->front().second._end, 0.51f, 1e-4f);
    EXPECT_EQ(hazard->_levelSpline.get(), spline) << "found by its tag";
    EXPECT_FALSE(zones.SetEndDN(0.5f)) << "a tunnel cannot end across it";
    EXPECT_TRUE(zones.SetEndDN(0.8f)) << plain->gameObject().name << " blocks nothing";
}

TEST_F(HazardRegistrationTest, AStretchNearTheStartIsNotClamped) {
    Gesture("Early", 5);
    world.Frames(1);
    ASSERT_TRUE(zones._boostBlockers);
    ASSERT_EQ(zones._boostBlockers->size(), 1u);
    // (5 - 10) / 1000 = -0.005, so code that reads the stretches has to cope with a start below 0.
    EXPECT_NEAR(zones._boostBlockers->front()._start, -0.005f, 1e-4f);
    EXPECT_NEAR(zones._boostBlockers->front()._end, 0.015f, 1e-4f);
}

// Two lists are in play. A claim leaves _dangerZones as soon as its hazard is disabled, while the
// blockers behind NotInHazardDangerZone are derived from the claims at a registration and stay
// stale until the next one.
TEST_F(HazardRegistrationTest, ADisabledHazardLeavesTheRecordAndItsStretchBlocksUntilTheNextRegistration) {
    HazardSystem* a = Gesture("A", 200);
    Gesture("B", 600);
    world.Frames(1);
    a->gameObject().SetActive(false);
    ASSERT_EQ(zones._dangerZones->size(), 1u);
    EXPECT_FALSE(zones.NotInHazardDangerZone(0.2f)) << "the blockers are not rebuilt by a removal";

    a->gameObject().SetActive(true);
    world.Frames(1);
    EXPECT_EQ(zones._dangerZones->size(), 1u) << "enabling again does not register again";

    // Registering C rebuilds the blockers from the claims held now, B and C. The place at 0.2
    // comes free even though A is enabled again.
    Gesture("C", 900);
    world.Frames(1);
    EXPECT_EQ(zones._dangerZones->size(), 2u);
    EXPECT_TRUE(zones.NotInHazardDangerZone(0.2f)) << "the next registration rebuilt the blockers without A";
    EXPECT_FALSE(zones.NotInHazardDangerZone(0.6f));
    EXPECT_FALSE(zones.NotInHazardDangerZone(0.9f));
}

TEST_F(HazardTest, WithoutATaggedSplineAHazardWarnsAndStillHits) {
    PlacePlayer({0, 0, 0});
    // This fixture makes no course, so the spline lookup fails. The player is 1 unit from a zone
    // of radius 3, which shows that a failed registration does not stop the hit test in the same
    // frame.
    HazardSystem* hazard = MakeHazard("Lost", {0, 0, 1}, 3, 1, [](HazardSystem& h) { h._isActiveGesture = true; });
    world.Frames(1);
    EXPECT_EQ(world.log().Count("No Spline detected in Hazard system"), 1);
    EXPECT_FALSE(zones._dangerZones);
    EXPECT_TRUE(hazard->_hazzardTriggred);
    EXPECT_FLOAT_EQ(hazard->GetRawTF({0, 0, 0}), 0) << "without a spline the raw TF is 0";
    EXPECT_EQ(world.log().Count("No Spline detected in Hazard system"), 2) << "after trying the registration again";
}

}  // namespace
