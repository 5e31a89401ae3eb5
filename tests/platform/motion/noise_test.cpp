// Noise: bounded, smooth, seeded; and the BrownianMotion mover built on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/motion/brownian_motion.h"
#include "platform/motion/noise_generator.h"
#include "support/test_world.h"

using namespace engine;

// Generators a and b share seed 42 and must stay exactly equal at each step, while c differs from
// them only in its seed. The extremes are gathered over 6000 steps of 1/60, which is 100 seconds
// of noise, and most are judged after the loop because a short stretch could be calm.
TEST(NoiseGenerator, BoundedSmoothAndSeeded) {
    NoiseGenerator a(1.0f, 42), b(1.0f, 42), c(1.0f, 43);
    a.fractalLevels = b.fractalLevels = c.fractalLevels = 3;
    // The low mark starts at 1 and the high mark at -1, so the first samples replace them, and a
    // value outside the range would still be recorded and caught.
    float lo = 1, hi = -1, maxStep = 0, differs = 0;
    // Reading a value before the first step lets the change made by that first step count towards
    // maxStep as well.
    Vector3 prev = a.Vector();
    for (int i = 0; i < 6000; ++i) {
        a.Step(1.0f / 60);
        b.Step(1.0f / 60);
        c.Step(1.0f / 60);
        const Vector3 v = a.Vector();
        for (int k = 0; k < 3; ++k) {
            lo = std::min(lo, v[k]);
            hi = std::max(hi, v[k]);
            maxStep = std::max(maxStep, std::fabs(v[k] - prev[k]));
        }
        EXPECT_EQ(v, b.Vector()) << "the same seed gives the same values";
        // Two seeds may come close at single moments, so the largest gap of the run is what
        // counts.
        differs = std::max(differs, Vector3::Distance(v, c.Vector()));
        prev = v;
    }
    EXPECT_GE(lo, -1.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi - lo, 0.8f) << "it wanders over a good part of its range";
    EXPECT_LT(maxStep, 0.15f) << "no jumps from one frame to the next";
    EXPECT_GT(differs, 0.3f) << "another seed gives other values";
}

TEST(BrownianMotion, StaysWithinItsAmplitudeAroundTheRestPose) {
    testkit::TestWorld t;
    auto* parent = GameObject::Create("bird");
    auto* model = GameObject::Create("model", &parent->transform());
    // The rest pose is in place before the mover is added, and the offsets below are measured from
    // it.
    model->transform().localPosition = {1, 2, 3};
    auto* noise = model->AddComponent<BrownianMotion>(7u);
    noise->positionAmplitude = 0.4f;
    noise->positionScale = {1, 0.5f, 0};
    noise->positionFrequency = 1.0f;
    noise->rotationAmplitude = 15.0f;

    Vector3 reach = Vector3::zero;
    float maxAngle = 0;
    for (int i = 0; i < 900; ++i) {
        t.Frames(1);
        const Vector3 off = model->transform().localPosition - Vector3{1, 2, 3};
        // The limit for an axis is the amplitude times its scale: 0.4 x 1 on x, 0.4 x 0.5 = 0.2 on
        // y, and 0 on z, where the position has to stay exactly 3.
        EXPECT_LE(std::fabs(off.x), 0.4f + 1e-5f);
        EXPECT_LE(std::fabs(off.y), 0.2f + 1e-5f);
        EXPECT_EQ(off.z, 0.0f);
        reach = Vector3::Max(reach, {std::fabs(off.x), std::fabs(off.y), 0});
        maxAngle = std::max(maxAngle, Quaternion::Angle(Quaternion::identity, model->transform().localRotation));
    }
    EXPECT_GT(reach.x, 0.1f) << "it moves";
    EXPECT_GT(maxAngle, 2.0f);
    EXPECT_LE(maxAngle, 2.0f * 15.0f + 1e-3f) << "two axes of at most 15 degrees each";
    EXPECT_EQ(parent->transform().localPosition, Vector3::zero) << "the parent is untouched";

    noise->SetEnabled(false);
    EXPECT_EQ(model->transform().localPosition, (Vector3{1, 2, 3})) << "disabling puts the rest pose back";
    EXPECT_TRUE(Quaternion::Approximately(model->transform().localRotation, Quaternion::identity));
}

// Equal seeds must give equal paths on separate objects, so the noise may not depend on which
// object it moves or on the order of updates.
TEST(BrownianMotion, SameSeedSamePathAndPausedTimeStopsIt) {
    testkit::TestWorld t;
    auto* a = t.Make<BrownianMotion>("a", 99u);
    auto* b = t.Make<BrownianMotion>("b", 99u);
    auto* c = t.Make<BrownianMotion>("c", 100u);
    float apart = 0;
    for (int i = 0; i < 300; ++i) {
        t.Frames(1);
        EXPECT_EQ(a->transform().localPosition, b->transform().localPosition);
        apart = std::max(apart, Vector3::Distance(a->transform().localPosition, c->transform().localPosition));
    }
    EXPECT_GT(apart, 0.05f);

    Time::timeScale = 0;
    // The position is taken after the time scale drops to zero and before more frames run, so any
    // movement in the next 30 frames shows up.
    const Vector3 held = a->transform().localPosition;
    t.Frames(30);
    EXPECT_EQ(a->transform().localPosition, held) << "the noise runs on scaled time";
}
