/*
 * Runs a camera brain over a few virtual cameras and checks which one it shows, how it blends from
 * one to the next and what ends up on the output camera. The tests change a priority, an enabled
 * state or a camera's lifetime and then step frames, because the brain makes its choice as frames
 * run, not at the moment of the change. Time passes at 60 frames a second, and the frame in which
 * a blend starts already counts towards it. The cameras sit at round coordinates, so a position on
 * one axis shows how far a blend has come.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/camera/camera_system.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "rig.h"
#include "support/test_world.h"

using namespace engine;
using camtest::ExpectNear;

TEST(CameraBrain, ShowsTheHighestPriorityAndTheLatestOnATie) {
    testkit::TestWorld t;
    CameraBrain* brain = camtest::MakeBrain();
    VirtualCamera* low = camtest::MakeVcam("low", 10, {1, 0, 0});
    VirtualCamera* high = camtest::MakeVcam("high", 20, {2, 0, 0});
    VirtualCamera* mid = camtest::MakeVcam("mid", 15, {3, 0, 0});
    t.Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    EXPECT_FALSE(brain->IsBlending()) << "the first camera shown cuts in";
    ExpectNear(brain->OutputCamera()->transform().position(), {2, 0, 0});
    EXPECT_TRUE(high->isLive());
    EXPECT_FALSE(low->isLive());

    mid->priority = 20;  // a tie with "high", which was enabled earlier
    t.Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), mid);
    // Among equal priorities the camera enabled last wins, so switching the object off and on is
    // enough to take the view back without touching its priority.
    high->gameObject().SetActive(false);
    high->gameObject().SetActive(true);  // enabled again: now the latest
    t.Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    // With both cameras of priority 20 out, the one at 10 is the only one left to show.
    high->SetEnabled(false);
    mid->SetEnabled(false);
    t.Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
}

TEST(CameraBrain, BlendsTwoSecondsEaseInOut) {
    testkit::TestWorld t;  // 60 frames a second
    CameraBrain* brain = camtest::MakeBrain();
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> activations;
    // Subscribed before the first frame, so the list also holds the activation of A. The handler
    // gets the incoming camera first and the outgoing one second.
    brain->cameraActivated.Subscribe([&](VirtualCamera* in, VirtualCamera* out) { activations.push_back({in, out}); });
    VirtualCamera* a = camtest::MakeVcam("A", 10, {0, 0, 0});
    a->lens.fieldOfView = 40;
    VirtualCamera* b = camtest::MakeVcam("B", 0, {10, 0, 0}, {0, 90, 0});
    b->lens.fieldOfView = 80;
    t.Frames(1);
    b->priority = 20;
    t.Frames(1);  // the blend starts
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(a->isLive()) << "the outgoing camera is live until the blend ends";
    // With the starting frame this makes 30 of 120 frames, so t = 0.25 and 3t² - 2t³ = 0.1875 -
    // 0.03125 = 0.15625.
    t.Frames(29);  // 0.5 s in: ease-in-out gives 0.15625
    Camera* cam = brain->OutputCamera();
    EXPECT_NEAR(cam->transform().position().x, 10 * 0.15625f, 0.05f);
    // At half time the curve is at 0.5 too, so the field of view is midway between 40 and 80 and
    // the yaw midway between 0 and 90.
    t.Frames(30);  // 1 s: halfway
    EXPECT_NEAR(cam->transform().position().x, 5, 0.05f);
    EXPECT_NEAR(cam->fieldOfView, 60, 0.2f);
    EXPECT_NEAR(Quaternion::Angle(cam->transform().rotation(), Quaternion::Euler(0, 45, 0)), 0, 0.5f);
    EXPECT_NEAR(brain->blendWeight(), 0.5f, 0.01f);
    // 121 frames in all, one past the two seconds.
    t.Frames(61);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(cam->transform().position(), {10, 0, 0});
    EXPECT_FALSE(a->isLive());
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[1], std::make_pair(b, a));
}

TEST(CameraBrain, CustomBlendsAndTimeScale) {
    testkit::TestWorld t;
    CameraBrain* brain = camtest::MakeBrain();
    // An empty "from" name matches any outgoing camera; this entry is what makes the later change
    // from "fast" to "cut" instant.
    brain->customBlends.push_back({"", "cut", {CameraBlendDefinition::Style::Cut, 0}});
    brain->customBlends.push_back({"A", "fast", {CameraBlendDefinition::Style::Linear, 0.5f}});
    VirtualCamera* a = camtest::MakeVcam("A", 10, {0, 0, 0});
    VirtualCamera* fast = camtest::MakeVcam("fast", 0, {10, 0, 0});
    VirtualCamera* cut = camtest::MakeVcam("cut", 0, {20, 0, 0});
    t.Frames(1);
    fast->priority = 20;
    // x runs from 0 to 10, and 0.25 s of 0.5 s is half of it.
    t.Frames(15);  // 0.25 s of a linear 0.5 s blend (the frame it starts counts)
    Camera* cam = brain->OutputCamera();
    EXPECT_NEAR(cam->transform().position().x, 5, 0.2f);
    // Comes while the blend to "fast" is still running: a cut ends that blend at once.
    cut->priority = 30;
    t.Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(cam->transform().position(), {20, 0, 0});

    // Paused game: a brain on scaled time holds its blend, one that ignores the time scale goes on.
    a->priority = 40;
    // Set before the blend to A has had a frame, so it starts but gains nothing and the view stays
    // at x = 20.
    Time::timeScale = 0;
    t.Frames(60);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(cam->transform().position().x, 20, 1e-3f);
    brain->ignoreTimeScale = true;
    // No custom entry covers "cut" to A, so the default two seconds apply: 60 unscaled frames are
    // half of that, and x goes from 20 to 10.
    t.Frames(60);
    EXPECT_NEAR(cam->transform().position().x, 10, 0.05f);
}

TEST(CameraBrain, ChangesMidBlendAndLostCamerasDoNotJump) {
    testkit::TestWorld t;
    CameraBrain* brain = camtest::MakeBrain();
    VirtualCamera* a = camtest::MakeVcam("A", 10, {0, 0, 0});
    VirtualCamera* b = camtest::MakeVcam("B", 0, {10, 0, 0});
    VirtualCamera* c = camtest::MakeVcam("C", 0, {0, 10, 0});
    t.Frames(1);
    b->priority = 20;
    t.Frames(60);
    Camera* cam = brain->OutputCamera();
    const Vector3 before = cam->transform().position();
    // B is only halfway in at this point, so the new blend has to start from a view that belongs
    // to neither camera. A jump to C would move it by more than 10 units.
    c->priority = 30;
    t.Frames(1);
    EXPECT_LT(Vector3::Distance(cam->transform().position(), before), 0.2f) << "a new blend starts from the view";
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);

    // The shown camera is destroyed: the next one blends in from where the view was.
    t.Frames(200);
    Destroy(&c->gameObject());
    t.Frames(2);  // destroyed at the end of the first
    EXPECT_TRUE(brain->IsBlending());
    // B still has priority 20 against 10 for A, so it is next in line.
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // C no longer exists, so the blend has to start from the last view it gave, {0, 10, 0}.
    EXPECT_LT(Vector3::Distance(cam->transform().position(), {0, 10, 0}), 0.2f);
    t.Frames(200);
    ExpectNear(cam->transform().position(), {10, 0, 0});
    (void)a;
}

TEST(CameraBrain, WithoutVirtualCamerasTheCameraStaysPut) {
    testkit::TestWorld t;
    CameraBrain* brain = camtest::MakeBrain();
    // The brain sits on the same object as its output camera, so moving one moves the other.
    brain->transform().SetPosition({4, 5, 6});
    brain->OutputCamera()->fieldOfView = 33;
    t.Frames(3);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    ExpectNear(brain->OutputCamera()->transform().position(), {4, 5, 6});
    EXPECT_EQ(brain->OutputCamera()->fieldOfView, 33);
    brain->transform().SetPosition({7, 7, 7});  // moved by other code
    t.Frames(1);
    // With no virtual camera to show, the brain's state is taken from the camera itself and
    // follows a move made elsewhere, lens included.
    ExpectNear(brain->CurrentCameraState().finalPosition(), {7, 7, 7});
    EXPECT_EQ(brain->CurrentCameraState().lens.fieldOfView, 33);
    // A brain left over from another test's world would be counted here as well.
    EXPECT_EQ(CameraSystem::Get().brains().size(), 1u);
}
