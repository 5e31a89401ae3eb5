// The free camera on its spline: momentum, rubber-banding at the ends and hand-overs.
#include <gtest/gtest.h>

#include "framework/tovachine_brain.h"
#include "levelselect/level_select_scroll_wrapper.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/screen.h"
#include "platform/spline/spline.h"
#include "support/test_world.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A wrapper on a straight spline along +z, `length` long, with its own camera.
LevelSelectScrollWrapper* Wrapper(const char* name, float length, float dist) {
    auto* splineObject = engine::GameObject::Create(std::string(name) + " spline");
    // The two points lie on the z axis, so dist along the spline equals the z of the position. The
    // tests rely on this when they compare the two.
    auto* spline = splineObject->AddComponent<engine::Spline>(std::vector<Vector3>{{0, 0, 0}, {0, 0, length}});
    auto* go = engine::GameObject::Create(name);
    auto* w = go->AddComponent<LevelSelectScrollWrapper>();
    w->cameraSpline = spline;
    w->sensitivity = 10;
    w->dist = dist;
    // The camera sits on a child of the wrapper's object, and the tests reach it through cam().
    engine::GameObject::Create(std::string(name) + " cam", &go->transform())->AddComponent<engine::VirtualCamera>();
    return w;
}

// Drags the pointer `frames` frames by `dy` pixels a frame (positive: up the screen, toward the start).
void Drag(testkit::TestWorld& t, float dy, int frames, bool release = true) {
    Vector2 p{270, 570};
    // The press gets a frame of its own, so the first move is measured from a known point.
    t.input().PointerDown(p);
    t.Frames(1);
    for (int i = 0; i < frames; ++i) {
        t.input().PointerMove(p = p + Vector2{0, dy});
        t.Frames(1);
    }
    if (!release) return;
    t.input().PointerUp();
    t.Frames(1);
}

TEST(LevelSelectScrollWrapper, PastEitherEndWithoutALinkItSpringsBackToTheMarginOnRelease) {
    struct Case {
        float startDist, dy, rest;
    };
    // On a spline 40 long the margins are at 3 and 37. Each row starts on one of them and drags
    // outward: up the screen toward 0, down the screen toward 40.
    for (Case c : {Case{3, 30, 3}, Case{37, -30, 37}}) {
        testkit::TestWorld t;
        LevelSelectScrollWrapper* w = Wrapper("W", 40, c.startDist);
        t.Frames(1);
        // The pointer stays down, because the spring would start pulling back as soon as it is
        // released.
        Drag(t, c.dy, 20, false);
        EXPECT_GT(std::abs(w->dist - c.rest), 1) << "dragged past the margin";
        // The drag may go past the margin but not off the spline, even with 20 frames of 30
        // pixels.
        EXPECT_GE(w->dist, 0);
        EXPECT_LE(w->dist, 40);
        EXPECT_TRUE(w->gameObject().activeSelf()) << "no link to hand over to";
        t.input().PointerUp();
        t.Seconds(1.5);
        EXPECT_NEAR(w->dist, c.rest, 0.05f) << "start " << c.startDist;
        EXPECT_NEAR(w->transform().position().z, w->dist, 1e-3f);
    }
}

TEST(LevelSelectScrollWrapper, ReleasedMidSplineItCoastsOnAndSlowsDown) {
    testkit::TestWorld t;
    LevelSelectScrollWrapper* w = Wrapper("W", 200, 100);
    t.Frames(1);
    // Starting at 100 of 200 leaves both ends far away, so no spring takes part in the motion.
    Drag(t, -20, 10);  // down the screen: forward
    const float released = w->dist;
    EXPECT_GT(released, 100);
    t.Seconds(0.5);
    const float later = w->dist;
    EXPECT_GT(later, released + 1) << "it coasts";
    t.Seconds(2);
    // The second wait is four times as long as the first but has to cover less ground, which shows
    // that the speed falls off.
    EXPECT_LT(w->dist - later, later - released) << "and slows";
    EXPECT_LT(std::abs(w->velocity), 0.01f);
}

TEST(LevelSelectScrollWrapper, DraggingWellPastTheStartHandsOverToTheBottomLinkAndTheCameraFollows) {
    testkit::TestWorld t;
    LevelSelectScrollWrapper* top = Wrapper("Top", 40, 3);
    LevelSelectScrollWrapper* bottom = Wrapper("Bottom", 30, 10);
    top->bottomLink = bottom;
    bottom->topLink = top;
    // Only one of the linked wrappers is active at a time, and that is how Active tells which one
    // is in use.
    bottom->gameObject().SetActive(false);
    auto* camera = engine::GameObject::Create("Camera");
    camera->AddComponent<engine::Camera>();
    auto* brain = camera->AddComponent<TovachineBrain>();
    // The brain starts on the top wrapper's camera, so a handover has to change this target or the
    // view would stay behind.
    brain->targetCam = top->cam();
    t.Frames(1);
    Vector2 p{270, 300};
    t.input().PointerDown(p);
    t.Frames(1);
    // Stops as soon as the handover happens, since further moves would drag the bottom spline.
    // Sixty frames, or 720 pixels, are the upper limit.
    for (int i = 0; i < 60 && top->gameObject().activeSelf(); ++i) {
        t.input().PointerMove(p = p + Vector2{0, 12});
        t.Frames(1);
    }
    ASSERT_FALSE(top->gameObject().activeSelf());
    EXPECT_TRUE(bottom->gameObject().activeSelf());
    // The wrapper it left is put back on its margin, ready to be entered again.
    EXPECT_FLOAT_EQ(top->dist, 3);
    EXPECT_EQ(brain->targetCam.get(), bottom->cam());
    EXPECT_EQ(&LevelSelectScrollWrapper::Active(*top), bottom);
    // The new spline's end margin, entered at rest and with the input damped for a while.
    EXPECT_NEAR(bottom->dist, 27, 0.1f);
    EXPECT_GT(bottom->scrollDelay, 1.4f);
    t.input().PointerUp();
    t.Seconds(1.5);
    // The speed of the drag is not carried over, so after the release it stays near the margin.
    EXPECT_NEAR(bottom->dist, 27, 0.5f);
}

}  // namespace
