/*
 * Checks how vibration requests are normalised before they are played, using a vibrator that
 * stores them instead. One-shots and waveforms end up as the same record of kind, timings,
 * amplitudes and repeat index, which the tests compare whole. The API level decides whether
 * amplitudes are kept, and faulty requests are either corrected or refused, with one log line.
 */
#include "platform/services/vibrator.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::RecordingVibrator;
using engine::VibrationRequest;
using Kind = VibrationRequest::Kind;

class RecordingVibratorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::LogSetup::SetStderr(false); }
    LogCapture log;
    RecordingVibrator vibrator;
};

TEST_F(RecordingVibratorTest, RecordsEveryRequestInOrder) {
    vibrator.Vibrate(5, 255);
    vibrator.Vibrate({0, 40, 20}, {0, 85, 35}, -1);
    vibrator.Vibrate({10, 10}, {200, 0}, 1);
    vibrator.VibrateDefault();
    vibrator.Cancel();
    // The last field is the index to repeat from, with -1 for playing once. One-shots use the same
    // lists as waveforms, with a single entry in each.
    const std::vector<VibrationRequest> expected = {
        {Kind::OneShot, {5}, {255}, -1},
        {Kind::Waveform, {0, 40, 20}, {0, 85, 35}, -1},
        {Kind::Waveform, {10, 10}, {200, 0}, 1},
        {Kind::OneShot, {engine::kDefaultVibrationMs}, {engine::kDefaultAmplitude}, -1},
        {Kind::Cancel, {}, {}, -1},
    };
    EXPECT_EQ(vibrator.requests, expected);
    // The sum of the timings, 0 + 40 + 20.
    EXPECT_EQ(vibrator.requests[1].totalMilliseconds(), 60);
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(RecordingVibratorTest, BelowApiLevel26AmplitudesAreDropped) {
    vibrator.apiLevel = 25;
    EXPECT_FALSE(vibrator.HasAmplitudeControl());
    // Without amplitudes the waveform is stored as a Pattern: the timings are unchanged and the
    // amplitude list is empty. The one-shot below keeps its kind and loses only its strength.
    vibrator.Vibrate({0, 20, 20, 40}, {0, 35, 0, 200}, -1);
    vibrator.Vibrate(5, 255);
    const std::vector<VibrationRequest> expected = {
        {Kind::Pattern, {0, 20, 20, 40}, {}, -1},
        {Kind::OneShot, {5}, {}, -1},
    };
    EXPECT_EQ(vibrator.requests, expected);

    vibrator.apiLevel = 26;
    EXPECT_TRUE(vibrator.HasAmplitudeControl());
    // The API level is high enough now, so this flag alone turns amplitude control off: both
    // conditions must hold.
    vibrator.amplitudeControl = false;
    EXPECT_FALSE(vibrator.HasAmplitudeControl());
}

TEST_F(RecordingVibratorTest, FaultyRequestsAreClampedOrRefusedWithALogLine) {
    struct Case {
        const char* what;
        std::function<void(RecordingVibrator&)> request;
        // Empty when the request is refused; otherwise the corrected form that should be recorded.
        std::vector<VibrationRequest> played;
        LogLevel level;
    };
    // Lists that are empty or differ in length are refused as errors; a one-shot with no time or
    // no strength is refused with a warning. The rest are corrected and played: 300 becomes 255,
    // -5 becomes 0, a timing of -10 becomes 0, and repeat index 3 in a list of three becomes -1.
    const Case cases[] = {
        {"arrays of different length", [](auto& v) { v.Vibrate({10, 20}, {100}, -1); }, {}, LogLevel::Error},
        {"empty waveform", [](auto& v) { v.Vibrate(std::vector<int64_t>{}, std::vector<int>{}, -1); }, {}, LogLevel::Error},
        {"one-shot of no time", [](auto& v) { v.Vibrate(0, 100); }, {}, LogLevel::Warning},
        {"one-shot at amplitude 0", [](auto& v) { v.Vibrate(20, 0); }, {}, LogLevel::Warning},
        {"one-shot too strong", [](auto& v) { v.Vibrate(20, 300); }, {{Kind::OneShot, {20}, {255}, -1}}, LogLevel::Warning},
        {"waveform amplitudes out of range", [](auto& v) { v.Vibrate({10, 10}, {-5, 999}, -1); },
         {{Kind::Waveform, {10, 10}, {0, 255}, -1}}, LogLevel::Warning},
        {"negative timing", [](auto& v) { v.Vibrate({-10, 10}, {0, 50}, -1); },
         {{Kind::Waveform, {0, 10}, {0, 50}, -1}}, LogLevel::Warning},
        {"repeat index past the end", [](auto& v) { v.Vibrate({10, 10, 10}, {1, 2, 3}, 3); },
         {{Kind::Waveform, {10, 10, 10}, {1, 2, 3}, -1}}, LogLevel::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the requests and the log are emptied so that each case is judged on its own output.
        vibrator.Clear();
        log.Clear();
        c.request(vibrator);
        EXPECT_EQ(vibrator.requests, c.played);
        // One line per request even when two values are wrong, as with the amplitudes -5 and 999.
        // It is an ASSERT because the next line reads the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, c.level);
    }
}

}  // namespace
