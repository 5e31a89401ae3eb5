// The vibration driver: its pattern table and the two request forms by API level.
#include "haptics_testing.h"

using namespace haptictest;

TEST(VibrationDriverTable, PatternsOfEveryKind) {
    struct Case {
        HapticTypes type;
        std::vector<int64_t> timings;
        std::vector<int> amplitudes;
    };
    // Timings and amplitudes pair up by index. Success is 20 ms at 35, a 20 ms gap at 0, then 40
    // ms at 200; MediumImpact has no gap, since 40 ms at 85 runs straight into 20 ms at 35.
    // Failure and Failure2 share one pattern, and None is empty.
    const std::vector<Case> cases{
        {HapticTypes::Selection, {5}, {255}},
        {HapticTypes::LightImpact, {20}, {35}},
        {HapticTypes::MediumImpact, {0, 40, 20}, {0, 85, 35}},
        {HapticTypes::HeavyImpact, {0, 80, 40, 20}, {0, 200, 85, 35}},
        {HapticTypes::Success, {0, 20, 20, 40}, {0, 35, 0, 200}},
        {HapticTypes::Warning, {0, 80, 20, 40}, {0, 200, 0, 85}},
        {HapticTypes::Failure, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 85, 0, 85, 0, 200, 0, 35}},
        {HapticTypes::Failure2, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 85, 0, 85, 0, 200, 0, 35}},
        {HapticTypes::None, {}, {}},
    };
    for (const Case& c : cases) {
        const HapticPattern& p = VibrationDriver::Pattern(c.type);
        EXPECT_EQ(p.timings, c.timings) << static_cast<int>(c.type);
        EXPECT_EQ(p.amplitudes, c.amplitudes) << static_cast<int>(c.type);
    }
    // Failure3 is checked by rule because of its length: the amplitude equals the index, rising
    // from 0 to 253, and 254 steps averaging 5 ms make 1270 ms.
    const HapticPattern& ramp = VibrationDriver::Pattern(HapticTypes::Failure3);
    ASSERT_EQ(ramp.timings.size(), 254u);
    ASSERT_EQ(ramp.amplitudes.size(), 254u);
    int64_t total = 0;
    for (size_t i = 0; i < ramp.timings.size(); ++i) {
        total += ramp.timings[i];
        EXPECT_EQ(ramp.amplitudes[i], static_cast<int>(i));
    }
    EXPECT_EQ(total, 1270);
}

TEST_F(HapticsTest, RequestsCarryAmplitudesFromApiLevel26) {
    EXPECT_GE(engine::VibratorService::Current().vibrator().apiLevel, 26) << "the desktop device's level";
    VibrationDriver::Haptic(HapticTypes::Success);
    VibrationDriver::Haptic(HapticTypes::Selection);
    // None alone sends nothing, while None with the second argument set falls back to the default
    // vibration. Four calls therefore leave three requests, compared in call order.
    VibrationDriver::Haptic(HapticTypes::None);
    VibrationDriver::Haptic(HapticTypes::None, true);
    const std::vector<engine::VibrationRequest> expected{
        {Kind::Waveform, {0, 20, 20, 40}, {0, 35, 0, 200}, -1},
        {Kind::OneShot, {5}, {255}, -1},
        {Kind::OneShot, {engine::kDefaultVibrationMs}, {engine::kDefaultAmplitude}, -1},
    };
    EXPECT_EQ(vibrator.requests, expected);
}

TEST(VibrationDriverApi25, RequestsDropTheAmplitudes) {
    testkit::TestWorld t;
    auto& vibrator = t.world().Service<engine::VibratorService>().Install<engine::RecordingVibrator>();
    // Set before anything asks for the level, because the driver keeps the first answer it gets.
    vibrator.apiLevel = 25;
    t.Make<VibrationDriver>("Driver");
    EXPECT_EQ(VibrationDriver::ApiLevel(), 25);

    VibrationDriver::Haptic(HapticTypes::Success);
    VibrationDriver::Haptic(HapticTypes::Selection);
    // The last argument is passed through unchanged: the 0 arrives in the request where the others
    // carry -1. The amplitudes given here are dropped as well.
    VibrationDriver::AndroidVibrate(std::vector<int64_t>{10, 30}, std::vector<int>{0, 90}, 0);
    const std::vector<engine::VibrationRequest> expected{
        {Kind::Pattern, {0, 20, 20, 40}, {}, -1},  // off 0, on 20, off 20, on 40
        {Kind::OneShot, {5}, {}, -1},
        {Kind::Pattern, {10, 30}, {}, 0},
    };
    EXPECT_EQ(vibrator.requests, expected);
}

TEST(VibrationDriverApi25, TheLevelIsReadOnceAndKept) {
    testkit::TestWorld t;
    auto& vibrator = t.world().Service<engine::VibratorService>().Install<engine::RecordingVibrator>();
    vibrator.apiLevel = 25;
    EXPECT_EQ(VibrationDriver::ApiLevel(), 25);
    // The device now reports a level that would take amplitudes, yet the driver must stay with the
    // form it chose at 25.
    vibrator.apiLevel = 30;
    EXPECT_EQ(VibrationDriver::ApiLevel(), 25);
    // The old form still reaches a newer device as a plain off/on pattern.
    VibrationDriver::Haptic(HapticTypes::MediumImpact);
    ASSERT_EQ(vibrator.requests.size(), 1u);
    EXPECT_EQ(vibrator.requests[0].timings, (std::vector<int64_t>{0, 40, 20}));
    // Without amplitudes the timings are read as off 0, on 40, off 20. The on part gets full
    // strength, and the closing 20 ms, which the table plays at 35, turns into silence.
    EXPECT_EQ(vibrator.requests[0].amplitudes, (std::vector<int>{0, 255, 0}));
}
