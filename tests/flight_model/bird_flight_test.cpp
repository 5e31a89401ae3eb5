// Free flight: height keeping over the ground ray, momentum, boost fuel, turning and banking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "flight/bird_flight_behaviour.h"
#include "flight/flying_bird_animator.h"
#include "flight_model/flight_test_scene.h"
#include "platform/math/quaternion.h"
#include "platform/physics/terrain_collider.h"
#include "support/test_world.h"

using engine::Quaternion;
using engine::Vector3;
using flighttest::MakeBird;
using flighttest::MakeGround;

namespace {
// One fixed step per frame, so every frame sees a fresh ground ray.
constexpr double kFrame = 0.02;
}  // namespace

struct GroundReachCase {
    float depth;  // ground this far below the bird
    bool detected;
    float elevation;  // where the vertical speed settles
};

class GroundReach : public ::testing::TestWithParam<GroundReachCase> {};

// The ray leans 45° forward, so ground 400 below lies 566 along it: out of reach, the bird climbs
// as if it were about to hit something. Ground 300 below (424 along the ray) is seen: it dives.
TEST_P(GroundReach, ClimbsAtTheDangerSpeedOnlyWhenNoGroundIsWithinReach) {
    const auto c = GetParam();
    testkit::TestWorld t(kFrame);
    MakeGround(-c.depth);
    auto* bird = MakeBird({0, 0, 0});
    const float startY = bird->transform().position().y;
    t.Seconds(3);
    EXPECT_EQ(bird->_groundIsDetected, c.detected);
    EXPECT_NEAR(bird->_elevationDriver, c.elevation, 0.01f);
    const float climbed = bird->transform().position().y - startY;
    EXPECT_EQ(climbed > 0, c.elevation > 0) << "climbed " << climbed;
}

INSTANTIATE_TEST_SUITE_P(Flight, GroundReach,
                         ::testing::Values(GroundReachCase{400, false, 12}, GroundReachCase{300, true, -9}));

TEST(BirdFlight, ClimbingPitchesTheModelNoseUp) {
    testkit::TestWorld t(kFrame);
    auto* bird = MakeBird({0, 0, 0});  // no ground at all: it climbs
    t.Seconds(2);
    EXPECT_LT(bird->_pitchXUlar, -10.0f);
    EXPECT_TRUE(Quaternion::Approximately(bird->_pitchTransformRef->localRotation,
                                          Quaternion::Euler(bird->_pitchXUlar, 0, 0), 0.01f));
}

struct TargetCase {
    float height;     // above the ground point
    float diveHight;  // 30 unless the case moves it
    float expected;
};

class VerticalTarget : public ::testing::TestWithParam<TargetCase> {};

// Skim 10 ± 2, danger under 3; rise 4, drop 3, dive 9, danger 12. The ground point sits at -50 so
// that a rule reading the bird's own height instead of its height over the ground fails.
TEST_P(VerticalTarget, FirstRuleThatHoldsWins) {
    const auto c = GetParam();
    testkit::TestWorld t(kFrame);
    auto* bird = MakeBird({0, -50 + c.height, 0});
    bird->_diveHight = c.diveHight;
    bird->_groundIsDetected = true;
    bird->_currentGround.point = {7, -50, 3};
    EXPECT_FLOAT_EQ(bird->VerticalTarget(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Flight, VerticalTarget,
    ::testing::Values(TargetCase{2, 30, 12},     // too close: danger climb
                      TargetCase{3, 30, 4},      // at the danger distance: below the band
                      TargetCase{7.5f, 30, 4},   // below the band: rise
                      TargetCase{8, 30, 0},      // lower band edge
                      TargetCase{10, 30, 0},     // inside the band
                      TargetCase{12, 30, 0},     // upper band edge
                      TargetCase{12.5f, 30, -3}, // above the band: sink
                      TargetCase{31, 30, -9},    // above the dive height: dive
                      // A dive height inside the band: every height above it dives, band or not.
                      TargetCase{10.5f, 9, -9}, TargetCase{12.5f, 9, -9}, TargetCase{8.5f, 9, 0}));

TEST(BirdFlight, WithoutGroundTheTargetIsTheDangerClimb) {
    testkit::TestWorld t(kFrame);
    auto* bird = MakeBird({0, 10, 0});
    bird->_groundIsDetected = false;
    bird->_currentGround.point = {0, 0, 0};  // stale hit: ignored
    EXPECT_FLOAT_EQ(bird->VerticalTarget(), 12);
}

TEST(BirdFlight, MomentumBuildsWhileDescendingUpToItsMaximum) {
    testkit::TestWorld t(kFrame);
    MakeGround(-300);
    auto* bird = MakeBird({0, 0, 0});  // 300 up: it dives the whole time
    t.Seconds(1);
    EXPECT_NEAR(bird->_currentMomentum, 3, 0.1f);  // 3 per second
    t.Seconds(2);
    EXPECT_FLOAT_EQ(bird->_currentMomentum, 6);  // held at the maximum
    // It flies forward at the base speed plus the momentum.
    const float z = bird->transform().position().z;
    t.Seconds(1);
    EXPECT_NEAR(bird->transform().position().z - z, 16, 0.05f);
}

TEST(BirdFlight, MomentumBleedsWhileClimbingAndStopsAtZero) {
    testkit::TestWorld t(kFrame);
    auto* bird = MakeBird({0, 0, 0});  // no ground: it climbs
    bird->_currentMomentum = 6;
    t.Seconds(1);
    EXPECT_NEAR(bird->_currentMomentum, 4, 0.05f);  // 2 per second
    t.Seconds(3);
    EXPECT_FLOAT_EQ(bird->_currentMomentum, 0);
}

TEST(BirdFlight, MomentumHoldsInLevelFlight) {
    testkit::TestWorld t(kFrame);
    MakeGround(0);
    auto* bird = MakeBird({0, 10, 0});  // inside the band from the first ray on
    bird->_currentMomentum = 5;
    t.Seconds(2);
    EXPECT_EQ(bird->_elevationDriver, 0);
    EXPECT_EQ(bird->_currentMomentum, 5);
    EXPECT_FLOAT_EQ(bird->transform().position().y, 10);
}

TEST(BirdBoost, EachSwipeBurnsTheReserveAndKeepsHalf) {
    testkit::TestWorld t(kFrame);
    auto* bird = MakeBird({0, 0, 0});
    bird->_boostReserveTank = 8;
    bird->AddToBoost();
    EXPECT_FLOAT_EQ(bird->_boostBurningTank, 8);
    EXPECT_FLOAT_EQ(bird->_boostReserveTank, 4);
    bird->AddToBoost();
    EXPECT_FLOAT_EQ(bird->_boostBurningTank, 12);  // R, then R/2
    EXPECT_FLOAT_EQ(bird->_boostReserveTank, 2);
    EXPECT_EQ(t.log().Count("Boost"), 2);
    EXPECT_TRUE(bird->IsBoosting());
}

TEST(BirdBoost, AnEmptyReserveAddsNothing) {
    testkit::TestWorld t(kFrame);
    auto* bird = MakeBird({0, 0, 0});
    bird->AddToBoost();
    EXPECT_EQ(bird->_boostBurningTank, 0);
    EXPECT_FALSE(bird->IsBoosting());
}

TEST(BirdBoost, BurningSpeedsTheBirdUpAndFlapsItsWings) {
    testkit::TestWorld t(kFrame);
    auto* bird = MakeBird({0, 0, 0});
    auto* animator = bird->gameObject().AddComponent<FlyingBirdAnimator>();
    bird->_birdAnimator = animator;
    bird->_boostReserveTank = 10;
    bird->AddToBoost();
    t.Seconds(1);
    EXPECT_GT(bird->_boostMomentum, 7.0f);  // toward the boost power 8
    EXPECT_GT(bird->flapBlendValue, 0.9f);
    EXPECT_FLOAT_EQ(animator->flappingBlend, bird->flapBlendValue);
    t.Seconds(2);  // 10 units at 5 per second: burnt out
    EXPECT_FALSE(bird->IsBoosting());
    t.Seconds(2);
    EXPECT_LT(bird->_boostMomentum, 1.0f);
    EXPECT_LT(bird->flapBlendValue, 0.1f);
}

TEST(BirdBoost, TheReserveRefillsOnlyAfterTheCooldown) {
    testkit::TestWorld t(kFrame);
    auto* bird = MakeBird({0, 0, 0});
    bird->_boostBurningTank = 0.95f;  // burns out in 10 frames (0.2 s)
    t.Seconds(0.4);
    EXPECT_LE(bird->_boostBurningTank, 0);
    EXPECT_GT(bird->_boostBurningTank, -0.1f);  // a small rest below zero stays
    t.Seconds(0.7);                              // 0.9 s after burning stopped: still cooling down
    EXPECT_EQ(bird->_boostReserveTank, 0);
    t.Seconds(0.3);  // 1.2 s after
    EXPECT_GT(bird->_boostReserveTank, 0);
    EXPECT_LT(bird->_boostReserveTank, 0.5f);
    t.Seconds(10);
    EXPECT_FLOAT_EQ(bird->_boostReserveTank, 10);  // capped at the tank's size
}

TEST(BirdTurning, ADriverOfTwoTurnsTwiceAsFastButBanksNoFurther) {
    testkit::TestWorld t(kFrame);
    auto* one = MakeBird({-50, 0, 0}, "One");
    auto* two = MakeBird({50, 0, 0}, "Two");
    auto* left = MakeBird({0, 0, 0}, "Left");
    one->SetTurnDriver(1);
    two->SetTurnDriver(2);
    left->SetTurnDriver(-0.5f);
    t.Seconds(0.5);
    auto yaw = [](BirdFlightBehaviour* b) {
        return Vector3::SignedAngle(Vector3::forward, b->transform().forward(), Vector3::up);
    };
    EXPECT_NEAR(yaw(one), 45, 1.0f);  // 90° per second, to the right
    EXPECT_NEAR(yaw(two), 2 * yaw(one), 0.1f);
    EXPECT_NEAR(yaw(left), -0.5f * yaw(one), 0.1f);

    t.Seconds(3);
    auto bankedTo = [](BirdFlightBehaviour* b, float z) {
        return Quaternion::Angle(b->_bankTransformRef->localRotation, Quaternion::Euler(0, 0, z));
    };
    EXPECT_LT(bankedTo(one, -40), 0.1f);
    EXPECT_LT(bankedTo(two, -40), 0.1f);
    EXPECT_LT(bankedTo(left, 20), 0.1f);
}

TEST(BirdFlight, ATurningBirdKeepsToItsSkimmingHeightOverRollingTerrain) {
    testkit::TestWorld t(kFrame);
    // Gentle hills 5 high, 200 apart, over 1000 x 1000 around the origin.
    auto field = engine::HeightField::FromFunction(201, 201, 5, {-500, 0, -500}, [](int x, int z) {
        return 5 * std::sin(x * 5 * 0.0314159f) * std::cos(z * 5 * 0.0314159f);
    });
    auto* terrain = engine::GameObject::Create("Terrain")->AddComponent<engine::TerrainCollider>(field);
    auto* bird = MakeBird({0, terrain->SampleHeight({0, 0, 0}) + 10, 0});
    bird->SetTurnDriver(0.5f);  // 45° per second to the right
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 250; ++frame) {
        t.Frames(1);
        const Vector3 p = bird->transform().position();
        const float height = p.y - terrain->SampleHeight(p);
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    EXPECT_GT(lowest, 7.0f);
    EXPECT_LT(highest, 13.0f);
    const float yaw = bird->transform().eulerAngles().y;
    EXPECT_NEAR(yaw, 225, 2.0f);  // 5 s at 45° per second
}
