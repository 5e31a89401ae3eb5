/*
 * Checks a chase's controller: its waking, the spawning of wild birds, the global speed factor,
 * the swipe and trick waits, the search for the closest bird and the win. The tests put the player
 * or birds into a state directly, step the world and read the controller's fields and events.
 * Delays and ramps advance as the world steps, so several checks sit just before and just after
 * the expected moment. The fixture's dormant wild bird keeps a chase from being won at once; the
 * spawning test and the instant-win test leave it out.
 */
#include <gtest/gtest.h>

#include "chase/chase_fixture.h"
#include "chase/chase_sequence.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "chase/chaser_spline_rig.h"
#include "chase/final_celebration_fly_upwards.h"
#include "chase/flocked_chase_bird.h"
#include "platform/camera/virtual_camera.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "framework/time_man.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace {

using chasetest::ChaseFixture;
using chasetest::StraightCourse;

// The counts 5, 5, 2 are sorted to 2, 5, 5 and replaced by the ranks 0, 1, 2, with ties in the
// order the birds were added. Otherwise two birds would wait for the same flock size.
TEST(ChaseSequenceSpawning, FlockCountsAreMadeDistinctSortedAndSpawnInThatOrder) {
    testkit::TestWorld world;
    WildBirdSpawnBehaviour *first = nullptr, *second = nullptr, *third = nullptr;
    ChaseFixture chase(
        [&](ChaseFixture& f) {
            first = f.AddWildBird(5, 0.5f, "First");
            second = f.AddWildBird(5, 0.5f, "Second");
            third = f.AddWildBird(2, 0.5f, "Third");
        },
        StraightCourse(), false);
    world.Frames(1);

    ASSERT_EQ(chase.chase().wildBirds.size(), 3u);
    EXPECT_EQ(chase.chase().wildBirds[0].get(), third);
    EXPECT_EQ(chase.chase().wildBirds[1].get(), first);
    EXPECT_EQ(chase.chase().wildBirds[2].get(), second);
    EXPECT_EQ(third->birdCount, 0);
    EXPECT_EQ(first->birdCount, 1);
    EXPECT_EQ(second->birdCount, 2);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "wild birds are hidden until they spawn";

    // The third bird needs no flock, so just its 0.5 s delay holds it: still hidden at 0.4 s, out
    // at 0.6 s.
    world.Seconds(0.4);
    EXPECT_FALSE(third->hasSpawned) << "its delay runs first";
    world.Seconds(0.2);
    EXPECT_TRUE(third->hasSpawned);
    EXPECT_TRUE(third->gameObject().activeSelf());
    EXPECT_NEAR(third->bird()->splineRig->splineDist, chase.player().splineRig->splineDist + 20, 0.5f);

    // Two seconds is four times the first bird's delay, so it must be the flock count that holds
    // it back.
    world.Seconds(2);
    EXPECT_FALSE(first->hasSpawned) << "needs one bird in the flock";
    // Does by hand what a pick-up would: the flock grows to one, enough for the first bird's count
    // of 1 but not for the second's 2.
    third->bird()->flockedBehaviour->isFlocked = true;
    chase.player().flock->flock.emplace_back(third->bird()->flockedBehaviour);
    world.Seconds(0.6);
    EXPECT_TRUE(first->hasSpawned);
    EXPECT_FALSE(second->hasSpawned);
    EXPECT_FALSE(chase.chase().winned);
}

TEST(ChaseSequenceSpeed, TheGlobalFactorFollowsThePlayersStrongestState) {
    struct Case {
        const char* name;
        bool drafting, duel, boosting, tricking;
        float factor;
    };
    // The factors do not multiply; the largest one applies. A duel while drafting gives 1.75, not
    // 1.5 * 1.75, and a trick with the other states on gives 5.
    const Case cases[] = {
        {"cruising", false, false, false, false, 1},    {"drafting", true, false, false, false, 1.5f},
        {"duel", false, true, false, false, 1.75f},     {"duel while drafting", true, true, false, false, 1.75f},
        {"boost while drafting", true, false, true, false, 2.5f},
        {"trick while boosting", true, true, true, true, 5},
    };
    for (const Case& c : cases) {
        testkit::TestWorld world;
        ChaseFixture chase([&](ChaseFixture& f) {
            // A bird that is not listening for the call-out puts the player in the duel zone.
            if (c.duel) f.AddChasedBird(5, 0);
        });
        ChaserPlayer& player = chase.player();
        chasetest::HoldDrafting(player, c.drafting);
        if (c.boosting) {
            player.speedBoostBurnTank = 100;
            player._isBoostingAfterWildBird = true;  // keeps the tank full
        }
        if (c.tricking) {
            player.isGlobalSpeedTricking = true;
            player.globalSpeedTrickTimer = 100;
        }
        // The factor climbs from 1 by 0.5 per second, so a trick's 5 takes 8 s; ten seconds leave
        // room for an exact comparison.
        world.Seconds(10);
        EXPECT_FLOAT_EQ(chase.chase().chaseSplineSpeedTarget, c.factor) << c.name;
        EXPECT_FLOAT_EQ(ChaserSplineRig::globalSpeedMultiplier, c.factor) << c.name;
    }
}

TEST(ChaseSequenceSpeed, RampsAtHalfAUnitPerSecondOfGameTime) {
    testkit::TestWorld world(0.02);
    ChaseFixture chase;
    chase.player().isGlobalSpeedTricking = true;
    chase.player().globalSpeedTrickTimer = 100;
    // 1 + 4 * 0.5 = 3. At 7.9 s the ramp is near 4.95, and at 8.1 s it has stopped at exactly 5
    // instead of running on to 5.05.
    world.Seconds(4);
    EXPECT_NEAR(chase.chase().chaseSplineSpeedTarget, 3, 0.05f);
    world.Seconds(3.9);
    EXPECT_LT(chase.chase().chaseSplineSpeedTarget, 5);
    world.Seconds(0.2);
    EXPECT_FLOAT_EQ(chase.chase().chaseSplineSpeedTarget, 5);
}

TEST(ChaseSequenceWin, WaitsForTheBoostFuelThenTwoSecondsBeforeTheFinalShot) {
    struct Case {
        float fuel;
        double finalShotAt;
    };
    // Fuel burns at one unit per second, so 3 units move the final shot from 2 s to 3 + 2 = 5 s.
    for (const Case c : {Case{0, 2.0}, Case{3, 5.0}}) {
        testkit::TestWorld world(0.01);
        ChaseFixture chase;
        int wins = 0;
        chase.chase().onWin.Subscribe([&] { ++wins; });
        world.Frames(1);
        chase.player().speedBoostBurnTank = c.fuel;
        const double start = engine::Time::timeAsDouble;
        // The second call must change nothing: a repeated win would raise onWin twice, and the
        // count is checked below.
        chase.chase().Win();
        chase.chase().Win();
        while (!chase.cam().isInFinalCelebration && engine::Time::timeAsDouble - start < 10) world.Frames(1);
        EXPECT_NEAR(engine::Time::timeAsDouble - start, c.finalShotAt, 0.12) << "fuel " << c.fuel;
        EXPECT_TRUE(chase.chase().winned);

        ChaserSplineRig& rig = *chase.player().splineRig;
        // The fly-off begins 0.5 s into the final shot. From then on the added component moves the
        // rig, not the spline.
        world.Seconds(0.55);
        EXPECT_FALSE(rig.enabled()) << "the player leaves the spline";
        auto* flyOff = rig.GetComponent<FinalCelebrationFlyUpwards>();
        ASSERT_NE(flyOff, nullptr);
        EXPECT_GT(flyOff->speed, 0);
        const float height = rig.transform().position().y;
        world.Seconds(1.2);
        EXPECT_GT(rig.transform().position().y, height + 1) << "and flies on upwards";
        EXPECT_EQ(wins, 1);
        EXPECT_GT(ChaseSequence::currentStats->time, c.finalShotAt + 0.4);
    }
}

// With no wild bird left to wait for, the first frame wins, which is what the dormant bird
// prevents elsewhere.
TEST(ChaseSequenceWin, WinsAtOnceWithoutWildBirds) {
    testkit::TestWorld world;
    ChaseFixture chase({}, StraightCourse(), false);
    world.Frames(1);
    EXPECT_TRUE(chase.chase().winned);
}

// The world comes before the chase because the chase is built in it. The two counters let a test
// tell a success, which raises Swiped, from a wait that ran out.
struct SwipeWaitTest : ::testing::Test {
    testkit::TestWorld world{0.02};
    ChaseFixture chase;
    int entered = 0, swiped = 0;
    void SetUp() override {
        chase.chase().EnteredSwipeZone.Subscribe([&] { ++entered; });
        chase.chase().Swiped.Subscribe([&] { ++swiped; });
        world.Frames(1);
    }
};

TEST_F(SwipeWaitTest, WithoutTutorialItGivesUpAfterThreeSeconds) {
    chase.chase().QuicktimeWaitForSwipe(SwipeDir::Left, false);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(chase.player().waitForBoost);
    EXPECT_EQ(chase.player().waitForBoostIsDirectional, SwipeDir::Left);
    EXPECT_FLOAT_EQ(chase.chase().timescaleTarget, 1);
    // 2.9 s and then 3.1 s bracket the three-second limit.
    world.Seconds(2.9);
    EXPECT_TRUE(chase.player().waitForBoost);
    world.Seconds(0.2);
    EXPECT_FALSE(chase.player().waitForBoost);
    EXPECT_EQ(swiped, 0) << "no trick, no success";
}

TEST_F(SwipeWaitTest, ATrickInTimeEndsItInSuccess) {
    chase.chase().QuicktimeWaitForSwipe(SwipeDir::Omni, false);
    world.Seconds(1);
    // The wait ends in success when it finds the flag cleared before the limit. The three seconds
    // after that run past the old deadline, to show that a finished wait raises nothing more.
    chase.player().waitForBoost = false;  // what a speed trick does
    world.Frames(2);
    EXPECT_EQ(swiped, 1);
    world.Seconds(3);
    EXPECT_EQ(swiped, 1);
}

TEST_F(SwipeWaitTest, InTutorialModeTheGameEasesToAStandstillUntilThePlayerActs) {
    chase.chase().QuicktimeWaitForSwipe(SwipeDir::Right, true);
    EXPECT_FLOAT_EQ(chase.chase().timescaleTarget, 0);
    // Ten seconds is far beyond the three-second limit, which does not apply in tutorial mode;
    // clearing the flag is what brings the time scale back to 1.
    world.Seconds(10);
    EXPECT_TRUE(chase.player().waitForBoost);
    EXPECT_FLOAT_EQ(chase.chase().timescaleTarget, 0);
    chase.player().waitForBoost = false;
    world.Frames(2);
    EXPECT_EQ(swiped, 1);
    EXPECT_FLOAT_EQ(chase.chase().timescaleTarget, 1);
}

// This wait ends through `waitForTrick`, so listeners of EnteredSwipeZone and Swiped hear nothing
// of it.
TEST_F(SwipeWaitTest, TheTrickWaitUsesItsOwnFlagAndRaisesNoEvents) {
    chase.chase().QuicktimeWaitForTrick(SwipeDir::Left, false);
    EXPECT_EQ(entered, 0);
    EXPECT_TRUE(chase.player().waitForTrick);
    EXPECT_FALSE(chase.player().waitForBoost);
    world.Seconds(1);
    chase.player().waitForTrick = false;
    world.Frames(2);
    EXPECT_EQ(swiped, 0);
    EXPECT_FALSE(chase.player().waitForTrick);
}

TEST(ChaseSequenceClosestBird, SkipsHiddenBirdsPrunesFlockedOnesAndIgnoresTheFarAway) {
    testkit::TestWorld world;
    ChasedBird *near = nullptr, *tie = nullptr, *hidden = nullptr, *far = nullptr;
    ChaseFixture chase(
        [&](ChaseFixture& f) {
            near = f.AddChasedBird(0, 0, "Near");
            tie = f.AddChasedBird(0, 0, "Tie");
            hidden = f.AddChasedBird(0, 0, "Hidden");
            far = f.AddChasedBird(0, 0, "Far");
        },
        StraightCourse(1000, 0));
    world.Frames(1);
    ChaseSequence& c = chase.chase();
    const engine::Vector3 origin{0, 0, 0};
    // Near and Tie are both 10 from the origin; Hidden is nearer but gets switched off. The course
    // speed of 0 keeps the rigs in place while frames are stepped below.
    near->transform().SetPosition({0, 0, 10});
    tie->transform().SetPosition({10, 0, 0});
    hidden->transform().SetPosition({0, 0, 1});
    hidden->gameObject().SetActive(false);
    far->transform().SetPosition({0, 0, 9999});

    while (engine::Time::frameCount % 10 == 0) world.Frames(1);
    // The loop above steps off a tenth frame, because a call on one would prune the list.
    EXPECT_EQ(c.GetClosestChasedBird(origin), near) << "on equal distances the earlier bird wins";

    near->flockedBehaviour->isFlocked = true;
    EXPECT_EQ(c.GetClosestChasedBird(origin), near) << "flocked birds are only pruned every 10th frame";
    while (engine::Time::frameCount % 10 != 0) world.Frames(1);
    // On a tenth frame the call first drops Near from the list, which leaves Tie as the closest.
    // Five birds were listed, the dormant one among them, so four remain.
    EXPECT_EQ(c.GetClosestChasedBird(origin), tie);
    EXPECT_EQ(c.chasedBirds.size(), 4u) << "the hidden dormant wild bird stays listed";

    // Far is now the one candidate left. The limit of 9999 is exclusive, so it is found once it
    // moves to 9998.
    tie->gameObject().SetActive(false);
    EXPECT_EQ(c.GetClosestChasedBird(origin), nullptr) << "a bird 9999 away is never returned";
    far->transform().SetPosition({0, 0, 9998});
    EXPECT_EQ(c.GetClosestChasedBird(origin), far);
}

TEST(ChaseSequenceAnticipation, DipsTimeFor0_8RealSeconds) {
    testkit::TestWorld world(0.02);
    ChaseFixture chase;
    world.Frames(1);
    chase.chase().SpeedAnticipationAnimation();
    EXPECT_TRUE(chase.chase().isAnticipating);
    EXPECT_TRUE(chase.cam().anticipationFovAnimIsRunning);
    EXPECT_FLOAT_EQ(TimeMan::anticipationTimescale, 0.99f);
    // 0.7 s and then 0.85 s bracket the end of the dip.
    world.Seconds(0.7);
    EXPECT_TRUE(chase.chase().isAnticipating);
    world.Seconds(0.15);
    EXPECT_FALSE(chase.chase().isAnticipating);
    EXPECT_FLOAT_EQ(TimeMan::anticipationTimescale, 1);
}

}  // namespace

namespace {

TEST(ChaseSequenceWaking, ASecondControllerDestroysItsOwnObject) {
    testkit::TestWorld world;
    chasetest::ChaseFixture chase;
    world.Frames(1);
    auto* second = engine::GameObject::Create("Second Chase")->AddComponent<ChaseSequence>();
    // The reference empties when the object is destroyed, so it can still be tested after the
    // frame, when the raw `second` pointer must no longer be used.
    engine::Ref<engine::GameObject> object = &second->gameObject();
    world.Frames(1);
    EXPECT_EQ(ChaseSequence::main.get().get(), &chase.chase());
    EXPECT_FALSE(object);
    EXPECT_FALSE(chase.chase().winned);
}

TEST(ChaseSequenceWaking, GathersItsBirdsAndSetsTheCameraClip) {
    testkit::TestWorld world;
    content::chase::CourseFile course = chasetest::StraightCourse();
    course.useCameraClip = true;
    course.cameraClip = 321;
    chasetest::ChaseFixture chase([](chasetest::ChaseFixture& f) { f.AddChasedBird(10, 0); }, course);
    // No frame has run yet: the controller gathers its birds and sets the clip as the build ends.
    // The two birds are the one added here and the dormant one.
    EXPECT_EQ(chase.chase().chasedBirds.size(), 2u);
    EXPECT_EQ(ChaseSequence::currentStats->birdsMax, 2);
    EXPECT_EQ(chase.chase().player.get(), &chase.player());
    EXPECT_EQ(chase.chase().cam.get(), &chase.cam());
    EXPECT_FLOAT_EQ(chase.cam().baseGameplayCam->lens.farClipPlane, 321);
    world.Frames(1);
    EXPECT_EQ(chase.cam().player.get(), &chase.player());
}

}  // namespace
