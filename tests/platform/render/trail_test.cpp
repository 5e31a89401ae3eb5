#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/render/trail_renderer.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Moves its object along +x at a fixed speed in LateUpdate, as followers do.
class Mover : public Behaviour {
public:
    float speed = 1.0f;
    void LateUpdate() override { transform().localPosition.x += speed * Time::deltaTime; }
};

struct TrailFixture : ::testing::Test {
    testkit::TestWorld t{0.1};  // ten frames a second keeps the arithmetic readable
    TrailRenderer* trail = nullptr;
    Mover* mover = nullptr;

    void SetUp() override {
        trail = t.Make<TrailRenderer>("Contrail");
        mover = trail->gameObject().AddComponent<Mover>();
        trail->time = 1.0f;
        trail->minVertexDistance = 0.05f;
    }
};

TEST_F(TrailFixture, AppendsWhereTheObjectEndedEachFrame) {
    t.Frames(3);
    // Sampled after LateUpdate: the point of frame n is where the mover put it in that frame.
    ASSERT_EQ(trail->positionCount(), 3);
    EXPECT_NEAR(trail->GetPosition(0).x, 0.1f, 1e-5f);
    EXPECT_NEAR(trail->GetPosition(2).x, 0.3f, 1e-5f);
}

TEST_F(TrailFixture, SkipsMovesShorterThanMinVertexDistance) {
    trail->time = 10.0f;
    trail->minVertexDistance = 0.25f;
    t.Frames(10);  // 0.1 per frame: a point every third frame after the first
    EXPECT_EQ(trail->positionCount(), 4);
    mover->speed = 0;
    t.Frames(3);
    EXPECT_EQ(trail->positionCount(), 4);
}

TEST_F(TrailFixture, AgesPointsOutAfterTime) {
    trail->time = 0.95f;  // off the frame grid, so no point sits exactly on the limit
    t.Frames(5);
    EXPECT_EQ(trail->positionCount(), 5);
    t.Frames(10);  // 1.5 s in: only points younger than 1 s stay
    EXPECT_EQ(trail->positionCount(), 10);
    EXPECT_NEAR(trail->GetPosition(0).x, 0.6f, 1e-4f);
    for (int i = 0; i < trail->positionCount(); ++i) EXPECT_LE(trail->GetPointAge(i), 0.95f);
}

TEST_F(TrailFixture, EmittingOffStopsAppendingAndTheTrailDrainsAway) {
    t.Frames(4);
    trail->emitting = false;
    t.Frames(3);
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_NEAR(trail->GetPosition(3).x, 0.4f, 1e-5f);
    t.Frames(8);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    t.Frames(1);
    EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(TrailFixture, PausedGameTimeFreezesTheTrail) {
    t.Frames(4);
    Time::timeScale = 0;
    t.Frames(30);
    EXPECT_EQ(trail->positionCount(), 4);
    Time::timeScale = 1;
}

TEST_F(TrailFixture, DisabledRendererNeitherAppendsNorKeepsStalePoints) {
    t.Frames(3);
    trail->SetEnabled(false);
    t.Frames(20);
    EXPECT_EQ(trail->positionCount(), 3);  // no step while disabled
    trail->SetEnabled(true);
    t.Frames(1);  // the old points are 2 s old by now
    EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(TrailFixture, PositionsCanBeRewrittenKeepingTheirAges) {
    mover->speed = 0;
    trail->emitting = false;
    trail->AddPositions({{0, 0, 0}, {1, 0, 0}});
    t.Frames(5);
    trail->SetPositions({{0, 5, 0}, {1, 5, 0}, {2, 5, 0}});
    EXPECT_EQ(trail->GetPositions(), (std::vector<Vector3>{{0, 5, 0}, {1, 5, 0}, {2, 5, 0}}));
    EXPECT_NEAR(trail->GetPointAge(0), 0.5f, 1e-5f);
    EXPECT_NEAR(trail->GetPointAge(2), 0.0f, 1e-6f);
    trail->SetPosition(1, {9, 9, 9});
    trail->SetPosition(7, {1, 1, 1});  // out of range: ignored
    EXPECT_EQ(trail->GetPosition(1), (Vector3{9, 9, 9}));
    t.Frames(6);  // the two old points pass 1 s, the new one does not
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailFixture, WidthAndColourAlongTheTrail) {
    trail->startWidth = 1.0f;
    trail->endWidth = 0.0f;
    trail->widthMultiplier = 0.5f;
    EXPECT_FLOAT_EQ(trail->WidthAt(0), 0.5f);
    EXPECT_FLOAT_EQ(trail->WidthAt(0.5f), 0.25f);
    trail->widthCurve = AnimationCurve::Linear(0, 2, 1, 4);
    EXPECT_FLOAT_EQ(trail->WidthAt(0.5f), 1.5f);
    trail->startColor = Color{1, 1, 1, 1};
    trail->endColor = Color{1, 1, 1, 0};
    EXPECT_FLOAT_EQ(trail->ColorAt(0.25f).a, 0.75f);
}

TEST_F(TrailFixture, BoundsCoverThePointsInWorldSpace) {
    trail->startWidth = trail->endWidth = 0.2f;
    t.Frames(10);
    Bounds b = trail->bounds();
    EXPECT_NEAR(b.min().x, 0.1f - 0.1f, 1e-4f);
    EXPECT_NEAR(b.max().x, 1.0f + 0.1f, 1e-4f);
}

}  // namespace
