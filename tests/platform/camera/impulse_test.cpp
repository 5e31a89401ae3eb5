/*
 * Checks the shake envelope as plain arithmetic, then runs whole worlds in which an impulse source
 * shakes the camera. The world tests build the TestWorld first and ShakeRig inside it, call
 * GenerateImpulse, step frames and read the pose of the output camera, so source, listener and
 * brain are exercised together.
 */
#include <gtest/gtest.h>

#include "platform/camera/impulse.h"
#include "platform/core/world.h"
#include "rig.h"
#include "support/test_world.h"

using namespace engine;
using camtest::ExpectNear;

TEST(Impulse, EnvelopeRisesHoldsAndFallsToZero) {
    // Rise 0.1 s, hold 0.2 s, fall 0.4 s. At age 0.5 the fall has run for 0.2 of its 0.4 s, so the
    // value is 0.5; the three parts add up to the duration of 0.7.
    ImpulseEnvelope e{0.1f, 0.2f, 0.4f};
    struct Case {
        float age, value;
    } cases[] = {{-0.1f, 0}, {0, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.3f, 1}, {0.5f, 0.5f}, {0.7f, 0}, {5, 0}};
    for (const Case& c : cases) EXPECT_NEAR(e.Value(c.age), c.value, 1e-5f) << "age " << c.age;
    EXPECT_FLOAT_EQ(e.duration(), 0.7f);
}

namespace {
struct ShakeRig {
    CameraBrain* brain;
    ImpulseSource* source;
    ShakeRig() {
        brain = camtest::MakeBrain();
        brain->gameObject().AddComponent<ImpulseListener>();
        camtest::MakeVcam("still", 10, {0, 0, 0});
        source = camtest::MakeTarget({0, 0, 5}, "shaker")->gameObject().AddComponent<ImpulseSource>();
    }
    // The only virtual camera stands at the origin, so the output camera's distance from the
    // origin is the shake itself.
    float Offset() const { return brain->OutputCamera()->transform().position().magnitude(); }
};
}  // namespace

TEST(Impulse, ShakeDecaysToZeroAndScalesWithForce) {
    float peak[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        // A new world per run starts both shakes from the same state, which makes the two peaks
        // comparable.
        testkit::TestWorld t;
        ShakeRig rig;
        t.Frames(1);
        rig.source->GenerateImpulse(run == 0 ? 1.0f : 2.0f);
        bool rotated = false;
        for (int i = 0; i < 54; ++i) {  // the default envelope lasts 0.9 s
            t.Frames(1);
            peak[run] = std::max(peak[run], rig.Offset());
            rotated |= Quaternion::Angle(rig.brain->OutputCamera()->transform().rotation(), Quaternion::identity) > 0.01f;
        }
        EXPECT_GT(peak[run], 0.05f);
        EXPECT_TRUE(rotated);
        t.Frames(2);
        EXPECT_EQ(rig.Offset(), 0.0f) << "nothing is left once the envelope ends";
        EXPECT_TRUE(Quaternion::Approximately(rig.brain->OutputCamera()->transform().rotation(), Quaternion::identity));
        EXPECT_EQ(ImpulseManager::Get().liveCount(), 0u);
    }
    EXPECT_NEAR(peak[1], 2 * peak[0], 1e-3f) << "the same impulse at twice the force shakes twice as far";
}

TEST(Impulse, FarListenersAndRemovedListenersFeelNothing) {
    testkit::TestWorld t;
    ShakeRig rig;
    rig.source->impactRadius = 1;
    rig.source->dissipationDistance = 2;  // no effect beyond 3 units; the camera is 5 away
    rig.source->GenerateImpulse();
    for (int i = 0; i < 20; ++i) {
        t.Frames(1);
        EXPECT_EQ(rig.Offset(), 0.0f);
    }
    Destroy(rig.brain->GetComponent<ImpulseListener>());
    t.Frames(1);
    // With the range now ample, only the missing listener can explain a zero offset.
    rig.source->dissipationDistance = 1000;
    rig.source->GenerateImpulse();
    for (int i = 0; i < 20; ++i) {
        t.Frames(1);
        EXPECT_EQ(rig.Offset(), 0.0f);
    }
    EXPECT_EQ(rig.brain->CurrentCameraState().positionCorrection, Vector3::zero);
}
