/*
 * Checks three kinds of motion over time at fixed frame times: easing of scale and alpha, a panel
 * that slides in and out, and a camera that blends between virtual cameras. Each test picks its
 * own frame time, so the expected values follow from speed, duration and the number of frames run.
 * Targets and settings are put in place before the frames that act on them.
 */
#include <gtest/gtest.h>

#include "framework/lean_anim.h"
#include "framework/simple_lerper.h"
#include "framework/tovachine_brain.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "support/test_world.h"

using engine::Time;
using engine::Vector3;

TEST(SimpleLerper, ScaleCullingHidesTheRendererAtTinyScalesAndShowsItAgain) {
    testkit::TestWorld t(0.1);
    auto* go = engine::GameObject::Create("pop");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* lerper = go->AddComponent<SimpleLerper>();
    lerper->localScaleControl = true;
    lerper->localScaleTarget = {0, 0, 0};
    t.Frames(1);
    EXPECT_NEAR(go->transform().localScale.x, 0.5f, 1e-5f) << "halfway at speed 5 x 0.1 s";
    EXPECT_TRUE(renderer->enabled());
    // Each frame halves what is left, so after 11 in all the scale is about 0.0005, small enough
    // to hide the renderer.
    t.Frames(10);
    EXPECT_FALSE(renderer->enabled());
    lerper->localScaleTarget = {1, 1, 1};
    t.Frames(1);
    EXPECT_TRUE(renderer->enabled());
    t.clock().SetFrameTime(0.3);  // speed x dt = 1.5: snaps rather than overshooting
    t.Frames(1);
    EXPECT_EQ(go->transform().localScale, (Vector3{1, 1, 1}));
}

TEST(SimpleLerper, UnscaledScaleRunsWhilePausedButCanvasAlphaDoesNot) {
    testkit::TestWorld t(0.1);
    auto* go = engine::GameObject::Create("panel");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* lerper = go->AddComponent<SimpleLerper>();
    lerper->unscaledTime = true;
    lerper->localScaleControl = true;
    lerper->localScaleTarget = {2, 2, 2};
    lerper->canvasGroupControl = true;
    lerper->canvasGroupTarget = 0;
    // Scaled time now stands still. Unscaled steps take the scale from 1 to 1.5, 1.75 and 1.875,
    // while the alpha waits for scaled time.
    Time::timeScale = 0;
    t.Frames(3);
    EXPECT_GT(go->transform().localScale.x, 1.5f);
    EXPECT_EQ(group->alpha, 1);
}

TEST(LeanAnim, SlidesInAndCanBeTurnedAroundMidway) {
    testkit::TestWorld t(0.1);
    auto* rect = engine::RectTransform::Create("card");
    rect->anchoredPosition = {0, 100};
    auto* group = rect->gameObject().AddComponent<engine::CanvasGroup>();
    auto* anim = rect->gameObject().AddComponent<LeanAnim>();
    anim->offset = {0, 50};
    anim->time = 1;
    t.Frames(1);  // Start: animate in from (0, 50), after 0.1 s of real time
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, 50}));
    // Part way through the 1 s slide, so the turn below interrupts a running animation.
    t.Frames(6);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    anim->AnimateOut();
    EXPECT_EQ(group->alpha, 1) << "out starts from the placed pose at full opacity";
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, 100}));
    // 1.5 s, longer than the 1 s slide, so it has come to its end.
    t.Frames(15);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, 50}));

    auto* bare = engine::RectTransform::Create("bare");
    bare->anchoredPosition = {3, 4};
    bare->gameObject().AddComponent<LeanAnim>();
    t.Frames(30);
    EXPECT_EQ(bare->anchoredPosition, (engine::Vector2{3, 4})) << "without a canvas group it never animates";
}

TEST(TovachineBrain, FollowsTheTargetBlendedTowardANeighbour) {
    testkit::TestWorld t(0.05);
    auto makeCam = [](const char* name, Vector3 p, float fov) {
        auto* go = engine::GameObject::Create(name);
        go->transform().localPosition = p;
        auto* v = go->AddComponent<engine::VirtualCamera>();
        v->lens.fieldOfView = fov;
        return v;
    };
    auto* a = makeCam("A", {0, 0, 0}, 40);
    auto* b0 = makeCam("B0", {-10, 0, 0}, 40);
    auto* b2 = makeCam("B2", {10, 0, 0}, 60);
    auto* camGo = engine::GameObject::Create("Cam");
    auto* camera = camGo->AddComponent<engine::Camera>();
    auto* brain = camGo->AddComponent<TovachineBrain>();
    brain->targetCam = a;
    brain->targetCam0 = b0;
    brain->targetCam2 = b2;
    struct Case {
        float blend;
        float x, fov;
    };
    // The sign picks the neighbour: 0.5 goes halfway to B2, x = 0 + 0.5 * 10 = 5 and view 40 + 0.5
    // * 20 = 50; -1 goes all the way to B0 at -10.
    for (Case c : {Case{0, 0, 40}, Case{0.5f, 5, 50}, Case{-1, -10, 40}}) {
        brain->targetCamBlend = c.blend;
        // Places the camera at once, with no frames run, so smoothing does not enter the numbers.
        brain->SetPositionInstant();
        EXPECT_NEAR(camGo->transform().position().x, c.x, 1e-4f) << c.blend;
        EXPECT_NEAR(camera->fieldOfView, c.fov, 1e-4f) << c.blend;
    }
    brain->targetCamBlend = 0;
    // The last pose worked out was B0's, for a blend of -1. Without a target the new blend of 0
    // has no effect, so the camera stays at -10 and does not go to A at 0.
    brain->targetCam = nullptr;
    t.Seconds(3);
    EXPECT_NEAR(camGo->transform().position().x, -10, 1e-2f) << "with no target it rests at the last targets";
    EXPECT_EQ(TovachineBrain::main.get().get(), brain);
}
