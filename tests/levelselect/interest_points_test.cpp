// Map markers pulsing outward from a point.
#include <gtest/gtest.h>

#include "levelselect/point_of_interest_manager.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;

// Builds a point with a sphere as its child. The component scales the child through scalar and
// fades it through render, so both are set here before the first frame runs.
OverviewInterestPoint* Point(const Vector3& at) {
    auto* go = engine::GameObject::Create("Point");
    go->transform().localPosition = at;
    auto* p = go->AddComponent<OverviewInterestPoint>();
    engine::GameObject* ring = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "Ring", &go->transform());
    p->scalar = ring;
    p->render = ring->GetComponent<engine::MeshRenderer>();
    return p;
}

TEST(PointOfInterest, PointsPopUpOneAfterAnotherByTheirDistanceFromTheOrigin) {
    // The pulse spreads at 200 units a second: 100 / 200 = 0.5 s for the near point and 400 / 200
    // = 2 s for the far one. The checks fall at about 0.45, 0.55, 1.05 and 2.15 s.
    testkit::TestWorld t;
    auto* manager = t.Make<PointOfInterestManager>("Manager");
    OverviewInterestPoint* near = Point({100, 0, 0});  // pulses after 0.5 s
    OverviewInterestPoint* far = Point({0, 0, 400});   // after 2 s
    // One frame lets the points start and hide themselves before the pulse is sent.
    t.Frames(1);
    EXPECT_FALSE(near->gameObject().activeSelf()) << "hidden until pulsed";
    manager->Pulse({0, 0, 0});
    t.Seconds(0.45);
    EXPECT_FALSE(near->gameObject().activeSelf());
    t.Seconds(0.1);
    EXPECT_TRUE(near->gameObject().activeSelf());
    EXPECT_LT(near->scalar->transform().localScale.x, 0.3f) << "it grows from nothing";
    EXPECT_FLOAT_EQ(near->render->material()->color().a, 1);
    EXPECT_FALSE(far->gameObject().activeSelf());
    t.Seconds(0.5);
    EXPECT_GT(near->scalar->transform().localScale.x, 0.8f);
    EXPECT_LT(near->render->material()->color().a, 0.5f) << "and fades as it grows";
    t.Seconds(1.1);
    EXPECT_TRUE(far->gameObject().activeSelf());
}

TEST(PointOfInterest, ClearAllStopsThePulsesStillWaiting) {
    testkit::TestWorld t;
    auto* manager = t.Make<PointOfInterestManager>("Manager");
    // Due after 200 / 200 = 1 s, so the two seconds below would show it if its pulse were still
    // waiting.
    OverviewInterestPoint* p = Point({0, 0, 200});
    t.Frames(1);
    manager->Pulse({0, 0, 0});
    manager->ClearAll();
    t.Seconds(2);
    EXPECT_FALSE(p->gameObject().activeSelf());
}

TEST(PointOfInterest, TheClosestDotIsThePointMostAlongTheDirection) {
    testkit::TestWorld t;
    auto* manager = t.Make<PointOfInterestManager>("Manager");
    // With no points in the list the answer is null, so callers have to check it.
    EXPECT_EQ(manager->ClosestDot({0, 0, 0}, {0, 0, 1}), nullptr);
    OverviewInterestPoint* ahead = Point({1, 0, 50});
    OverviewInterestPoint* twin = Point({-1, 0, 50});  // as far along: the earlier one stays
    OverviewInterestPoint* right = Point({30, 0, 5});
    OverviewInterestPoint* behind = Point({0, 0, -3});
    // Along z the points lie at 50, 50, 5 and -3. The first two tie and the earlier one wins; the
    // direction's length of 9 does not change the order.
    EXPECT_EQ(manager->ClosestDot({0, 0, 0}, {0, 0, 9}), ahead);
    EXPECT_EQ(manager->ClosestDot({0, 0, 0}, {1, 0, 0}), right);
    EXPECT_EQ(manager->ClosestDot({0, 0, 0}, {0, 0, -1}), behind);
    engine::Destroy(&ahead->gameObject());
    // Destroy takes effect at the end of the frame, so a frame has to pass before the point is out
    // of the list.
    t.Frames(1);
    EXPECT_EQ(manager->ClosestDot({0, 0, 0}, {0, 0, 1}), twin) << "a destroyed point leaves the list";
    EXPECT_EQ(OverviewInterestPoint::list->size(), 3u);
}

TEST(PointOfInterest, TheFirstManagerIsMainAndASecondRemovesItself) {
    testkit::TestWorld t;
    auto* first = t.Make<PointOfInterestManager>("First");
    auto* second = t.Make<PointOfInterestManager>("Second");
    // A Ref turns false once its object is destroyed, while the plain pointer second must not be
    // used after the frame below.
    engine::Ref<engine::GameObject> secondObject = &second->gameObject();
    t.Frames(1);
    EXPECT_EQ(PointOfInterestManager::main.get().get(), first);
    EXPECT_FALSE(secondObject);
}

}  // namespace
