/*
 * Checks how local position, rotation and scale combine into world poses through a parent, and
 * what reparenting, pivot rotation and LookAt do to them. Objects are built in a fresh test world,
 * and expected values are worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "support/test_world.h"

using namespace engine;

namespace {
// Compares by component with a small tolerance, because rotations leave rounding errors that exact
// equality would reject.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}
}  // namespace

TEST(Transform, ChildPoseFollowsTheParent) {
    testkit::TestWorld t;
    auto* parent = GameObject::Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localRotation = Quaternion::Euler(0, 90, 0);
    parent->transform().localScale = {2, 2, 2};
    auto* child = GameObject::Create("child", &parent->transform());
    child->transform().localPosition = {0, 0, 1};
    // Local (0,0,1) is scaled to (0,0,2), yawed to (2,0,0), then moved by the parent's (10,0,0) to
    // give (12,0,0).
    ExpectNear(child->transform().position(), {12, 0, 0}, "forward of a parent yawed right is +x, scaled by 2");
    ExpectNear(child->transform().forward(), {1, 0, 0}, "the child faces the parent's way");
    ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1}, "inverse of the point transform");
    ExpectNear(child->transform().lossyScale(), {2, 2, 2}, "scale multiplies down");
}

TEST(Transform, SetParentKeepsTheWorldPoseOnlyWhenAsked) {
    testkit::TestWorld t;
    auto* a = GameObject::Create("a");
    a->transform().localPosition = {5, 0, 0};
    a->transform().localRotation = Quaternion::Euler(0, 45, 0);
    auto* b = GameObject::Create("b");
    b->transform().localPosition = {1, 2, 3};
    // The parent is moved and turned, so keeping the world position means the local one must
    // change.
    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().position(), {1, 2, 3}, "world position stays");
    auto* c = GameObject::Create("c");
    c->transform().localPosition = {1, 2, 3};
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().localPosition, {1, 2, 3}, "local position stays");
    // c is already a child of a, so this would close a loop; a stays a root.
    a->transform().SetParent(&c->transform());
    EXPECT_EQ(a->transform().parent(), nullptr) << "a cycle is refused";
    EXPECT_TRUE(t.log().Contains("descendant"));
}

TEST(Transform, RotateAroundAPivot) {
    testkit::TestWorld t;
    auto* go = GameObject::Create("p");
    go->transform().localPosition = {1, 0, 0};
    go->transform().RotateAround({0, 0, 0}, Vector3::up, 90);
    ExpectNear(go->transform().position(), {0, 0, -1}, "(1,0,0) yawed 90 about the origin");
    // Starts again from the origin without rotation, so the turn above cannot affect the LookAt
    // check.
    go->transform().localPosition = {0, 0, 0};
    go->transform().localRotation = Quaternion::identity;
    go->transform().LookAt(Vector3{0, 0, -5});
    ExpectNear(go->transform().forward(), {0, 0, -1}, "LookAt");
}
