/*
 * Pins down Evaluate in two passes: a sweep over the Ease values for the ends, the clamping and
 * the approach to the end, then a table of values inside selected curves. The tests share no state
 * and call Evaluate directly, so no world or running tween is involved.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

using namespace engine;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExceptShakeWhichReturns) {
    // The sweep counts from 0 up to Shake, so it relies on the values being consecutive with Shake
    // last; a curve added after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(Ease::Shake); ++i) {
        const auto e = static_cast<Ease>(i);
        const float end = e == Ease::Shake ? 0.f : 1.f;
        // Compared exactly, not within a tolerance, since any remainder here would leave a tweened
        // property slightly off its target.
        EXPECT_EQ(Evaluate(e, 0), 0.f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1), end) << EaseName(e) << ": a finished tween lands exactly";
        EXPECT_EQ(Evaluate(e, -0.5f), 0.f) << EaseName(e) << ": t is clamped";
        EXPECT_EQ(Evaluate(e, 1.5f), end) << EaseName(e) << ": t is clamped";
        EXPECT_NEAR(Evaluate(e, 0.999f), end, 0.06f) << EaseName(e) << ": no jump at the end";
    }
}

TEST(Ease, KnownValuesInsideTheCurves) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // The halves mirror each other: OutCubic at 0.5 is 1 - 0.125 = 0.875, and InBounce at 0.5 is 1
    // - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.5f, 0.5f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::OutQuint, 0.5f, 0.96875f},  // s + (e − s)((t − 1)⁵ + 1)
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutSine, 0.5f, 0.70711f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InOutBack, 0.25f, -0.09968f},  // dips below the start before it goes
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutBack, 0.75f, 1.09968f},
        {Ease::OutBack, 0.5f, 1.0877f},     {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::Shake, 0.25f, 1},            {Ease::Shake, 0.5f, 0},            {Ease::Shake, 0.75f, -1},
    };
    // The tolerance covers table entries rounded to five decimals.
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-4f) << EaseName(c.ease) << " at " << c.t;
}
