/*
 * Checks curve evaluation between keys, beyond the end keys and with no keys.
 */
#include <gtest/gtest.h>

#include "platform/math/animation_curve.h"

using engine::AnimationCurve;

TEST(AnimationCurve, LinearEaseAndHoldOutsideTheKeys) {
    auto linear = AnimationCurve::Linear(0, 0, 2, 4);
    auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case { const AnimationCurve* curve; float t; float expected; };
    // Times -1 and 5 return the end values 0 and 4. Ease follows 3t²-2t³: at 0.25, 0.1875-0.03125
    // = 0.15625.
    for (Case c : {Case{&linear, 1, 2}, Case{&linear, 0.5f, 1}, Case{&linear, -1, 0}, Case{&linear, 5, 4},
                   Case{&ease, 0.5f, 0.5f}, Case{&ease, 0.25f, 0.15625f}, Case{&ease, 1, 1}}) {
        EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << c.t;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}
