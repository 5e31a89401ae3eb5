// The hero bird's cameras: the chase cameras following a flying bird, and the small companions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chase/chaser_player.h"
#include "flight/coridor_camera_controller.h"
#include "flight/hero_bird_camera_controller.h"
#include "flight/hero_bird_flying_camera.h"
#include "flight/player_follower.h"
#include "flight/setback_cam.h"
#include "flight/smooth_cam.h"
#include "flight/test_lock_camera.h"
#include "flight_model/flight_test_scene.h"
#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "support/test_world.h"

using engine::Quaternion;
using engine::Vector3;
using flighttest::MakeBird;
using flighttest::MakeGround;

namespace {

// Checks camera components by building a small scene, stepping it by frames or seconds, and
// reading back the poses and fields they leave. Each test makes its TestWorld first, since the
// objects are created in it, and sets a camera's target before the first frame. The chase cameras
// learn their offset from where MakeChaseCamera places them relative to the bird, so that starting
// position is part of the expected result. The other cameras are made directly and checked against
// hand-worked positions, angles or limits.
constexpr double kFrame = 0.02;

// A camera object with a Camera and the chase camera T, placed at `position`.
template <class T>
T* MakeChaseCamera(engine::Transform& bird, const Vector3& position) {
    auto* go = engine::GameObject::Create("HeroCam");
    go->transform().SetPosition(position);
    go->AddComponent<engine::Camera>();
    auto* cam = go->AddComponent<T>();
    cam->_target = &bird;
    return cam;
}

// How far the camera looks away from the point it should look at.
float LookError(const HeroBirdChaseCamera& cam, const engine::Transform& bird) {
    // The point to look at lies _lookLeadingAmount ahead of the bird along its own forward, so a
    // camera aimed at the bird itself would show an error here. The result is in degrees.
    const Vector3 lookPoint = bird.position() + bird.forward() * cam._lookLeadingAmount;
    return Vector3::Angle(cam.transform().forward(), lookPoint - cam.transform().position());
}

}  // namespace

// One bird speed with the largest gap accepted after eight seconds. A damped follower trails a
// moving target by about speed times smooth time: at speed 10 and 0.4 that is 4, plus 0.5 of
// slack, so 4.5 units.
struct FollowCase {
    float birdSpeed;
    float allowedLag;  // smooth-damp lag at that speed (about speed × smooth time) plus the drift
};

class ChaseCameraFollow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(ChaseCameraFollow, ConvergesBehindTheBirdAndLooksAhead) {
    const auto c = GetParam();
    testkit::TestWorld t(kFrame);
    MakeGround(0);
    auto* bird = MakeBird({100, 10, 100});  // skims level over the ground
    // Replaces the tuned speed of 10 before the first frame. The zero case keeps the bird in
    // place, so nearly the whole gap must close.
    bird->_baseFlightSpeed = c.birdSpeed;
    engine::Transform& birdT = bird->transform();
    const Vector3 startOffset{0, 3, -8};
    // The bird is not rotated yet, so the camera starts at (100, 13, 92), and the offset it takes
    // on the first frame must come out as startOffset again.
    auto* cam = MakeChaseCamera<HeroBirdFlyingCamera>(birdT, birdT.TransformPoint(startOffset));

    t.Frames(1);
    EXPECT_TRUE(Vector3::Approximately(cam->_offset, startOffset, 1e-3f));
    // smoothedCamPos starts at the origin: the camera flies in from there.
    EXPECT_LT(cam->transform().position().magnitude(), 0.5f * birdT.position().magnitude());

    t.Seconds(4);
    // The wanted place is worked out again from the bird's current pose, because the bird has
    // moved on. Two samples four seconds apart tell a steady lag from one that keeps growing.
    const float lagAt4 = Vector3::Distance(cam->transform().position(), birdT.TransformPoint(startOffset));
    t.Seconds(4);
    const float lagAt8 = Vector3::Distance(cam->transform().position(), birdT.TransformPoint(startOffset));
    EXPECT_LT(lagAt8, c.allowedLag);
    EXPECT_LT(lagAt8, lagAt4 + 0.3f);  // settled, not drifting away
    EXPECT_LT(LookError(*cam, birdT), 3.0f);
    EXPECT_FLOAT_EQ(cam->cam->fieldOfView, cam->fovBase);  // no boost, no widening
}

INSTANTIATE_TEST_SUITE_P(HeroCameras, ChaseCameraFollow,
                         ::testing::Values(FollowCase{0, 0.4f}, FollowCase{10, 10 * 0.4f + 0.5f}));

TEST(HeroCameras, BoostWidensTheViewAndDecays) {
    testkit::TestWorld t(kFrame);
    auto* target = engine::GameObject::Create("Target");
    auto* cam = MakeChaseCamera<HeroBirdFlyingCamera>(target->transform(), {0, 3, -8});
    // Set before the first frame, in which the camera takes its present field of view as fovBase.
    cam->cam->fieldOfView = 60;
    t.Frames(1);
    EXPECT_FLOAT_EQ(cam->fovBase, 60);
    cam->fovBoostAmount = 1;
    t.Frames(1);
    const float widened = cam->cam->fieldOfView;
    // The boost decays within the frame that applies it: 1 becomes 0.98, and 30 times that gives
    // 29.4, so the view is 89.4 degrees wide and not 90.
    EXPECT_NEAR(widened, 60 + 30 * (1 - 0.02f), 1e-3f);  // 30° per unit, decaying at 1 per second
    t.Seconds(1);
    EXPECT_LT(cam->cam->fieldOfView, widened);
    // Still above the base after a second, so the boost fades in proportion to what is left. A
    // fixed loss of 0.02 a frame would have used up the remaining 0.98 by now.
    EXPECT_GT(cam->cam->fieldOfView, 60);
}

TEST(HeroCameras, TheControllerFollowsTheRaisedOffsetInTheBirdsOwnFrame) {
    testkit::TestWorld t(kFrame);
    auto* bird = engine::GameObject::Create("Bird");
    // Turned by 90 degrees so that an offset applied along the world axes would miss. The local
    // offset (0, 8, -5) becomes (-5, 8, 0) in the world, which puts the camera at (15, 13, 40).
    bird->transform().SetPositionAndRotation({20, 5, 40}, Quaternion::Euler(0, 90, 0));  // facing +x
    engine::Transform& birdT = bird->transform();
    const Vector3 startOffset{0, 2, -6};
    auto* cam = MakeChaseCamera<HeroBirdCameraController>(birdT, birdT.TransformPoint(startOffset));
    // The bird stands still and three seconds are thirty times this damping, so what remains of
    // the lag fits well inside the 0.4 allowed below.
    cam->_damping = 0.1f;
    cam->_maxSpeed = 500;
    t.Seconds(3);
    // Lifted by 6 and pushed one unit along the bird's own forward: (0, 8, -5) in its frame.
    EXPECT_TRUE(Vector3::Approximately(cam->_highModeOffset, {0, 8, -5}, 1e-4f));
    EXPECT_LT(Vector3::Distance(cam->transform().position(), birdT.TransformPoint({0, 8, -5})), 0.4f);
}

TEST(HeroCameras, ASecondControllerRemovesItsOwnObject) {
    testkit::TestWorld t(kFrame);
    auto* bird = engine::GameObject::Create("Bird");
    auto* first = MakeChaseCamera<HeroBirdCameraController>(bird->transform(), {0, 3, -8});
    auto* second = MakeChaseCamera<HeroBirdCameraController>(bird->transform(), {0, 3, -8});
    // A Ref turns false once its object is destroyed, so it can be tested after the frame. The raw
    // pointer in second must not be used by then.
    engine::Ref<engine::GameObject> secondObject = &second->gameObject();
    // Checked before a frame has run: the first controller is already registered as main, and
    // making the second did not replace it.
    EXPECT_EQ(HeroBirdCameraController::main.get().get(), first);
    t.Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(HeroBirdCameraController::main.get().get(), first);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

TEST(HeroCameras, SetbackStepsHalveEachPickup) {
    testkit::TestWorld t(kFrame);
    auto* cam = t.Make<SetbackCam>("Setback");
    cam->transform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));  // its forward is +x
    // The first step back is 4 units and each later one is half the step before, so x goes from 1
    // to -3, -5 and -6.
    cam->itiration = 4;
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        cam->OnPickUpBird();
        xs.push_back(cam->transform().position().x);
    }
    EXPECT_NEAR(xs[0], 1 - 4, 1e-4f);
    EXPECT_NEAR(xs[1], 1 - 4 - 2, 1e-4f);
    EXPECT_NEAR(xs[2], 1 - 4 - 2 - 1, 1e-4f);
    // The steps run along the camera's own forward, here the x axis, so height and z must stay as
    // they were.
    EXPECT_NEAR(cam->transform().position().y, 2, 1e-4f);
    EXPECT_NEAR(cam->transform().position().z, 3, 1e-4f);
}

TEST(HeroCameras, TestLockSitsBehindThePlayerAndLooksBetweenTheTwo) {
    testkit::TestWorld t(kFrame);
    auto* player = engine::GameObject::Create("Player");
    player->transform().SetPosition({4, 0, 10});
    auto* other = engine::GameObject::Create("Other");
    other->transform().SetPosition({8, 2, 30});
    auto* cam = t.Make<TestLockCamera>("Lock");
    cam->targetPlayer = player;
    cam->otherTarget = other;
    t.Frames(1);
    // One unit above the player and two behind it. The player is not rotated, so behind means
    // toward smaller z: 10 - 2 = 8.
    EXPECT_TRUE(Vector3::Approximately(cam->transform().position(), {4, 1, 8}, 1e-4f));
    // The point to look at is halfway between (4, 0, 10) and (8, 2, 30), which is (6, 1, 20).
    const Vector3 toMid = Vector3{6, 1, 20} - Vector3{4, 1, 8};
    EXPECT_LT(Vector3::Angle(cam->transform().forward(), toMid), 0.01f);
}

struct CorridorCase {
    float targetX;
    bool slides;
};

class CorridorCamera : public ::testing::TestWithParam<CorridorCase> {};

// The camera looks down +z at a target 20 ahead; the linear curve gives no speed at the centre.
TEST_P(CorridorCamera, SlidesSidewaysOnlyAndOnlyWhenTheTargetIsOffCentre) {
    const auto c = GetParam();
    testkit::TestWorld t(kFrame);
    auto* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({c.targetX, 0, 20});
    auto* go = engine::GameObject::Create("CorridorCam");
    go->transform().SetPosition({0, 5, 0});
    auto* camera = go->AddComponent<engine::Camera>();
    // A square picture makes the horizontal field of view equal to the vertical one, so how far
    // off centre the target appears does not hang on a default aspect.
    camera->SetAspect(1);
    auto* corridor = go->AddComponent<CoridorCameraController>();
    corridor->_target = &target->transform();
    corridor->_cam = camera;
    corridor->_camSpeed = 10;
    corridor->_camDamping = 0.3f;
    t.Seconds(0.5);
    const Vector3 p = go->transform().position();
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_FLOAT_EQ(p.z, 0);
    if (c.slides) {
        // The product is positive only if both have the same sign, so one check serves the targets
        // at 6 and at -6. The next line makes sure the camera has not reached or passed the
        // target.
        EXPECT_GT(p.x * c.targetX, 0) << "slides toward the target";
        EXPECT_LT(std::abs(p.x), std::abs(c.targetX));
    } else {
        EXPECT_FLOAT_EQ(p.x, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(HeroCameras, CorridorCamera,
                         ::testing::Values(CorridorCase{0, false}, CorridorCase{6, true}, CorridorCase{-6, true}));

TEST(HeroCameras, SmoothCamClosesOnItsTargetsWithoutOvershoot) {
    testkit::TestWorld t(1.0 / 60);
    auto* posTarget = engine::GameObject::Create("PosTarget");
    posTarget->transform().SetPosition({10, 0, 0});
    auto* rotTarget = engine::GameObject::Create("RotTarget");
    rotTarget->transform().SetRotation(Quaternion::Euler(0, 60, 0));
    auto* cam = t.Make<SmoothCam>("Smooth");
    cam->_posTarget = &posTarget->transform();
    cam->_rotTarget = &rotTarget->transform();
    // The starting gap and angle. As the comparison with lastGap is strict, the camera has to move
    // on the very first frame.
    float lastGap = 10, lastAngle = 60;
    for (int i = 0; i < 600; ++i) {
        t.Frames(1);
        const float gap = 10 - cam->transform().position().x;
        const float angle = Quaternion::Angle(cam->transform().rotation(), rotTarget->transform().rotation());
        ASSERT_LT(gap, lastGap) << "frame " << i;
        // A negative gap would mean that the camera went past x = 10. ASSERT stops at the first
        // bad frame, where EXPECT could repeat the failure for hundreds more.
        ASSERT_GE(gap, 0) << "frame " << i;
        // The angle gets a small tolerance because rounding can make it flicker once the two
        // rotations nearly agree.
        ASSERT_LE(angle, lastAngle + 1e-3f) << "frame " << i;
        lastGap = gap;
        lastAngle = angle;
    }
    EXPECT_LT(lastGap, 0.1f);
    EXPECT_LT(lastAngle, 1.0f);
}

TEST(HeroCameras, PlayerFollowerCopiesTheLivePlayerAsItsFlagsSay) {
    testkit::TestWorld t(kFrame);
    // The player object stays inactive, so the chase player never wakes: only its pose matters here.
    auto* playerObject = engine::GameObject::Create("Player");
    // Has to come before AddComponent, as a component added to an active object could wake at
    // once.
    playerObject->SetActive(false);
    playerObject->transform().SetPositionAndRotation({3, 4, 5}, Quaternion::Euler(0, 30, 0));
    auto* player = playerObject->AddComponent<ChaserPlayer>();

    auto* both = t.Make<PlayerFollower>("Both");
    auto* onlyPosition = t.Make<PlayerFollower>("OnlyPosition");
    onlyPosition->copyRotation = false;
    t.Frames(1);
    EXPECT_EQ(both->transform().position(), Vector3::zero) << "no live player: holds still";

    // Filled in by hand, because the inactive player does not register itself. From the next frame
    // on, both followers have a pose to copy.
    ChaserPlayer::main = engine::Ref<ChaserPlayer>(player);
    t.Frames(1);
    EXPECT_TRUE(Vector3::Approximately(both->transform().position(), {3, 4, 5}));
    EXPECT_TRUE(Quaternion::Approximately(both->transform().rotation(), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(Vector3::Approximately(onlyPosition->transform().position(), {3, 4, 5}));
    EXPECT_TRUE(Quaternion::Approximately(onlyPosition->transform().rotation(), Quaternion::identity));
}
