/*
 * Pins down how the camera maps between world, viewport and screen space, along with its matrices,
 * the choice of the main camera and the wider view on narrow screens. Each test starts a TestWorld
 * and then builds its cameras through MakeCamera. Expected points come from trigonometry on the
 * field of view, or from sending a point through one conversion and back through its inverse.
 * Screen size and Camera::narrowestAspect are static state, so tests that need a given aspect set
 * them before querying the camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "support/test_world.h"

using namespace engine;

namespace {
// The tolerance applies to each component on its own, not to the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Euler angles are in degrees. The object has its tag and pose before the Camera component is
// added.
Camera* MakeCamera(const Vector3& position, const Vector3& euler, std::string tag = "Untagged") {
    auto* go = GameObject::Create("cam");
    go->tag = std::move(tag);
    go->transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
    return go->AddComponent<Camera>();
}
}  // namespace

TEST(Camera, PointInFrontLandsWhereTheLensSays) {
    testkit::TestWorld t;
    Screen::SetSize(800, 400);  // aspect 2
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->fieldOfView = 60;
    // With a 60 degree vertical view, h = tan(30) * 10, about 5.77. At aspect 2 the half width is
    // 2h, about 11.55, so x = -h lies halfway from the centre to the left edge: viewport 0.25.
    const float h = std::tan(30 * Mathf::Deg2Rad) * 10;  // half height of the view 10 units ahead
    struct Case {
        Vector3 world, viewport;
    } cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},
        {{0, h, 10}, {0.5f, 1, 10}},           // top edge
        {{2 * h, 0, 10}, {1, 0.5f, 10}},       // right edge: +x is right
        {{-h, -h * 0.5f, 10}, {0.25f, 0.25f, 10}},
    };
    for (const Case& c : cases) {
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
        // Screen points are viewport points scaled by the size in pixels, with depth unchanged:
        // the right edge (1, 0.5, 10) becomes (800, 200, 10). The tolerance is in pixels here,
        // hence the larger value.
        ExpectNear(cam->WorldToScreenPoint(c.world), {c.viewport.x * 800, c.viewport.y * 400, c.viewport.z}, 0.05f);
    }
    // A yaw of 90 degrees looks along +x.
    cam->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(cam->WorldToViewportPoint({7, 0, 0}), {0.5f, 0.5f, 7});
    EXPECT_GT(cam->WorldToViewportPoint({5, 0, -1}).x, 0.5f) << "after a right turn the camera's right is world -z";
    EXPECT_LT(cam->WorldToViewportPoint({-5, 0, 0}).z, 0) << "behind the camera reads as negative depth";
}

TEST(Camera, ViewportAndScreenRoundTrips) {
    testkit::TestWorld t;
    Camera* cam = MakeCamera({3, -2, 5}, {20, -35, 10});
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        for (Vector3 v : {Vector3{0.5f, 0.5f, 4}, Vector3{0.1f, 0.9f, 30}, Vector3{1, 0, 0.5f}, Vector3{0.7f, 0.2f, 200}}) {
            const Vector3 world = cam->ViewportToWorldPoint(v);
            // Rounding grows with distance, so the tolerance does too: 0.001 up to depth 1, 0.03
            // at depth 30 and 0.2 at depth 200.
            ExpectNear(cam->WorldToViewportPoint(world), v, 1e-3f * std::max(1.0f, v.z));
            const Vector3 screen = cam->ViewportToScreenPoint(v);
            ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f * std::max(1.0f, v.z));
        }
    }
}

TEST(Camera, ScreenRaysPassThroughThePointsTheyPick) {
    testkit::TestWorld t;
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera({1, 2, 3}, {10, 40, 0});
        cam->orthographic = ortho;
        const Vector3 centre{Screen::width() * 0.5f, Screen::height() * 0.5f, 0};
        const Ray ray = cam->ScreenPointToRay(centre);
        ExpectNear(ray.direction, cam->transform().forward());
        // Depth is compared with itself, so this tests only that the point 25 units along the ray
        // still projects to the centre pixel.
        ExpectNear(cam->WorldToScreenPoint(ray.GetPoint(25)), {centre.x, centre.y, cam->WorldToScreenPoint(ray.GetPoint(25)).z},
                   0.05f);
        EXPECT_NEAR(cam->WorldToViewportPoint(ray.origin).z, cam->nearClipPlane, 1e-4f) << "rays start on the near plane";

        // x and y are pixels, z is the depth in front of the camera. The ray needs only the pixel;
        // ScreenToWorldPoint needs the depth as well.
        const Vector3 tap{100, 900, 12};
        const Ray tapRay = cam->ScreenPointToRay(Vector2{tap.x, tap.y});
        const Vector3 picked = cam->ScreenToWorldPoint(tap);
        const Vector3 along = picked - tapRay.origin;
        // The cross product of parallel vectors is zero, which also holds for a point behind the
        // origin; the positive dot product below rules that out.
        EXPECT_NEAR(Vector3::Cross(along, tapRay.direction).magnitude(), 0, 1e-3f) << "the picked point lies on the ray";
        EXPECT_GT(Vector3::Dot(along, tapRay.direction), 0);
    }
}

TEST(Camera, MatricesFollowLensAndPose) {
    testkit::TestWorld t;
    Screen::SetSize(1000, 500);
    Camera* cam = MakeCamera({0, 1, 0}, {0, 0, 0});
    cam->fieldOfView = 50;
    cam->nearClipPlane = 0.5f;
    cam->farClipPlane = 300;
    EXPECT_EQ(cam->aspect(), 2.0f);
    // Compared exactly, so the camera has to build its matrix from the same lens values, with the
    // aspect 1000 / 500 = 2 taken from the screen.
    EXPECT_EQ(cam->projectionMatrix(), Matrix4x4::Perspective(50, 2, 0.5f, 300));
    // An aspect set by hand wins over the screen's until ResetAspect.
    cam->SetAspect(0.5f);
    EXPECT_EQ(cam->projectionMatrix(), Matrix4x4::Perspective(50, 0.5f, 0.5f, 300));
    cam->ResetAspect();
    EXPECT_EQ(cam->aspect(), 2.0f);
    // The camera sits at y = 1, so the point ends up 7 straight ahead. Camera space has +z
    // forward.
    ExpectNear(cam->worldToCameraMatrix().MultiplyPoint3x4({0, 1, 7}), {0, 0, 7});

    // Bottom-left, top-left, top-right, bottom-right at the far plane, in camera space.
    const auto corners = cam->CalculateFrustumCorners(Rect{0, 0, 1, 1}, 300);
    // Half height at the far plane: tan(25) * 300, about 139.9. The aspect of 2 makes the half
    // width about 279.8.
    const float h = std::tan(25 * Mathf::Deg2Rad) * 300;
    ExpectNear(corners[0], {-2 * h, -h, 300}, 0.01f);
    ExpectNear(corners[1], {-2 * h, h, 300}, 0.01f);
    ExpectNear(corners[2], {2 * h, h, 300}, 0.01f);
    ExpectNear(corners[3], {2 * h, -h, 300}, 0.01f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    testkit::TestWorld t;
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first but untagged, so it must not be picked; it is also the one camera left at the
    // end.
    MakeCamera({0, 0, 0}, {0, 0, 0});  // untagged
    Camera* a = MakeCamera({0, 0, 0}, {0, 0, 0}, "MainCamera");
    Camera* b = MakeCamera({0, 0, 0}, {0, 0, 0}, "MainCamera");
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::main(), b) << "re-enabled cameras go to the back of the order";
    // Deactivating the object takes its camera out of the running just as disabling the component
    // does.
    b->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), a);
    Destroy(&a->gameObject());
    // One frame runs between the Destroy call and the checks on its result.
    t.Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
    // The untagged camera is the one counted: a is destroyed, and b still exists but is inactive.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

// A window narrower than the portrait frame widens the vertical view so the sides of the picture
// stay where the frame has them; wider windows keep the lens and see more at the sides.
TEST(Camera, NarrowScreensKeepThePortraitFramesHorizontalView) {
    testkit::TestWorld t;
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->fieldOfView = 50;
    Camera::narrowestAspect = 540.f / 1140.f;
    // The size has to be set before the edge is read, so the lambda does both. At aspect 540 /
    // 1140, about 0.474, the edge is at x = tan(25) * 0.474 * 10, about 2.21.
    const Vector3 edge = [&] {  // where the frame's right edge points, at depth 10
        Screen::SetSize(540, 1140);
        return cam->ViewportToWorldPoint({1, 0.5f, 10});
    }();
    struct Case {
        int w, h;
        bool widened;
    };
    // 300x1140 has aspect 0.263, below the limit. Keeping the frame's sides multiplies tan(25) by
    // 0.474 / 0.263 = 1.8, which gives a vertical view of about 80 degrees. 540x1140 sits exactly
    // on the limit and keeps the lens; the 0.01 slack below absorbs rounding.
    for (Case c : {Case{300, 1140, true}, Case{540, 1140, false}, Case{1000, 700, false}, Case{400, 400, false}}) {
        Screen::SetSize(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(cam->projectionFieldOfView() > 50.01f, c.widened);
        EXPECT_GE(cam->ViewportToWorldPoint({1, 0.5f, 10}).x, edge.x - 1e-3f) << "never less to the side";
        // The screen ray agrees with the projection: the frame's edge lands on the viewport's edge or inside it.
        EXPECT_LE(cam->WorldToViewportPoint(edge).x, 1.f + 1e-4f);
    }
    Screen::SetSize(300, 1140);
    EXPECT_NEAR(cam->ViewportToWorldPoint({1, 0.5f, 10}).x, edge.x, 1e-3f) << "exactly the frame's view on a narrow screen";
    // The limit is static and would carry over into later tests. No aspect is below 0, so 0 leaves
    // the lens alone.
    Camera::narrowestAspect = 0;
}
