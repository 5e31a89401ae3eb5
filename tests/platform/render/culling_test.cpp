/*
 * Checks which spheres and boxes a view frustum keeps, and how a culling group turns that answer
 * into visibility and distance-band events. A view-projection matrix gives six planes for the
 * direct frustum tests; the group tests supply the same matrix, or a live camera, and read back
 * events and queries. Results are read only after a frame has been run, since that is when the
 * group evaluates its spheres. The first evaluation reports every counted sphere, so tests
 * interested in a later change clear the recorded events before making it.
 */
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/render/culling_group.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A camera at the origin looking along +z with a 90° vertical field of view, square aspect.
Matrix4x4 ViewProjection(const Vector3& eye = {0, 0, 0}) {
    // The inverse of the camera's placement takes world points into camera space, so it must stand
    // to the right of the projection and act first.
    const Matrix4x4 view = Matrix4x4::TRS(eye, Quaternion::identity, {1, 1, 1}).inverse();
    return Matrix4x4::Perspective(90, 1, 0.3f, 100) * view;
}

TEST(Frustum, ClassifiesSpheresAgainstEachPlane) {
    const Frustum f = Frustum::FromViewProjection(ViewProjection());
    struct Case {
        Vector3 center;
        float radius;
        bool inside;
    };
    // With 90 degrees and square aspect the side planes are x = ±z and y = ±z, so a centre at (12,
    // 0, 10) is (12 - 10) / sqrt(2) = 1.41 outside and radius 1 misses, while (11, 0, 10) is 0.71
    // outside and touches. Near is 0.3: from z = 0.1, radius 0.1 reaches 0.2 and radius 0.3
    // reaches 0.4. Far is 100: from z = 105, radius 10 reaches back to 95.
    for (Case c : {Case{{0, 0, 10}, 0.5f, true}, Case{{0, 0, -5}, 1, false}, Case{{0, 0, 0.1f}, 0.1f, false},
                   Case{{0, 0, 0.1f}, 0.3f, true}, Case{{0, 0, 150}, 10, false}, Case{{0, 0, 105}, 10, true},
                   Case{{12, 0, 10}, 1, false}, Case{{11, 0, 10}, 1, true}, Case{{0, -12, 10}, 1, false}}) {
        EXPECT_EQ(f.IntersectsSphere(c.center, c.radius), c.inside)
            << c.center.x << "," << c.center.y << "," << c.center.z << " r " << c.radius;
    }
}

// A long strip below the view: its bounding sphere reaches into the frustum, its box does not.
TEST(Frustum, ClassifiesBoxesTighterThanTheirSpheres) {
    const Frustum f = Frustum::FromViewProjection(ViewProjection());
    struct Case {
        Bounds box;
        bool inside;
    };
    // The second triple holds half sizes. The strip at y = -13 has its best corner at y = -12, z =
    // 11, still below the plane y = -z; raised to y = -10 it crosses that plane.
    for (Case c : {Case{{{0, 0, 10}, {1, 1, 1}}, true}, Case{{{0, 0, -5}, {1, 1, 1}}, false},
                   Case{{{0, -13, 10}, {40, 1, 1}}, false}, Case{{{0, -10, 10}, {40, 1, 1}}, true},
                   Case{{{0, -40, 50}, {60, 1, 60}}, true}, Case{{{0, 0, 130}, {5, 5, 5}}, false}}) {
        EXPECT_EQ(f.IntersectsBox(c.box), c.inside) << c.box.center.x << "," << c.box.center.y << "," << c.box.center.z;
    }
    EXPECT_TRUE(f.IntersectsSphere({0, -13, 10}, Vector3{40, 1, 1}.magnitude())) << "the sphere would keep the strip";
}

// Members are destroyed in reverse order, so the group goes before the event list its callback
// writes to and before the world. Keep the group last.
struct CullingFixture : ::testing::Test {
    testkit::TestWorld t;
    std::vector<CullingGroupEvent> events;
    std::unique_ptr<CullingGroup> group;

    void SetUp() override {
        group = std::make_unique<CullingGroup>();
        group->SetViewProjection(ViewProjection());
        group->onStateChanged.Subscribe([this](const CullingGroupEvent& e) { events.push_back(e); });
    }
};

// A sphere that starts hidden is reported as having become invisible, so a listener learns the
// starting state of both kinds.
TEST_F(CullingFixture, FirstEvaluationReportsEverySphere) {
    group->SetBoundingSpheres({{{0, 0, 10}, 1}, {{0, 0, -10}, 1}});
    t.Frames(1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].hasBecomeVisible());
    EXPECT_TRUE(events[1].hasBecomeInvisible());
    EXPECT_TRUE(group->IsVisible(0));
    EXPECT_FALSE(group->IsVisible(1));
    events.clear();
    t.Frames(3);
    EXPECT_TRUE(events.empty());  // nothing changed
}

TEST_F(CullingFixture, VisibilityFlipsWhenASphereLeavesTheFrustum) {
    group->SetBoundingSpheres({{{0, 0, 10}, 1}, {{5, 0, 10}, 1}});
    t.Frames(1);
    events.clear();
    // The sphere is edited in place, without setting the list again, and the next frame picks it
    // up. At x = 30, z = 10 it lies about 14 outside the side plane, far more than its radius of
    // 1.
    group->boundingSpheres()[1].position = {30, 0, 10};
    t.Frames(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].index, 1);
    EXPECT_TRUE(events[0].hasBecomeInvisible());
    EXPECT_FALSE(group->IsVisible(1));
    std::vector<int> visible;
    EXPECT_EQ(group->QueryIndices(true, visible), 1);
    EXPECT_EQ(visible, std::vector<int>{0});
    // The camera turning around hides the other one as well.
    group->SetViewProjection(ViewProjection() * Matrix4x4::Rotate(Quaternion::Euler(0, 180, 0)));
    // The rotation applies to world points before the view, so the sphere at (0, 0, 10) lands at z
    // = -10, behind the camera. Sphere 1 was hidden already and stays so, which leaves one event.
    events.clear();
    t.Frames(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].index, 0);
    EXPECT_TRUE(events[0].hasBecomeInvisible());
}

// Bands are measured to the sphere's surface: centre distance minus radius, here 50 - 5 = 45,
// below 200 and so band 0. Reaching a limit exactly already counts as the next band.
TEST_F(CullingFixture, DistanceBandsFollowTheReferencePoint) {
    group->SetBoundingSpheres({{{0, 0, 50}, 5}});
    group->SetBoundingDistances({200});
    group->SetDistanceReferencePoint(Vector3{0, 0, 0});
    t.Frames(1);
    EXPECT_EQ(group->GetDistance(0), 0);
    events.clear();

    auto* ref = GameObject::Create("Reference");
    // Given a transform instead of a fixed point, the group follows it, so the later moves need no
    // further call.
    group->SetDistanceReferencePoint(&ref->transform());
    ref->transform().localPosition = {0, 0, -160};  // 210 to the centre, 205 to the surface
    t.Frames(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].previousDistance, 0);
    EXPECT_EQ(events[0].currentDistance, 1);
    // The reference point does not affect the frustum, so this event comes from the band change
    // alone.
    EXPECT_EQ(events[0].isVisible, events[0].wasVisible);
    EXPECT_EQ(group->GetDistance(0), 1);

    ref->transform().localPosition = {0, 0, -155};  // exactly 200 to the surface: band 1
    t.Frames(1);
    EXPECT_EQ(group->GetDistance(0), 1);
    ref->transform().localPosition = {0, 0, -140};
    t.Frames(1);
    EXPECT_EQ(group->GetDistance(0), 0);

    // The order matters to the check: 145 lies between 100 and 300, giving band 1, whereas a
    // search through the unsorted list would stop at 300 and give band 0.
    group->SetBoundingDistances({300, 100});  // sorted here
    ref->transform().localPosition = {0, 0, -100};  // 145 to the surface
    t.Frames(1);
    EXPECT_EQ(group->GetDistance(0), 1);
}

// The third sphere is also in view, so only the count of 2 can keep it out of the events and make
// it read as invisible.
TEST_F(CullingFixture, OnlyTheCountedSpheresTakePart) {
    group->SetBoundingSpheres({{{0, 0, 10}, 1}, {{0, 0, 20}, 1}, {{0, 0, 30}, 1}});
    group->SetBoundingSphereCount(2);
    t.Frames(1);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(group->IsVisible(2));
}

TEST_F(CullingFixture, DisposedGroupSendsNothing) {
    group->SetBoundingSpheres({{{0, 0, 10}, 1}});
    // Disposed before any frame has run, the group does not even send its first report.
    group->Dispose();
    t.Frames(2);
    EXPECT_TRUE(events.empty());
    group.reset();  // and its destruction is harmless
    t.Frames(1);
}

TEST(CullingGroup, SwitchesRenderersWithTheMainCamera) {
    testkit::TestWorld t;
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetAspect(1);
    cam->farClipPlane = 500;

    std::vector<MeshRenderer*> renderers;
    std::vector<BoundingSphere> spheres;
    for (float z : {20.0f, 40.0f, -40.0f}) {
        auto* go = CreatePrimitive(PrimitiveType::Cube);
        go->transform().localPosition = {0, 0, z};
        auto* r = go->GetComponent<MeshRenderer>();
        renderers.push_back(r);
        // The length of the half-size vector is the distance from centre to corner, so the sphere
        // encloses the whole box. List order ties each sphere's event index to its renderer.
        spheres.push_back({go->transform().position(), r->bounds().extents.magnitude()});
    }
    CullingGroup group;
    group.SetBoundingSpheres(spheres);
    group.SetTargetCamera(Camera::main());
    group.onStateChanged.Subscribe([&](const CullingGroupEvent& e) {
        if (e.hasBecomeVisible()) renderers[e.index]->SetEnabled(true);
        if (e.hasBecomeInvisible()) renderers[e.index]->SetEnabled(false);
    });
    t.Frames(1);
    EXPECT_TRUE(renderers[0]->enabled());
    EXPECT_TRUE(renderers[1]->enabled());
    EXPECT_FALSE(renderers[2]->enabled());

    // The group reads the target camera again each frame, so turning it is enough to swap the
    // cubes in front with the one behind.
    camGo->transform().SetEulerAngles({0, 180, 0});
    t.Frames(1);
    EXPECT_FALSE(renderers[0]->enabled());
    EXPECT_TRUE(renderers[2]->enabled());

    // Once the camera is gone the last state holds.
    Destroy(camGo);
    t.Frames(2);
    EXPECT_TRUE(renderers[2]->enabled());
}

TEST(CullingGroup, FollowsTheMainCameraWhenNoTargetIsSet) {
    testkit::TestWorld t;
    CullingGroup group;
    group.SetBoundingSpheres({{{0, 0, 10}, 1}});
    t.Frames(1);
    EXPECT_FALSE(group.IsVisible(0));  // no camera yet: unknown, reported invisible
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    // The group was never given a target, yet it finds this tagged camera on the next frame even
    // though it was created after the group.
    camGo->AddComponent<Camera>();
    t.Frames(1);
    EXPECT_TRUE(group.IsVisible(0));
}

}  // namespace
