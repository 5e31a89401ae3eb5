/*
 * Drives the rig alone along a straight spline of 1000 units, with speed and path taken from the
 * rig and not from a chase sequence. Distance, z position and share of the course then follow from
 * each other by simple sums. The last test checks the plain rig that moves without a spline.
 */
#include <gtest/gtest.h>

#include "chase/chase_rig.h"
#include "chase/chaser_spline_rig.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/spline/spline.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;

struct SplineRigTest : ::testing::Test {
    testkit::TestWorld world{0.05};
    engine::Spline* spline = world.Make<engine::Spline>(
        "Course", std::vector<Vector3>{{0, 0, 0}, {0, 0, 250}, {0, 0, 500}, {0, 0, 750}, {0, 0, 1000}});
    ChaserSplineRig* rig = world.Make<ChaserSplineRig>("Rig");

    void SetUp() override {
        rig->useChaseSequenceSpline = false;
        rig->useChaseSequenceSpeed = false;
        rig->_elevationGuide = spline;
        // This factor is static and one test below leaves it at 2, so it is reset before each
        // test.
        ChaserSplineRig::globalSpeedMultiplier = 1.f;
    }
};

TEST_F(SplineRigTest, AStunOverwriteEasesTowardsZeroForOneUpdateOnly) {
    rig->appliedSpeed = 10;
    rig->StunOverwrite();
    world.Frames(1);
    const float dt = 0.05f;
    // One update of 0.05 s takes off 10 * 2 * 0.05 = 1, leaving 9.
    EXPECT_NEAR(rig->appliedSpeed, 10 - 10 * 2 * dt, 1e-4f);
    EXPECT_FALSE(rig->stunOverwritePending());
    const float afterStun = rig->appliedSpeed;
    world.Frames(1);
    EXPECT_GT(rig->appliedSpeed, afterStun) << "without a new overwrite it eases back to its speed";
    EXPECT_NEAR(rig->effectiveSpeed, rig->appliedSpeed, 1e-5f);
}

TEST_F(SplineRigTest, AdvancesByTheGlobalAndOwnFactorsAndStaysAtTheEnd) {
    rig->appliedSpeed = 10;
    rig->speedMultiplier = 0.5f;
    ChaserSplineRig::globalSpeedMultiplier = 2.f;
    world.Frames(1);
    // The factors 2 and 0.5 cancel out, so the rig covers 10 * 0.05 = 0.5.
    EXPECT_NEAR(rig->splineDist, 10 * 0.05f, 1e-4f);
    EXPECT_NEAR(rig->transform().position().z, rig->splineDist, 1e-2f);

    rig->splineDist = 1200;  // beyond the end: not clamped, but the rig waits at the end point
    world.Frames(1);
    EXPECT_GT(rig->splineDist, 1200);
    EXPECT_NEAR(rig->transform().position().z, 1000, 1e-2f);
}

TEST_F(SplineRigTest, TheDNOffsetLengthensTheSpline) {
    rig->splineDist = 500;
    // The offset is added to the length before dividing: 500 / (1000 - 5) is about 0.5025.
    EXPECT_NEAR(rig->GetCurrentDN(-5), 500.f / 995.f, 1e-6f);
    EXPECT_NEAR(rig->GetCurrentDN(0), 0.5f, 1e-6f);
    EXPECT_NEAR(rig->GetCurrentTF(), 0.5f, 1e-4f);
    EXPECT_NEAR(rig->GetOffsetDistOnSpline(100).z, 600, 1e-2f);
}

TEST_F(SplineRigTest, SetOffsetPlacesTheRigAtATF) {
    rig->SetOffset(0.25f);
    EXPECT_NEAR(rig->splineDist, 250, 1e-2f);
    EXPECT_NEAR(rig->transform().position().z, 250, 1e-2f);
    EXPECT_NEAR(Vector3::Dot(rig->transform().forward(), Vector3::forward), 1, 1e-4f);
}

TEST(ChaseRig, MovesAlongItsLocalForward) {
    testkit::TestWorld world{0.1};
    auto* rig = world.Make<ChaseRig>("Rig");
    world.Frames(10);
    // Ten frames give nine units at one unit a step, so one of the frames adds no distance.
    EXPECT_NEAR(rig->GetCenterPosition().z, 9 * 1.0f, 1e-3f);
}

}  // namespace
