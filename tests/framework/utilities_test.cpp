/*
 * Pins the results of small helpers at their edges: negative operands, ties, missing keys and zero
 * durations. The first test calls pure functions and value types, the second runs components
 * through frames of 0.1 s.
 */
#include <gtest/gtest.h>

#include "framework/small_components.h"
#include "framework/utilities.h"
#include "support/test_world.h"

TEST(Utilities, ModSmoothingAndPivots) {
    EXPECT_EQ(TovUtil::Mod(7, 3), 1);
    // C++ would give -1 for -7 % 3; Mod wraps the result into 0 to 2.
    EXPECT_EQ(TovUtil::Mod(-7, 3), 2);
    EXPECT_EQ(TovUtil::Mod(0, 5), 0);
    EXPECT_EQ(TovUtil::Mod(-1, 10), 9);
    // The result is an index, so the tie between the two tens gives 0, and -1 stands for no
    // maximum at all.
    EXPECT_EQ(ZorlanUtil::SmoothFloatArray({10, 0, 0, 0, 10}), 0) << "the first maximum wins";
    EXPECT_EQ(ZorlanUtil::SmoothFloatArray({-999, -999, -999}), -1);
    // Sum of the squared differences: 0 + 4 + 9.
    EXPECT_DOUBLE_EQ(TovUtil::MeasureMetric({1, 2, 3}, {1, 0, 0}), 13.0);
    auto p = RotateAroundPivotExtensions::RotateAroundPivot(engine::Vector3{1, 0, 0}, engine::Vector3{0, 0, 0},
                                                            engine::Vector3{0, 90, 0});
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.z, -1, 1e-5f);
    MultiKeyDictionary<std::string, int, float> d;
    d["a"][1] = 2.f;
    EXPECT_TRUE(d.ContainsKey("a", 1));
    EXPECT_FALSE(d.ContainsKey("a", 2));
    // Asking about an absent outer key must answer false, just like an absent inner one.
    EXPECT_FALSE(d.ContainsKey("b", 1));
    SerializableVector3 s = engine::Vector3{1, 2, 3};
    EXPECT_EQ(static_cast<engine::Vector3>(s), (engine::Vector3{1, 2, 3}));
}

TEST(Utilities, SmallComponents) {
    testkit::TestWorld t(0.1);
    auto* delay = t.Make<SimpleDelay>("delay");
    int fired = 0;
    delay->delay = 0.25f;
    delay->action.Subscribe([&] { ++fired; });
    auto* never = t.Make<SimpleDelay>("never");
    never->action.Subscribe([&] { fired += 100; });
    auto* scale = t.Make<ScaleTo>("scale");
    scale->_scaleDestination = {2, 2, 2};
    auto* spin = t.Make<Rotate>("spin");
    // Half a second passes: enough for the 0.25 s delay once, and for 50 degrees of spin at the
    // default speed.
    t.Frames(5);
    EXPECT_EQ(fired, 1) << "fires once, and a delay of 0 never fires";
    EXPECT_EQ(scale->transform().localScale, (engine::Vector3{1, 1, 1})) << "a duration of 0 does nothing";
    EXPECT_NEAR(spin->transform().eulerAngles().y, 50, 0.01f);
}
