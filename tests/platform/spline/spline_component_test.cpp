// The Spline component: queries through its object's transform.
#include <gtest/gtest.h>

#include "courses.h"
#include "platform/core/game_object.h"
#include "platform/spline/spline.h"
#include "support/test_world.h"

using namespace engine;
using splinetest::ExpectNear;

namespace {
// The points are unevenly spaced and differ in height, so direction and slope both change along
// the course.
const std::vector<Vector3> kPoints{{0, 0, 0}, {0, 2, 20}, {15, 4, 35}, {30, 0, 40}, {45, -3, 60}};
}

TEST(SplineComponent, WorldAndLocalConvertThroughAMovedRotatedTransform) {
    testkit::TestWorld t;
    // The parent adds an offset and a 90 degree yaw, the child an offset and a 30 degree roll. The
    // two turn about different axes, so a conversion that read only the child's local values, or
    // combined the rotations in the wrong order, would miss.
    auto* parent = GameObject::Create("course root");
    parent->transform().localPosition = {100, 5, -40};
    parent->transform().localRotation = Quaternion::Euler(0, 90, 0);
    auto* go = GameObject::Create("spline", &parent->transform());
    go->transform().localPosition = {0, 10, 0};
    go->transform().localRotation = Quaternion::Euler(0, 0, 30);
    Spline* spline = go->AddComponent<Spline>(kPoints);

    // Held by reference, so the parent's later move shows through it in the last check.
    const Transform& tr = go->transform();
    for (float tf : {0.0f, 0.3f, 0.77f, 1.0f}) {
        const Vector3 local = spline->Interpolate(tf);
        const Vector3 world = spline->GetWorldPosition(tf);
        ExpectNear(world, tr.TransformPoint(local), 1e-3f, "world position");
        ExpectNear(spline->ToLocalPosition(world), local, 1e-3f, "back to local");
        // A direction takes the rotation but not the offset; adding the translation here would
        // ruin a unit vector.
        ExpectNear(spline->GetWorldTangent(tf), tr.rotation() * spline->GetTangent(tf), 1e-4f, "world tangent");
        ExpectNear(spline->ToWorldDirection(spline->GetUp(tf)), spline->GetWorldUp(tf), 1e-4f, "world up");
        // A world point beside the course finds the TF of its local counterpart.
        const Vector3 beside = world + tr.rotation() * (spline->GetUp(tf) * 2.0f);
        // The offset runs along the up, at right angles to the tangent, so stepping 2 units aside
        // leaves the same curve point nearest and the TF must come back unchanged.
        EXPECT_NEAR(spline->GetNearestPointTFWorld(beside), tf, 1e-3f);
        EXPECT_NEAR(spline->GetNearestPointTF(spline->ToLocalPosition(beside)), tf, 1e-3f);
    }
    // Moving the object moves the answers without touching the curve.
    parent->transform().localPosition += Vector3{0, 0, 50};
    ExpectNear(spline->GetWorldPosition(0.5f), tr.TransformPoint(spline->Interpolate(0.5f)), 1e-3f, "after a move");
}

TEST(SplineComponent, WorldUpOrientationIgnoresTheSplinesRoll) {
    testkit::TestWorld t;
    Spline* spline = t.Make<Spline>("rolled spline", kPoints);
    spline->transform().localRotation = Quaternion::Euler(0, 20, 40);  // rolled 40 degrees
    for (float tf : {0.1f, 0.5f, 0.9f}) {
        const Quaternion level = spline->GetWorldOrientation(tf, SplineUp::World);
        ExpectNear(level * Vector3::forward, spline->GetWorldTangent(tf), 1e-4f, "looks along the tangent");
        EXPECT_NEAR((level * Vector3::right).y, 0.0f, 1e-4f) << "no roll in world up mode";
        const Vector3 levelUp = spline->ToWorldDirection(spline->GetUp(tf, SplineUp::World));
        // The cross product is the normal of the upright plane through the tangent, so a zero dot
        // product puts the up inside that plane.
        EXPECT_NEAR(Vector3::Dot(levelUp, Vector3::Cross(spline->GetWorldTangent(tf), Vector3::up)), 0.0f, 1e-4f)
            << "the world-mode up stays in the upright plane through the tangent";
        // The dot product above would also accept an up pointing straight the other way; this
        // rules that out.
        EXPECT_GT(levelUp.y, 0.0f);
        // The local answer with world up, turned by the object, is the same rotation.
        const Quaternion viaLocal = spline->transform().rotation() * spline->GetOrientation(tf, SplineUp::World);
        EXPECT_TRUE(Quaternion::Approximately(viaLocal, level, 0.05f));

        const Quaternion rolled = spline->GetWorldOrientation(tf, SplineUp::Spline);
        ExpectNear(rolled * Vector3::up, spline->GetWorldUp(tf), 1e-4f, "spline up mode rolls with the spline");
        // Without this, both modes could return the same rotation and the checks above might not
        // tell.
        EXPECT_GT(Quaternion::Angle(rolled, level), 10.0f) << "the spline's roll shows";
    }
}
