/*
 * Drives the player through pointer input and through its own fields, then compares speeds,
 * positions and course distance with values worked out for single frames. The usual path is to
 * build a world and a chase, run one frame so that the player has woken, set the input or the
 * fields, run more frames and check. Tests that need no bird and no course speed share a fixture;
 * the others build their own chase, since birds are added while the chase is being constructed.
 * Most courses have speed 0, so that distance gained comes from drafting or boosting alone.
 */
#include <gtest/gtest.h>

#include "chase/chase_fixture.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "chase/transform_history.h"
#include "framework/so_values.h"
#include "platform/animation/animator.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"

namespace {

using chasetest::ChaseFixture;
using chasetest::StraightCourse;
using engine::Vector2;

// Frames of 1/30 s: the touch smoothing (40 per second) then lands on the pointer in one frame.
constexpr double kFrame = 1.0 / 30.0;
// The step as a float, for limits given per second: 10 per second is 10 * kDt, or 0.333, in one
// frame.
constexpr float kDt = static_cast<float>(kFrame);

// Both coordinates are measured in screen widths, the vertical one too, so it does not depend on
// the height. On a screen 1000 wide, At(0.6f) is (600, 500).
Vector2 At(float screenWidths) {
    const float w = static_cast<float>(engine::Screen::width());
    return {screenWidths * w, 0.5f * w};
}

// The members are built in the order written, which matters here: the chase needs the world, and
// the player reference needs the chase. The frame in SetUp lets the player wake before a test body
// looks at it.
struct PlayerTest : ::testing::Test {
    testkit::TestWorld world{kFrame};
    ChaseFixture chase{{}, StraightCourse(1000, 0)};
    ChaserPlayer& player = chase.player();
    void SetUp() override { world.Frames(1); }
};

// Player and smoothed transform both end up as children of the rig. Their local positions are
// therefore offsets from the rail, and moving the rig along the course carries both with it.
TEST_F(PlayerTest, WakingBuildsItsRigHistoryAndFollowTargets) {
    EXPECT_EQ(ChaserPlayer::main.get().get(), &player);
    EXPECT_NE(player.GetComponent<TransformHistory>(), nullptr);
    ASSERT_TRUE(player.splineRig);
    EXPECT_EQ(player.transform().parent(), &player.splineRig->transform());
    ASSERT_TRUE(player.smoothedTransform);
    EXPECT_EQ(player.smoothedTransform->parent(), &player.splineRig->transform());
    EXPECT_FALSE(player.debugCube1) << "the debug cube is removed unless debugging";
    EXPECT_FALSE(player.trickModeTrail->emitting);
}

TEST_F(PlayerTest, ASecondPlayerDestroysItself) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<ChaserPlayer>();
    // Held as a reference that turns false when the object goes, because the plain pointer must
    // not be used after the frame.
    engine::Ref<engine::GameObject> object = &second->gameObject();
    world.Frames(1);
    EXPECT_EQ(ChaserPlayer::main.get().get(), &player);
    EXPECT_FALSE(object);
}

// Two effects feed the sideways speed: a spring towards the touch point's offset from the centre,
// limited per frame, and the drag itself, added in full. A new touch must not count the jump to
// its position as a drag, which here would add 0.1 x 18 = 1.8.
TEST_F(PlayerTest, TheTouchBeginFrameAddsNoDragAndAHeldDragAddsEighteenPerScreenWidth) {
    world.input().PointerDown(At(0.6f));
    world.Frames(1);
    // Only the spring towards the offset: 0.1 x 15, by at most 10 per second.
    EXPECT_NEAR(player.xVelocity, 10 * kDt, 1e-4f);

    world.input().PointerUp();
    // Twenty frames, about 0.67 s, let the speed from the first touch die away before the drag is
    // measured.
    world.Frames(20);
    world.input().PointerDown(At(0.5f));
    world.Frames(1);
    const float before = player.xVelocity;
    world.input().PointerMove(At(0.6f));
    world.Frames(1);
    // Starting from 0, the spring gives 0.333 on its way to 1.5 and the drag of 0.1 widths gives
    // 1.8, together 2.133.
    EXPECT_NEAR(player.xVelocity, engine::Mathf::MoveTowards(before, 1.5f, 10 * kDt) + 1.8f, 1e-4f);
}

TEST_F(PlayerTest, ReleasingDecaysTheSidewaysSpeedAndCentresTheTouchPoint) {
    world.input().PointerDown(At(0.5f));
    world.Frames(1);
    world.input().PointerMove(At(0.7f));
    world.Frames(3);
    const float held = player.xVelocity;
    // The release frame takes off 18 * kDt = 0.6. A speed above 1 makes sure that the whole amount
    // is taken and not cut short at 0.
    ASSERT_GT(held, 1);
    world.input().PointerUp();
    world.Frames(1);
    EXPECT_EQ(player.smoothedMousePos.x, 0.5f);
    EXPECT_EQ(player.smoothedMousePos.y, 0.5f);
    // Towards the centred touch point (offset 0) by 10/s, then towards 0 by 8/s.
    EXPECT_NEAR(player.xVelocity, held - 18 * kDt, 1e-4f);
    world.Seconds(2);
    EXPECT_EQ(player.xVelocity, 0);
}

// With the bird at -2 the player may move between -3 and -1. Pushing hard to either side has to
// reach the edge but not cross it, so each extreme is checked from both directions.
TEST(PlayerLane, ABirdLevelWithThePlayerHoldsItToOneUnitEitherSideOfTheBird) {
    testkit::TestWorld world(kFrame);
    ChasedBird* bird = nullptr;
    ChaseFixture chase([&](ChaseFixture& f) { bird = f.AddChasedBird(0, -2); }, StraightCourse(1000, 0));
    // A bird that is listening for the call-out starts no duel, which keeps duels out of this
    // test.
    bird->listeningForCallOut = true;
    ChaserPlayer& player = chase.player();
    world.Frames(1);
    world.input().PointerDown(At(0.5f));
    world.Frames(1);
    world.input().PointerMove(At(1.0f));
    float highest = -10;
    for (int i = 0; i < 90; ++i) {
        world.Frames(1);
        highest = std::max(highest, player.transform().localPosition.x);
    }
    EXPECT_LE(highest, -1.f);
    EXPECT_GT(highest, -1.05f);
    world.input().PointerMove(At(0.0f));
    float lowest = 10;
    for (int i = 0; i < 120; ++i) {
        world.Frames(1);
        lowest = std::min(lowest, player.transform().localPosition.x);
    }
    EXPECT_GE(lowest, -3.f);
    EXPECT_LT(lowest, -2.95f);
}

// Here the edge of -3 is the half width of the lane measured from the rail at 0. It is the same
// number as in the test above, where it came from the bird at -2 less 1.
TEST(PlayerLane, WithoutABirdTheLaneIsTheFullWidthAroundTheRail) {
    testkit::TestWorld world(kFrame);
    ChaseFixture chase({}, StraightCourse(1000, 0));
    ChaserPlayer& player = chase.player();
    world.Frames(1);
    world.input().PointerDown(At(0.5f));
    world.Frames(1);
    world.input().PointerMove(At(0.0f));
    float lowest = 10;
    for (int i = 0; i < 120; ++i) {
        world.Frames(1);
        lowest = std::min(lowest, player.transform().localPosition.x);
    }
    EXPECT_GE(lowest, -3.f);
    EXPECT_LT(lowest, -2.95f);
}

TEST(PlayerStun, ATrickWindowSuspendsTheStunWithoutCountingItDown) {
    for (bool tricking : {false, true}) {
        testkit::TestWorld world(kFrame);
        ChaseFixture chase({}, StraightCourse(1000, 10));
        ChaserPlayer& player = chase.player();
        // Lets the rig pick up speed first, so that a later drop in the applied speed can be seen.
        world.Seconds(1);
        player._stunDurration->_float = 1;
        player.isGlobalSpeedTricking = tricking;
        player.globalSpeedTrickTimer = 5;
        const float dist = player.splineRig->splineDist;
        const float applied = player.splineRig->appliedSpeed;
        world.Frames(1);
        if (tricking) {
            EXPECT_FLOAT_EQ(player._stunDurration->_float, 1);
            EXPECT_FALSE(player.splineRig->stunOverwritePending());
            EXPECT_FALSE(player._birdAnimator->GetBool("stunned"));
        } else {
            EXPECT_NEAR(player._stunDurration->_float, 1 - kDt, 1e-5f);
            EXPECT_TRUE(player.splineRig->stunOverwritePending()) << "the rig's own speed is 0 for its next update";
            EXPECT_TRUE(player._birdAnimator->GetBool("stunned"));
            // The speed of 0 is still pending after the first frame and takes hold in the rig's
            // next update, hence a second frame before the applied speed is compared.
            world.Frames(1);
            EXPECT_LT(player.splineRig->appliedSpeed, applied);
        }
        EXPECT_GT(player.splineRig->splineDist, dist);
    }
}

TEST(PlayerStun, StunAddsToTheSharedTimeUnlessImmune) {
    testkit::TestWorld world(kFrame);
    ChaseFixture chase;
    ChaserPlayer& player = chase.player();
    world.Frames(1);
    player.Stun(1.5f);
    EXPECT_FLOAT_EQ(player._stunDurration->_float, 1.5f);
    player._stunImmunity->_bool = true;
    // Adding would give 3, so an unchanged 1.5 shows that the immune player ignored the call.
    player.Stun(1.5f);
    EXPECT_FLOAT_EQ(player._stunDurration->_float, 1.5f);
    player._stunImmunity->_bool = false;
}

TEST(PlayerAdvance, DraftSpeedBuildsUpAndGivesWayToTheBoost) {
    struct Case {
        const char* name;
        float draftingTimer, fuel;
        float advance;  // per frame
    };
    // The draft is worth 1.5 times the contrail speed at a full timer and half of that at 0.5:
    // 0.05 and 0.025 units a frame. A boost gives 2 plus the time boosted so far, about 0.068 in
    // its first frame. It replaces the draft; the sum of both would be about 0.118.
    const Case cases[] = {
        {"full draft", 1, 0, 1.5f * kDt},
        {"half a second in the contrail", 0.5f, 0, 0.75f * kDt},
        {"boosting while drafting", 1, 3, (2 + kDt) * kDt},
    };
    for (const Case& c : cases) {
        testkit::TestWorld world(kFrame);
        ChasedBird* bird = nullptr;
        ChaseFixture chase([&](ChaseFixture& f) { bird = f.AddChasedBird(10, 0); }, StraightCourse(1000, 0));
        bird->listeningForCallOut = true;  // no duel
        bird->contrailSpeed = 1;
        ChaserPlayer& player = chase.player();
        world.Frames(1);
        player.draftingTarget = bird;
        player.draftingTimer = c.draftingTimer;
        player.speedBoostBurnTank = c.fuel;
        const float dist = player.splineRig->splineDist;
        world.Frames(1);
        EXPECT_NEAR(player.splineRig->splineDist - dist, c.advance, 1e-5f) << c.name;
        EXPECT_FALSE(player.inDuelZone) << c.name;
    }
}

// The drafting values match the full draft above, which gained 0.05 a frame. The bird is nearer, 5
// units ahead, and is not told to listen, so the duel zone applies and the gain has to be exactly
// nothing.
TEST(PlayerAdvance, TheDuelZoneStopsTheDraftSpeed) {
    testkit::TestWorld world(kFrame);
    ChasedBird* bird = nullptr;
    ChaseFixture chase([&](ChaseFixture& f) { bird = f.AddChasedBird(5, 0); }, StraightCourse(1000, 0));
    bird->contrailSpeed = 1;
    ChaserPlayer& player = chase.player();
    world.Frames(1);
    player.draftingTarget = bird;
    player.draftingTimer = 1;
    const float dist = player.splineRig->splineDist;
    world.Frames(1);
    EXPECT_TRUE(player.inDuelZone);
    EXPECT_FLOAT_EQ(player.splineRig->splineDist, dist);
}

TEST_F(PlayerTest, TheBoostBurnsItsFuelAndTheTrailEmitsOnlyWhileBoosting) {
    player.speedBoostBurnTank = 0.5f;
    world.Frames(1);
    EXPECT_TRUE(player.trickModeTrail->emitting);
    EXPECT_NEAR(player.speedBoostTimer, kDt, 1e-5f);
    // Together with the first frame this makes about 0.63 s, by which time a tank of 0.5 has run
    // dry. The timer goes back to 0 with it, so the next boost starts from nothing.
    world.Seconds(0.6);
    EXPECT_FALSE(player.isBoosting());
    EXPECT_FALSE(player.trickModeTrail->emitting);
    EXPECT_EQ(player.speedBoostTimer, 0);
    EXPECT_GT(player.boostGlow, 2) << "the glow rose with the trail's width";
    // The glow outlasts the boost and sinks back to its resting value of 1 over the following
    // seconds. The material has to hold the same value as the field.
    world.Seconds(4);
    EXPECT_NEAR(player.boostGlow, 1, 0.01f);
    EXPECT_NEAR(player.playerMesh->material()->GetFloat("_BoostGlow"), player.boostGlow, 1e-5f);
}

}  // namespace
