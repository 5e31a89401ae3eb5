// Obstacle dodging, the simple spline rig and the spline snapping aid.
#include <gtest/gtest.h>

#include "flight/dodge.h"
#include "flight/simple_spline_rig.h"
#include "flight/snap_to_spline.h"
#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/spline/spline.h"
#include "support/test_world.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// At 0.02 seconds per frame, Seconds(1) runs 50 frames.
constexpr double kFrame = 0.02;
constexpr int kObstacleLayer = 8;

// A thin wall `distance` ahead on +z, turned by `yaw`: at +45 its near face looks to the left
// and back, at -45 to the right and back.
engine::GameObject* MakeWall(float distance, float yaw, int layer = kObstacleLayer) {
    // The wall is centred on the z axis and 20 wide, so a ray straight ahead from the origin still
    // meets it when it is turned by 45 degrees. The hit lies slightly nearer than the given
    // distance because of the wall's thickness, so the cases keep well clear of the limits.
    auto* wall = engine::GameObject::Create("Wall");
    wall->layer = layer;
    wall->transform().SetPositionAndRotation({0, 0, distance}, Quaternion::Euler(0, yaw, 0));
    wall->AddComponent<engine::BoxCollider>(Vector3{20, 20, 0.2f});
    return wall;
}

// These settings split the distance ahead into bands that the cases rely on: under 5 turns at 90,
// under 20 turns at 30, under 40 climbs at 6 without a new turn, and beyond that nothing is in
// reach. The dodger stands at the origin facing +z, toward the wall.
Dodge* MakeDodger() {
    auto* go = engine::GameObject::Create("Dodger");
    auto* d = go->AddComponent<Dodge>();
    d->_dodgeSpeed = 30;
    d->_dangerDodgeSpeed = 90;
    d->_close = 20;
    d->_dangerClose = 5;
    d->_pitchUpDistance = 40;
    d->_pitchUpSpeed = 6;
    d->_smoothingSpeed = 5;
    // The mask holds the obstacle layer alone, which is why the last case, with its wall on layer
    // 0, expects no reaction.
    d->_collisionLayerMask = engine::LayerBit(kObstacleLayer);
    d->_pitchTransform = &go->transform();
    return d;
}

}  // namespace

// The targets are signed rates: negative turns left, positive turns right, and a positive pitch
// target climbs.
struct DodgeCase {
    float distance;
    float yaw;
    int layer;
    float turnTarget;
    float pitchTarget;
};

class DodgeRays : public ::testing::TestWithParam<DodgeCase> {};

TEST_P(DodgeRays, TurnsAwayFromTheSurfaceAndClimbs) {
    const auto c = GetParam();
    testkit::TestWorld t(kFrame);
    MakeWall(c.distance, c.yaw, c.layer);
    auto* dodge = MakeDodger();
    // No case produces 7 as a new target, so it tells the outcomes apart: it stays when the wall
    // is only in climb reach and becomes 0 when nothing is hit.
    dodge->_turnTarget = 7;  // a turn already under way
    t.Frames(1);
    EXPECT_FLOAT_EQ(dodge->_turnTarget, c.turnTarget);
    EXPECT_FLOAT_EQ(dodge->_pitchTarget, c.pitchTarget);
}

INSTANTIATE_TEST_SUITE_P(
    Dodging, DodgeRays,
    ::testing::Values(DodgeCase{10, 45, kObstacleLayer, -30, 6},   // faces left: turn left at the dodge rate
                      DodgeCase{3, 45, kObstacleLayer, -90, 6},    // nearer than danger-close: danger rate
                      DodgeCase{10, -45, kObstacleLayer, 30, 6},   // faces right: turn right
                      DodgeCase{30, 45, kObstacleLayer, 7, 6},     // only in climb reach: climb, keep turning
                      DodgeCase{60, 45, kObstacleLayer, 0, 0},     // out of reach: straighten out
                      DodgeCase{10, 45, 0, 0, 0}));                // not an obstacle layer

// At 15 the wall is inside the dodge range but outside the danger range, so the turn target is
// -30. Half a second at that full rate would be 15 degrees; the check asks for about 3, which
// leaves room for the easing.
TEST(Dodging, TheObjectTurnsAndRisesAtEasedRates) {
    testkit::TestWorld t(kFrame);
    MakeWall(15, 45);
    auto* dodge = MakeDodger();
    t.Seconds(0.5);
    const Vector3 forward = dodge->transform().forward();
    EXPECT_LT(forward.x, -0.05f) << "turned left";
    EXPECT_NEAR(forward.y, 0, 1e-4f) << "the turn is about world up";
    EXPECT_GT(dodge->transform().position().y, 0.5f);
    EXPECT_LT(dodge->_activeTurnSpeed, 0);
    EXPECT_GT(dodge->_activeTurnSpeed, -30);  // eased, not jumped
}

// At 5 units per second, 3 seconds cover 15 units of a 10-unit spline. Loop wraps that to 5, Clamp
// stops at 10.
struct RigCase {
    engine::SplineClamp mode;
    double seconds;
    float expectedZ;  // along a straight 10-unit spline, at 5 units per second
};

class SplineRig : public ::testing::TestWithParam<RigCase> {};

TEST_P(SplineRig, CarriesItsObjectAtConstantSpeed) {
    const auto c = GetParam();
    testkit::TestWorld t(kFrame);
    auto* splineObject = engine::GameObject::Create("Spline");
    // The spline's points are local to its object. Moving the object to x = 100 makes the rig fail
    // if it uses the points without converting them to world space.
    splineObject->transform().SetPosition({100, 0, 0});
    auto* spline = splineObject->AddComponent<engine::Spline>(std::vector<Vector3>{{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
    auto* rig = t.Make<SimpleSplineRig>("Rig");
    // The speed is not set here, so the expected distances depend on the rig's default of 5 units
    // per second.
    rig->spline = spline;
    rig->clampMode = c.mode;
    t.Seconds(c.seconds);
    const Vector3 p = rig->transform().position();
    EXPECT_NEAR(p.x, 100, 1e-3f);
    EXPECT_NEAR(p.z, c.expectedZ, 0.05f);
    EXPECT_TRUE(Vector3::Approximately(rig->transform().forward(), Vector3::forward, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Rigs, SplineRig,
                         ::testing::Values(RigCase{engine::SplineClamp::Loop, 1, 5},
                                           RigCase{engine::SplineClamp::Loop, 3, 5},  // past the end: round again
                                           RigCase{engine::SplineClamp::Clamp, 3, 10}));

// A missing spline is an accepted setup: the rig keeps its position, its distance stays at 0 and
// no error is logged.
TEST(Rigs, ARigWithoutASplineStaysPut) {
    testkit::TestWorld t(kFrame);
    auto* rig = t.Make<SimpleSplineRig>("Rig");
    rig->transform().SetPosition({1, 2, 3});
    t.Seconds(1);
    EXPECT_EQ(rig->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(rig->dist, 0);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

class SnapToSplineTest : public ::testing::Test {
protected:
    // A straight elevation spline from (0, 0, 0) to (0, 0, 10), tagged as levels tag it.
    engine::Spline* MakeElevationSpline() {
        auto* go = engine::GameObject::Create("Elevation");
        // The tests never hand the spline to the snapper; it has to find it by this tag.
        go->tag = "elevationspline";
        return go->AddComponent<engine::Spline>(std::vector<Vector3>{{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
    }
    SnapToSpline* MakeSnapper(const Vector3& at) {
        auto* s = t.Make<SnapToSpline>("Snapper");
        s->transform().SetPosition(at);
        return s;
    }
    testkit::TestWorld t{kFrame};
};

TEST_F(SnapToSplineTest, SnapsToTheNearestPointOfTheTaggedSpline) {
    auto* spline = MakeElevationSpline();
    auto* snap = MakeSnapper({3, 7, 4});
    snap->_shouldSnap = true;
    snap->OnValidate();
    EXPECT_EQ(snap->_mainSpline.get(), spline);
    EXPECT_NEAR(snap->_tf, 0.4f, 1e-3f);
    EXPECT_TRUE(Vector3::Approximately(snap->transform().position(), {0, 0, 4}, 1e-3f));
}

// With both flags set the two results differ: placing at 0.25 of 10 units gives z = 2.5, while
// snapping would give z = 4.
TEST_F(SnapToSplineTest, PlacingWinsOverSnapping) {
    MakeElevationSpline();
    auto* snap = MakeSnapper({3, 7, 4});
    snap->_shouldSnap = true;
    snap->_shouldPlace = true;
    snap->_tFPlacement = 0.25f;
    snap->OnValidate();
    EXPECT_TRUE(Vector3::Approximately(snap->transform().position(), {0, 0, 2.5f}, 1e-3f));
}

TEST_F(SnapToSplineTest, AlignTurnsTheObjectAlongTheSpline) {
    auto* go = engine::GameObject::Create("Elevation");
    go->tag = "elevationspline";
    // An unrotated object faces +z, so a spline along +x makes the turn visible. OnValidate comes
    // before Align because it finds the spline and puts the object on it.
    go->AddComponent<engine::Spline>(std::vector<Vector3>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});  // along +x
    auto* snap = MakeSnapper({4, 1, 1});
    snap->_shouldSnap = true;
    snap->OnValidate();
    snap->Align();
    EXPECT_TRUE(Vector3::Approximately(snap->transform().forward(), Vector3::right, 1e-3f));
}

// With no tagged spline in the world, the snap request must end in exactly one warning and an
// unchanged position.
TEST_F(SnapToSplineTest, WithoutASplineItWarnsAndLeavesTheObject) {
    auto* snap = MakeSnapper({3, 7, 4});
    snap->_shouldSnap = true;
    snap->OnValidate();
    EXPECT_TRUE(t.log().Contains("You have a snap to spline script but no spline to snap to"));
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Warning), 1);
    EXPECT_EQ(snap->transform().position(), (Vector3{3, 7, 4}));
}
