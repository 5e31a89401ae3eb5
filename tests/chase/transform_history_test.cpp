/*
 * Checks how timed transform samples are read back and how they are recorded. The fixture tests
 * load three samples by hand into a disabled component, so blending, clamping and the limits of
 * HasSnapshot run on known numbers. The last test instead lets world frames fill the queue, then
 * reads between two recorded positions.
 */
#include <gtest/gtest.h>

#include "chase/transform_history.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "support/test_world.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

TransformHistory::Snapshot Sample(float time, float x, float yaw) {
    TransformHistory::Snapshot s;
    s.localPosition = {x, 0, 0};
    s.position = {x, 10, 0};
    s.localScale = {1, 1, 1};
    s.localRotation = Quaternion::Euler(0, yaw, 0);
    s.rotation = Quaternion::Euler(0, yaw, 0);
    s.timeStamp = time;
    return s;
}

struct TransformHistoryTest : ::testing::Test {
    testkit::TestWorld world;
    TransformHistory* history = world.Make<TransformHistory>("Bird");
    void SetUp() override {
        history->SetEnabled(false);  // only the samples below
        // The queue is ordered newest first, as recording leaves it. Each 0.1 s adds 1 to x and 20
        // degrees of yaw, so a blend can be worked out by hand.
        history->snapshotQueue = {Sample(10.2f, 2, 40), Sample(10.1f, 1, 20), Sample(10.0f, 0, 0)};
    }
};

TEST_F(TransformHistoryTest, AQueryBetweenTwoSamplesBlendsThem) {
    // 10.15 is halfway between the stamps 10.1 and 10.2, so x is 1.5 and yaw is 30.
    const auto s = history->GetInterpolatedSnapshot(10.15f);
    EXPECT_NEAR(s.localPosition.x, 1.5f, 1e-4f);
    EXPECT_NEAR(s.position.x, 1.5f, 1e-4f);
    EXPECT_NEAR(s.timeStamp, 10.15f, 1e-4f);
    // Rotations are compared by the angle between them because a quaternion and its negation are
    // the same rotation.
    EXPECT_NEAR(Quaternion::Angle(s.rotation, Quaternion::Euler(0, 30, 0)), 0, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(s.localRotation, Quaternion::Euler(0, 30, 0)), 0, 0.05f);
}

TEST_F(TransformHistoryTest, QueriesOutsideTheRecordGiveItsEnds) {
    EXPECT_NEAR(history->GetInterpolatedSnapshot(11.f).localPosition.x, 2, 1e-5f);
    EXPECT_NEAR(history->GetInterpolatedSnapshot(9.f).localPosition.x, 0, 1e-5f);
    EXPECT_NEAR(history->GetInterpolatedSnapshot(10.05f).localPosition.x, 0.5f, 1e-4f);
}

TEST_F(TransformHistoryTest, HasSnapshotExcludesTheNewestAndOldestStamps) {
    EXPECT_FALSE(history->HasSnapshot(10.2f));
    EXPECT_FALSE(history->HasSnapshot(10.0f));
    EXPECT_TRUE(history->HasSnapshot(10.001f));
    EXPECT_TRUE(history->HasSnapshot(10.199f));
    EXPECT_FALSE(history->HasSnapshot(10.3f));
}

TEST(TransformHistoryRecording, RecordsEachFrameNewestFirstAndKeepsMaxSamples) {
    testkit::TestWorld world(0.1);
    auto* history = world.Make<TransformHistory>("Bird");
    history->maxSamples = 5;
    for (int i = 0; i < 8; ++i) {
        // The position is set before the frame that records it, so frame i stores x = i. Eight
        // frames with room for five leave 7 down to 3.
        history->transform().localPosition = {static_cast<float>(i), 0, 0};
        world.Frames(1);
    }
    ASSERT_EQ(history->snapshotQueue.size(), 5u);
    EXPECT_FLOAT_EQ(history->snapshotQueue.front().localPosition.x, 7);
    EXPECT_FLOAT_EQ(history->snapshotQueue.back().localPosition.x, 3);
    EXPECT_NEAR(history->snapshotQueue.front().timeStamp, engine::Time::time, 1e-5f);
    // Half a frame back from the newest sample lies halfway between the last two positions.
    const float t = history->snapshotQueue.front().timeStamp - 0.05f;
    EXPECT_NEAR(history->GetInterpolatedSnapshot(t).localPosition.x, 6.5f, 1e-3f);
}

}  // namespace
