/*
 * Plays vibration waveforms as controller rumbles and checks the strength, length and time of the
 * calls. Vibrate starts the first step that has any length at once; later steps begin only when
 * Tick notices that the clock has passed a boundary. The fixture therefore moves a fake clock and
 * ticks by hand, while the last test lets the frames of a TestWorld do it through VibratorService.
 */
#include "platform/services/desktop_vibrator.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/services/vibrator_service.h"
#include "support/test_world.h"

namespace {

using engine::DesktopVibrator;

struct RumbleCall {
    double at;
    float low, high;
    uint32_t ms;
};

// A desktop vibrator on a hand-driven clock, with a controller that records its rumbles.
class DesktopVibratorTest : public ::testing::Test {
protected:
    DesktopVibratorTest() {
        // Stamps the call with the fake clock, so a test sees when a rumble was issued as well as
        // what it asked for.
        vibrator.SetRumble([this](float low, float high, uint32_t ms) { calls.push_back({now, low, high, ms}); });
    }
    // The clock has to move before the tick, since Tick reads the time through the callback given
    // to the vibrator.
    void At(double seconds) {
        now = seconds;
        vibrator.Tick();
    }
    void ExpectCall(size_t i, double at, float strength, uint32_t ms) {
        // Stops only this helper when the call is absent, which keeps the indexing below in range;
        // the test itself goes on.
        ASSERT_LT(i, calls.size());
        EXPECT_DOUBLE_EQ(calls[i].at, at) << "call " << i;
        EXPECT_FLOAT_EQ(calls[i].low, strength) << "call " << i;
        EXPECT_FLOAT_EQ(calls[i].high, strength) << "call " << i;
        EXPECT_EQ(calls[i].ms, ms) << "call " << i;
    }

    double now = 0;
    DesktopVibrator vibrator{[this] { return now; }};
    std::vector<RumbleCall> calls;
};

constexpr uint32_t kSlack = DesktopVibrator::kSlackMs;

// The steps end at 0, 40 and 60 ms. The tick at 30 ms changes nothing; the one at 45 ms starts the
// last step with 60 - 45 = 15 ms left; the one at 70 ms sends the stop, a call with zero strength
// and zero length.
TEST_F(DesktopVibratorTest, AWaveformRumblesStepByStepThenStops) {
    vibrator.Vibrate({0, 40, 20}, {0, 85, 35}, -1);  // the zero-length first step is skipped
    At(0.030);
    At(0.045);  // a frame late into the last step: it rumbles for what is left of it
    At(0.070);
    ASSERT_EQ(calls.size(), 3u);
    ExpectCall(0, 0.0, 85 / 255.f, 40 + kSlack);
    ExpectCall(1, 0.045, 35 / 255.f, 15 + kSlack);
    ExpectCall(2, 0.070, 0, 0);
    EXPECT_FALSE(vibrator.playing());
}

TEST_F(DesktopVibratorTest, ALoopRunsUntilCancelled) {
    vibrator.Vibrate({10, 10}, {255, 0}, 0);
    // Ticks land at 5, 15, 25, 35 and 45 ms, so changes are issued up to 5 ms after the
    // boundaries. The tick at 5 ms falls inside the first step and adds no call.
    for (int ms = 5; ms <= 45; ms += 10) At(ms / 1000.0);
    EXPECT_TRUE(vibrator.playing());
    // On at 0, off at 10, on at 20, off at 30, on at 40.
    ASSERT_EQ(calls.size(), 5u);
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_FLOAT_EQ(calls[i].low, i % 2 == 0 ? 1.f : 0.f) << i;
    vibrator.Cancel();
    EXPECT_FALSE(vibrator.playing());
    // Cancel sends a stop of its own at the current clock time, as a sixth call.
    ExpectCall(5, 0.045, 0, 0);
}

TEST_F(DesktopVibratorTest, APatternBelowApi26AlternatesSilenceAndFullStrength) {
    vibrator.apiLevel = 25;
    // Only the position of a step counts here: even ones are silent, odd ones rumble at full
    // strength, so the amplitude 35 also comes out as 1.
    vibrator.Vibrate({0, 20, 20, 40}, {0, 35, 0, 200}, -1);
    At(0.020);
    At(0.040);
    At(0.080);
    ASSERT_EQ(calls.size(), 4u);
    ExpectCall(0, 0.0, 1, 20 + kSlack);
    ExpectCall(1, 0.020, 0, 0);
    ExpectCall(2, 0.040, 1, 40 + kSlack);
    ExpectCall(3, 0.080, 0, 0);
}

TEST_F(DesktopVibratorTest, OneShotsAndLoopsThatTakeNoTime) {
    vibrator.Vibrate(30);  // default amplitude: full strength
    ExpectCall(0, 0, 1, 30 + kSlack);
    vibrator.Vibrate({0, 0}, {255, 255}, 0);  // would spin forever if it looped
    EXPECT_FALSE(vibrator.playing());
}

TEST_F(DesktopVibratorTest, WithoutAControllerNothingPlays) {
    // An empty function stands for having no controller; requests, ticks and Cancel must still
    // work with it.
    vibrator.SetRumble({});
    vibrator.Vibrate(30, 100);
    vibrator.Vibrate({10, 10}, {255, 0}, 0);
    At(0.5);
    vibrator.Cancel();
    EXPECT_FALSE(vibrator.playing());
    EXPECT_TRUE(calls.empty());
}

TEST(VibratorService, TicksTheDesktopVibratorEveryFrameAndTakesARecorder) {
    testkit::TestWorld t(0.01);
    auto& service = engine::VibratorService::Current();
    auto* desktop = service.As<DesktopVibrator>();
    ASSERT_NE(desktop, nullptr);
    int rumbles = 0;
    desktop->SetRumble([&](float, float, uint32_t) { ++rumbles; });
    service.vibrator().Vibrate({20, 20}, {100, 200}, -1);
    EXPECT_TRUE(desktop->playing());
    // Frames of 10 ms pass the boundaries at 20 and 40 ms. With the rumble issued by Vibrate
    // itself that makes three calls: 100, 200 and the stop.
    t.Frames(5);  // 50 ms of frames: second step, then the stop
    EXPECT_FALSE(desktop->playing());
    EXPECT_EQ(rumbles, 3);

    auto& recorder = service.Install<engine::RecordingVibrator>();
    EXPECT_EQ(&service.vibrator(), &recorder);
    service.vibrator().Vibrate(5, 255);
    EXPECT_EQ(recorder.requests.size(), 1u);
}

}  // namespace
