/*
 * Runs virtual cameras through a CameraBrain and judges them by the output camera, mostly by where
 * a world point lands in its viewport. A FramingTransposer moves the camera to frame the follow
 * target, a Composer turns it toward the lookAt target, and one test has both work at once.
 * Settings and targets are changed between frames and take effect when the next frame runs.
 * Damping depends on the previous frame's state, so the number of frames stepped is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/composer.h"
#include "platform/camera/framing_transposer.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "rig.h"
#include "support/test_world.h"

using namespace engine;
using camtest::ExpectNear;

TEST(FramingTransposer, PutsTheTargetAtTheScreenPointAndDistanceAsked) {
    struct Case {
        float screenX, screenY, distance;
    } cases[] = {{0.5f, 0.5f, 10}, {0.5f, 0.7f, 4}, {0.3f, 0.6f, 2}, {0.8f, 0.2f, 25}};
    for (const Case& c : cases) {
        testkit::TestWorld t;
        CameraBrain* brain = camtest::MakeBrain();
        VirtualCamera* vcam = camtest::MakeVcam("gameplay", 10, {0, 0, 0}, {15, 20, 0});
        vcam->lens.fieldOfView = 40;
        auto* framing = vcam->gameObject().AddComponent<FramingTransposer>();
        framing->screenX = c.screenX;
        framing->screenY = c.screenY;
        framing->cameraDistance = c.distance;
        // The target is yawed 90 degrees, which turns its forward axis to +x. The tracked point is
        // therefore (3,1,7) plus (1,0,0), the (4,1,7) projected below.
        framing->trackedObjectOffset = {0, 0, 1};  // in the target's frame: one unit ahead of it
        Transform* target = camtest::MakeTarget({3, 1, 7});
        target->SetRotation(Quaternion::Euler(0, 90, 0));
        vcam->follow = target;
        // One frame is enough: a new camera has no earlier state to damp from, so it starts on its
        // goal.
        t.Frames(1);

        Camera* cam = brain->OutputCamera();
        EXPECT_EQ(cam->fieldOfView, 40);
        // Screen fractions count from the top; the viewport counts from the bottom.
        ExpectNear(cam->WorldToViewportPoint({4, 1, 7}), {c.screenX, 1 - c.screenY, c.distance});
        EXPECT_TRUE(Quaternion::Approximately(cam->transform().rotation(), Quaternion::Euler(15, 20, 0), 0.01f))
            << "the body moves the camera without turning it";
    }
}

TEST(FramingTransposer, DampingApproachesPerAxisWithoutOvershoot) {
    testkit::TestWorld t;
    CameraBrain* brain = camtest::MakeBrain();
    VirtualCamera* vcam = camtest::MakeVcam("gameplay", 10, {0, 0, 0});
    auto* framing = vcam->gameObject().AddComponent<FramingTransposer>();
    framing->cameraDistance = 5;
    framing->xDamping = 0;
    framing->yDamping = 0;
    // Only depth is damped, so the sideways part of the later move must be complete after a single
    // frame while the forward part lags.
    framing->zDamping = 1;
    Transform* target = camtest::MakeTarget({0, 0, 20});
    vcam->follow = target;
    t.Frames(1);
    Camera* cam = brain->OutputCamera();
    ExpectNear(cam->transform().position(), {0, 0, 15});

    target->SetPosition({3, 0, 30});  // 3 across (no damping), 10 forward (1 s damping)
    t.Frames(1);
    EXPECT_NEAR(cam->WorldToViewportPoint(target->position()).x, 0.5f, 1e-4f) << "x has no damping";
    // The target moves 10 forward, so the gap is 10 before any catching up. The first check
    // already requires it to be smaller.
    float lastGap = 10;
    for (int i = 1; i < 60; ++i) {
        // Viewport z is the depth in front of the camera; less the wanted distance of 5, it is
        // what the camera still has to travel.
        const float gap = cam->WorldToViewportPoint(target->position()).z - 5;
        EXPECT_LT(gap, lastGap) << "frame " << i;
        EXPECT_GT(gap, 0) << "never passes the goal";
        lastGap = gap;
        t.Frames(1);
    }
    // One frame before the loop and 59 inside it make 60 frames, or one second. A damping time of
    // 1 s leaves 1 % of the gap, 10 * 0.01 = 0.1.
    EXPECT_NEAR(cam->WorldToViewportPoint(target->position()).z - 5, 0.1f, 0.005f) << "1 % of the gap is left after 1 s";
}

TEST(FramingTransposer, WarpedTargetKeepsItsFramingAndInvalidStateSnaps) {
    testkit::TestWorld t;
    CameraBrain* brain = camtest::MakeBrain();
    VirtualCamera* vcam = camtest::MakeVcam("gameplay", 10, {0, 0, 0});
    auto* framing = vcam->gameObject().AddComponent<FramingTransposer>();
    framing->screenY = 0.6f;
    framing->cameraDistance = 4;
    Transform* target = camtest::MakeTarget({0, 0, 10});
    vcam->follow = target;
    t.Frames(1);
    Camera* cam = brain->OutputCamera();
    const Vector3 framed = cam->WorldToViewportPoint(target->position());

    target->SetPosition({100, 0, 10});
    // The delta must equal the move just made, here 100 on x, and be reported before the next
    // frame. The camera is then carried along with the target instead of chasing it with damping.
    vcam->OnTargetObjectWarped(target, {100, 0, 0});
    t.Frames(1);
    ExpectNear(cam->WorldToViewportPoint(target->position()), framed);

    // The target moves 50 away without a warp call. A camera that snapped would show a depth of 4
    // again, so a depth above 10 proves it is still on its way.
    target->SetPosition({100, 0, 60});
    t.Frames(1);
    EXPECT_GT(cam->WorldToViewportPoint(target->position()).z, 10) << "a plain move is damped";
    // Marking the earlier state invalid makes the next frame ignore damping and go straight to the
    // goal, though the target has not moved again.
    vcam->previousStateIsValid = false;
    t.Frames(1);
    ExpectNear(cam->WorldToViewportPoint(target->position()), framed);
}

TEST(Composer, TurnsSoTheTargetSitsAtTheScreenPointWithoutRoll) {
    struct Case {
        float screenX, screenY;
        Vector3 target;
    } cases[] = {{0.5f, 0.5f, {5, 3, 20}}, {0.5f, 0.4f, {-4, -6, 9}}, {0.3f, 0.7f, {10, 1, -3}}, {0.9f, 0.1f, {3, 2, 8}}};
    // The third target lies behind the camera's starting view (z is -3), so the composer has to
    // turn it by more than 90 degrees.
    for (const Case& c : cases) {
        testkit::TestWorld t;
        CameraBrain* brain = camtest::MakeBrain();
        VirtualCamera* vcam = camtest::MakeVcam("look", 10, {0, 0, 0});
        auto* composer = vcam->gameObject().AddComponent<Composer>();
        composer->screenX = c.screenX;
        composer->screenY = c.screenY;
        vcam->lookAt = camtest::MakeTarget(c.target);
        t.Frames(1);
        Camera* cam = brain->OutputCamera();
        const Vector3 v = cam->WorldToViewportPoint(c.target);
        EXPECT_NEAR(v.x, c.screenX, 1e-3f);
        EXPECT_NEAR(v.y, 1 - c.screenY, 1e-3f);
        // A point behind the camera can project to the same x and y, so the sign of the depth is
        // checked as well.
        EXPECT_GT(v.z, 0);
        // A level camera keeps its right axis horizontal whatever its pitch and heading.
        EXPECT_NEAR(cam->transform().right().y, 0, 1e-4f) << "no roll";
    }
}

TEST(Composer, DampingTurnsTowardTheGoal) {
    testkit::TestWorld t;
    CameraBrain* brain = camtest::MakeBrain();
    VirtualCamera* vcam = camtest::MakeVcam("look", 10, {0, 0, 0});
    auto* composer = vcam->gameObject().AddComponent<Composer>();
    composer->horizontalDamping = 0.5f;
    Transform* target = camtest::MakeTarget({0, 0, 10});
    vcam->lookAt = target;
    t.Frames(1);
    target->SetPosition({10, 0, 10});  // the goal heading becomes 45 degrees
    // 30 frames are 0.5 s, exactly the horizontal damping time. 1 % of the 45 degree turn is then
    // left, which puts the heading at 44.55 degrees.
    t.Frames(30);
    const Vector3 f = brain->OutputCamera()->transform().forward();
    EXPECT_NEAR(std::atan2(f.x, f.z) * Mathf::Rad2Deg, 45 * 0.99f, 0.05f) << "99 % of the turn after the damping time";
}

TEST(VirtualCamera, BodyAndAimTogetherSettleOnBothScreenPoints) {
    testkit::TestWorld t;
    CameraBrain* brain = camtest::MakeBrain();
    VirtualCamera* vcam = camtest::MakeVcam("gameplay", 10, {0, 5, -10});
    auto* framing = vcam->gameObject().AddComponent<FramingTransposer>();
    framing->cameraDistance = 4;
    framing->screenY = 0.6f;
    auto* composer = vcam->gameObject().AddComponent<Composer>();
    composer->screenY = 0.5f;
    Transform* player = camtest::MakeTarget({0, 0, 0});
    Transform* ahead = camtest::MakeTarget({0, 0, 10});
    vcam->follow = player;
    vcam->lookAt = ahead;
    // Body and aim affect each other: moving the camera changes the direction to the lookAt
    // target, and turning it changes where the follow target appears. Several seconds let both
    // settle.
    t.Seconds(5);
    Camera* cam = brain->OutputCamera();
    // The framing asks for 0.6 from the top, which is 1 - 0.6 = 0.4 in viewport height, at a depth
    // of 4.
    ExpectNear(cam->WorldToViewportPoint(player->position()), {0.5f, 0.4f, 4}, 2e-3f);
    const Vector3 a = cam->WorldToViewportPoint(ahead->position());
    EXPECT_NEAR(a.x, 0.5f, 2e-3f);
    EXPECT_NEAR(a.y, 0.5f, 2e-3f);
}

TEST(VirtualCamera, WithoutBodyOrAimItShowsItsTransformAndLens) {
    testkit::TestWorld t;
    CameraBrain* brain = camtest::MakeBrain();
    VirtualCamera* vcam = camtest::MakeVcam("free", 10, {1, 2, 3}, {0, 45, 0});
    vcam->lens.fieldOfView = 75;
    vcam->lens.farClipPlane = 1000;
    vcam->lens.dutch = 30;
    t.Frames(1);
    Camera* cam = brain->OutputCamera();
    ExpectNear(cam->transform().position(), {1, 2, 3});
    EXPECT_EQ(cam->fieldOfView, 75);
    EXPECT_EQ(cam->farClipPlane, 1000);
    // Dutch rolls the camera's up toward its left.
    const Vector3 up = cam->transform().up();
    // A roll of 30 degrees gives up a part of sin 30 = 0.5 along the unrolled right axis, negative
    // because it leans left. The virtual camera's own transform stays unrolled, so it serves as
    // the reference.
    EXPECT_NEAR(Vector3::Dot(up, vcam->transform().right()), -0.5f, 1e-4f);
    ExpectNear(cam->transform().forward(), vcam->transform().forward());

    vcam->ForceCameraPosition({9, 9, 9}, Quaternion::identity);
    vcam->lens.farClipPlane = 250;
    t.Frames(1);
    ExpectNear(cam->transform().position(), {9, 9, 9});
    EXPECT_EQ(cam->farClipPlane, 250);
}

TEST(VirtualCamera, DestroyedTargetsLeaveTheCameraWhereItWas) {
    testkit::TestWorld t;
    CameraBrain* brain = camtest::MakeBrain();
    VirtualCamera* vcam = camtest::MakeVcam("gameplay", 10, {0, 0, 0});
    vcam->gameObject().AddComponent<FramingTransposer>();
    vcam->gameObject().AddComponent<Composer>();
    Transform* target = camtest::MakeTarget({5, 0, 20});
    vcam->follow = target;
    vcam->lookAt = target;
    t.Frames(10);
    // Sampled while both targets exist; follow and lookAt share one transform, so a single Destroy
    // takes away both.
    const Vector3 where = brain->OutputCamera()->transform().position();
    Destroy(&target->gameObject());
    t.Frames(10);
    ExpectNear(brain->OutputCamera()->transform().position(), where);
    // Losing the targets has to be an ordinary case that logs no error.
    EXPECT_EQ(t.log().CountLevel(LogLevel::Error), 0);
}
