/*
 * Checks the gesture records and the provider that fills them from the native module. The record
 * tests set fields by hand and compare ToString with exact text, so a change in wording, field
 * order or number format shows up. The provider test installs a scripted module, subscribes, reads
 * the four kinds of record and unsubscribes, then compares both the texts and the recorded
 * sequence of native calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "input/android_input_provider.h"
#include "input/gesture_records.h"
#include "input/gesture_fakes.h"
#include "support/test_world.h"

// This set belongs to SwipeData alone. ZorlanBridge2 sorts the same codes differently: there 5 is
// Left, 8 is Right and 12 is None, so one mapping can't stand in for the other.
TEST(GestureRecords, OnlyTheSensorsLeftCodesAreLeft) {
    // The range takes in a negative code, zero and one code past the highest left code, 12, so
    // values outside the set are shown to be not left.
    for (int code = -1; code <= 13; ++code) {
        SwipeData swipe;
        swipe.swipeDirection = code;
        const bool left = code == 4 || code == 6 || code == 8 || code == 12;
        EXPECT_EQ(swipe.IsLeft(), left) << "code " << code;
    }
}

TEST(GestureRecords, TextFormsPrintEveryFieldButTheIntensity) {
    SwipeData swipe;
    swipe.swipePrediction = 4;
    swipe.swipeDirection = 6;
    swipe.swipeConfidence = 0.75f;
    // The intensity is set to a value that no other field has, so it would be noticed if it were
    // printed.
    swipe.swipeIntensity = 9;
    // Whole numbers print without a decimal point, so -2 stays "-2" while 1.5 keeps its fraction.
    swipe.swipeAmplitude = {1.5f, -2};
    swipe.swipeTheta = 180;
    EXPECT_EQ(swipe.ToString(),
              "(prediction: 4, direction: 6, confidence: 0.75, amplitude [0]: 1.5, amplitude [1]: -2, theta: 180)");

    ReachData reach;
    reach.reachPrediction = 2;
    reach.reachConfidence = 1;
    // The nearest float to 0.1 is slightly larger than 0.1. The expected "0.1" therefore needs
    // formatting at float precision; widened to double and printed in full it would show extra
    // digits.
    reach.reachRange = 0.1f;
    reach.reachVelocity = -2.5f;
    reach.reachAzimuth = 30;
    // Large enough to need exponent form, which is expected with a capital E and an explicit plus
    // sign: "1E+20".
    reach.reachElevation = 1e20f;
    EXPECT_EQ(reach.ToString(),
              "(prediction: 2, confidence: 1, range: 0.1, velocity: -2.5, azimuth, azimuth: 30, elevation: 1E+20)");

    PresData presence;
    presence.presencePrediction = 1;
    presence.presenceConfidence = 0.5f;
    presence.presenceRange = 3;
    presence.presenceVelocity = 0;
    EXPECT_EQ(presence.ToString(), "(prediction: 1, confidence: 0.5, range: 3, velocity: 0)");

    ExperimentalData experimental;
    experimental.experimentalType = "wave";
    experimental.experimentalPipeline = "p2";
    experimental.experimentalRange = 1;
    experimental.experimentalVelocity = 2;
    experimental.experimentalAzimuth = 3;
    experimental.experimentalElevation = 4;
    EXPECT_EQ(experimental.ToString(), "(type: wave, pipeline: p2, range: 1, velocity: 2, azimuth: 3, elevation: 4)");
}

TEST(GestureRecords, ASwipeWithoutTwoChannelsStillPrints) {
    SwipeData swipe;
    // With one channel present, the text keeps both amplitude slots and prints 0 for the missing
    // second one, so reading the text never depends on the vector's length. The fields left unset
    // here print their default of 0.
    swipe.swipeAmplitude = {0.5f};
    EXPECT_EQ(swipe.ToString(),
              "(prediction: 0, direction: 0, confidence: 0, amplitude [0]: 0.5, amplitude [1]: 0, theta: 0)");
}

// Each getter answers a different number, so a field read from the wrong getter shows in the text.
TEST(AndroidInputProvider, FillsEachRecordFromItsKindsGettersInOrder) {
    // The scripted module's methods hold a reference to this vector. Declared before the world, it
    // is destroyed after it and so outlives the module.
    std::vector<std::string> calls;
    testkit::TestWorld t;
    using T = engine::NativeType;
    auto answers = gesture_test::NeutralAnswers();
    // The values run from 1 to 20 in getter order with 8 left out, because getSwipeDirection
    // already has an entry among the neutral answers. If range and velocity were swapped for a
    // reach, for example, the text would read "range: 4, velocity: 3".
    answers.insert(answers.end(), {
                                      {"getReachPrediction", T::Int, {}, int32_t{1}},
                                      {"getReachConfidence", T::Float, {}, 2.f},
                                      {"getReachRange", T::Float, {}, 3.f},
                                      {"getReachVelocity", T::Float, {}, 4.f},
                                      {"getReachAzimuth", T::Float, {}, 5.f},
                                      {"getReachElevation", T::Float, {}, 6.f},
                                      {"getSwipePrediction", T::Int, {}, int32_t{7}},
                                      {"getSwipeConfidence", T::Float, {}, 9.f},
                                      {"getSwipeAmplitude", T::FloatArray, {}, std::vector<float>{10, 11}},
                                      {"getSwipeTheta", T::Float, {}, 12.f},
                                      {"getPresencePrediction", T::Int, {}, int32_t{13}},
                                      {"getPresenceConfidence", T::Float, {}, 14.f},
                                      {"getPresenceRange", T::Float, {}, 15.f},
                                      {"getPresenceVelocity", T::Float, {}, 16.f},
                                      {"getExperimentalType", T::String, {}, std::string("t")},
                                      {"getExperimentalPipeline", T::String, {}, std::string("p")},
                                      {"getExperimentalRange", T::Float, {}, 17.f},
                                      {"getExperimentalVelocity", T::Float, {}, 18.f},
                                      {"getExperimentalAzimuth", T::Float, {}, 19.f},
                                      {"getExperimentalElevation", T::Float, {}, 20.f},
                                  });
    // The existing entry is changed in place, since appending another would define the same method
    // twice in the module.
    for (auto& a : answers)
        if (a.method == "getSwipeDirection") a.value = int32_t{8};
    // The class has to be registered before the provider is used, so that the provider finds the
    // scripted one. The answers are copied into the factory here, so later edits to the local list
    // would have no effect.
    gesture_test::InstallModule(calls, answers);

    AndroidInputProvider provider;
    provider.Subscribe();
    EXPECT_EQ(provider.GetReachData().Data->ToString(),
              "(prediction: 1, confidence: 2, range: 3, velocity: 4, azimuth, azimuth: 5, elevation: 6)");
    EXPECT_EQ(provider.GetSwipeData().Data->ToString(),
              "(prediction: 7, direction: 8, confidence: 9, amplitude [0]: 10, amplitude [1]: 11, theta: 12)");
    EXPECT_EQ(provider.GetPresenceData().Data->ToString(), "(prediction: 13, confidence: 14, range: 15, velocity: 16)");
    EXPECT_EQ(provider.GetExperimentalData().Data->ToString(),
              "(type: t, pipeline: p, range: 17, velocity: 18, azimuth: 19, elevation: 20)");
    provider.Unsubscribe();

    // One entry is recorded per native call, so the comparison fails on an extra, missing,
    // repeated or reordered call. Each record read makes its own group of calls, and the swipe
    // group has none for the intensity.
    const std::vector<std::string> expected = {
        "subscribe",
        "getReachPrediction", "getReachConfidence", "getReachRange", "getReachVelocity", "getReachAzimuth", "getReachElevation",
        "getSwipePrediction", "getSwipeDirection", "getSwipeConfidence", "getSwipeAmplitude", "getSwipeTheta",
        "getPresencePrediction", "getPresenceConfidence", "getPresenceRange", "getPresenceVelocity",
        "getExperimentalType", "getExperimentalPipeline", "getExperimentalRange", "getExperimentalVelocity",
        "getExperimentalAzimuth", "getExperimentalElevation",
        "unsubscribe"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0) << "every call matched the method table";
}
