// Switching scenery off: the culling-group system by what the main camera sees, and the distance
// markers by how far they are from the point ahead of the culling system's object.
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "render/culling_group_system.h"
#include "render/simple_distance_culling.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Quaternion;
using engine::Vector3;

// The camera stays at the origin facing +z, and its far plane of 2000 lies well beyond every cube
// placed below, so only direction decides what it sees.
engine::Camera* MakeMainCamera() {
    auto* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<engine::Camera>();
    cam->farClipPlane = 2000;
    return cam;
}

MeshRenderer* MakeCube(const char* name, Vector3 position, engine::Transform* parent) {
    GameObject* go = engine::CreatePrimitive(engine::PrimitiveType::Cube, name, parent);
    go->transform().SetPosition(position);
    return go->GetComponent<MeshRenderer>();
}

// Members are built in declaration order: the world must come first because the camera and the
// cubes are created in it, and root must precede the cubes parented to it.
struct CullingGroupScene : ::testing::Test {
    testkit::TestWorld t;
    engine::Camera* cam = MakeMainCamera();
    GameObject* root = GameObject::Create("Scenery");
    MeshRenderer* ahead = MakeCube("Ahead", {0, 0, 50}, &root->transform());
    MeshRenderer* behind = MakeCube("Behind", {0, 0, -50}, &root->transform());
    MeshRenderer* hidden = MakeCube("Hidden", {0, 0, 60}, &root->transform());

    // The system collects its renderers and spheres as it is added, before any frame runs.
    // Whatever should affect that, such as hiding an object or moving a cube, has to happen before
    // the component is added.
    CullingGroupSystem* Make() {
        hidden->gameObject().SetActive(false);
        return root->AddComponent<CullingGroupSystem>();
    }
};

TEST_F(CullingGroupScene, TakesOneSpherePerActiveRendererWithSpareSlots) {
    CullingGroupSystem* sys = Make();
    ASSERT_EQ(sys->renders.size(), 2u) << "the renderer on an inactive object is not collected";
    EXPECT_EQ(sys->renders[0].get(), ahead);
    EXPECT_EQ(sys->renders[1].get(), behind);
    // Two renderers plus 100 spare slots. The group itself is told to use only the two filled
    // spheres, while sphereCount stands at 1, the index of the last one.
    EXPECT_EQ(sys->spheres.size(), 102u);
    EXPECT_EQ(sys->sphereCount, 1);
    EXPECT_EQ(sys->cullingGroup->boundingSphereCount(), 2);
    EXPECT_TRUE(Vector3::Approximately(sys->spheres[1].position, {0, 0, -50}));
    // The sphere encloses the unit cube, so its radius is half the diagonal: the square root of
    // 0.75, about 0.866.
    EXPECT_NEAR(sys->spheres[0].radius, (Vector3{0.5f, 0.5f, 0.5f}).magnitude(), 1e-4f);
}

TEST_F(CullingGroupScene, RenderersFollowWhatTheMainCameraSees) {
    Make();
    t.Frames(1);
    EXPECT_TRUE(ahead->enabled());
    EXPECT_FALSE(behind->enabled());

    // Half a turn about y swaps the two cubes at z = 50 and z = -50, so one must be switched off
    // and the other on in the same frame.
    cam->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    t.Frames(1);
    EXPECT_FALSE(ahead->enabled());
    EXPECT_TRUE(behind->enabled());
}

TEST_F(CullingGroupScene, DistanceBandsCountFromAHundredMetresAheadOfTheCamera) {
    ahead->transform().SetPosition({0, 0, 250});   // 150 from the point ahead: nearer than 200
    behind->transform().SetPosition({0, 0, 350});  // 250 from it
    CullingGroupSystem* sys = Make();
    t.Frames(1);
    EXPECT_EQ(sys->cullingGroup->GetDistance(0), 0);
    EXPECT_EQ(sys->cullingGroup->GetDistance(1), 1);

    // The point ahead is now at z = 300, only 50 m from the cube at 350, which drops from band 1
    // to band 0.
    cam->transform().SetPosition({0, 0, 200});  // the point ahead moves with the camera
    t.Frames(1);
    EXPECT_EQ(sys->cullingGroup->GetDistance(1), 0);
}

TEST_F(CullingGroupScene, StopsSwitchingOnceDestroyedAndSurvivesALostRenderer) {
    CullingGroupSystem* sys = Make();
    t.Frames(1);
    // The system still holds a sphere for this cube, and the half turn below brings that sphere
    // into view, so the callback meets a renderer that no longer exists.
    engine::Destroy(&behind->gameObject());
    t.Frames(1);
    cam->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    t.Frames(1);  // the lost renderer's sphere changes state
    EXPECT_FALSE(ahead->enabled());
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);

    engine::Destroy(sys);
    t.Frames(1);
    // Facing +z again would switch the cube ahead back on if the group were still at work.
    cam->transform().SetRotation(Quaternion::identity);
    t.Frames(2);
    EXPECT_FALSE(ahead->enabled()) << "a destroyed system's group no longer switches renderers";
}

// Markers at a distance d from the point 175 m ahead of the system's object (at the origin, facing +z).
struct DistanceMarkers : ::testing::Test {
    testkit::TestWorld t;
    SimpleCullingSystem* sys = t.Make<SimpleCullingSystem>("Culling");

    // At z = 175 the marker lies level with the default point ahead, so its distance is simply d.
    SimpleDistanceCulling* Marker(float d) {
        auto* m = t.Make<SimpleDistanceCulling>("Marker");
        m->transform().SetPosition({d, 0, 175});
        return m;
    }
    // Steps frame by frame until the marker's object is `active`; the frame count then, or -1.
    int FrameWhenActiveIs(SimpleDistanceCulling* m, bool active, int maxFrames = 12) {
        for (int i = 0; i < maxFrames; ++i) {
            t.Frames(1);
            if (m->gameObject().activeSelf() == active) return engine::Time::frameCount;
        }
        return -1;
    }
};

TEST_F(DistanceMarkers, AMarkerIsActiveExactlyWhenNearerThanItsCullingDistance) {
    struct Case {
        float d;
        bool active;
    };
    // The bound is strict: with the default distance of 400, a marker at 399 stays on and one at
    // exactly 400 goes off.
    const Case cases[] = {{0, true}, {399, true}, {400, false}, {401, false}, {2000, false}};
    std::vector<SimpleDistanceCulling*> markers;
    for (const Case& c : cases) markers.push_back(Marker(c.d));
    // Any six frames in a row include one whose number divides by five, so each marker has been
    // examined at least once.
    t.Frames(6);
    for (size_t i = 0; i < markers.size(); ++i)
        EXPECT_EQ(markers[i]->gameObject().activeSelf(), cases[i].active) << "d = " << cases[i].d;

    // Both settings are needed to switch this marker off: with the default bias it would be 0 m
    // away, and with the default distance 175 m would still be near.
    SimpleDistanceCulling* custom = Marker(0);
    custom->cullingDist = 100;
    custom->distanceBias = 0;  // measured from the system's own position, 175 m away

    t.Frames(5);
    EXPECT_FALSE(custom->gameObject().activeSelf()) << "each marker's own distance and bias count";
}

TEST_F(DistanceMarkers, RunsOnlyEveryFifthFrameAndBringsFarMarkersBackWhenNear) {
    SimpleDistanceCulling* m = Marker(500);
    const int off = FrameWhenActiveIs(m, false);
    ASSERT_NE(off, -1);
    EXPECT_EQ(off % 5, 0) << "switched off on frame " << off;

    // The object is inactive now, so it can only come back if the system keeps checking inactive
    // markers.
    m->transform().SetPosition({10, 0, 175});
    const int on = FrameWhenActiveIs(m, true);
    ASSERT_NE(on, -1) << "a switched-off marker stays listed";
    EXPECT_EQ(on % 5, 0) << "switched on on frame " << on;
    EXPECT_LE(on - off, 5);

    // This spot is 175 m from the point at z = 175. After the half turn the point is at z = -175,
    // 525 m away and past the limit of 400.
    m->transform().SetPosition({0, 0, 350});
    t.Frames(5);
    ASSERT_TRUE(m->gameObject().activeSelf());
    sys->transform().SetRotation(Quaternion::Euler(0, 180, 0));  // the point ahead turns with the system
    EXPECT_NE(FrameWhenActiveIs(m, false), -1);
}

TEST_F(DistanceMarkers, DestroyedMarkersLeaveTheList) {
    SimpleDistanceCulling* a = Marker(10);
    Marker(20);
    // The list is static and shared by all markers, so the count of two also shows that no marker
    // from an earlier test is still in it.
    EXPECT_EQ(SimpleDistanceCulling::cullingList->size(), 2u);
    engine::Destroy(&a->gameObject());
    t.Frames(6);
    ASSERT_EQ(SimpleDistanceCulling::cullingList->size(), 1u);
    // The x position tells which marker survived.
    EXPECT_EQ(SimpleDistanceCulling::cullingList.get()[0].get()->transform().position().x, 20);
}

}  // namespace
