// HapticMan: the haptics setting, the feedback of each operation, and the contrail buzz with its
// ducking and threshold.
#include <functional>

#include "haptics_testing.h"
#include "platform/core/time.h"

using namespace haptictest;

namespace {

struct Operation {
    const char* name;
    std::function<void()> call;
};

// The order matters: EachOperationPlaysItsKind pairs this list by index with its expected
// requests, so a new operation needs an entry at the same place in both.
const std::vector<Operation>& FeedbackOperations() {
    static const std::vector<Operation> ops{
        {"ButtonPress", HapticMan::ButtonPress},   {"EnterContrail", HapticMan::EnterContrail},
        {"InContrail", HapticMan::InContrail},     {"SwipeSuccess", HapticMan::SwipeSuccess},
        {"SwipeFail", HapticMan::SwipeFail},       {"EnterHazard", HapticMan::EnterHazard},
        {"EnterHazardSmall", HapticMan::EnterHazardSmall}, {"EnterTunnel", HapticMan::EnterTunnel},
    };
    return ops;
}

}  // namespace

TEST_F(HapticsTest, OffByDefaultAndThenNothingVibratesOrChanges) {
    EXPECT_FALSE(HapticMan::hapticsEnabled.get());
    // Written straight to the component, because the static setters are expected to do nothing
    // while haptics are off. Both values lie above a quarter second, so only the setting can keep
    // the buzz quiet.
    man->speedBoostTimer = 0.7f;
    man->inContrailTimer = 0.4f;
    for (const Operation& op : FeedbackOperations()) op.call();
    HapticMan::SetSpeedBoost(2);
    HapticMan::SetContrail(3);
    HapticMan::Clear();
    t.Seconds(2);  // the timers are above the buzz threshold
    EXPECT_TRUE(vibrator.requests.empty());
    EXPECT_EQ(man->speedBoostTimer, 0.7f);
    EXPECT_EQ(man->inContrailTimer, 0.4f);
    // After two seconds the timers still hold their values, so neither Clear nor the passing
    // frames touched them.
    EXPECT_TRUE(man->inSpeedBoost() && man->inContrail());
}

TEST_F(HapticsTest, EachOperationPlaysItsKind) {
    HapticMan::hapticsEnabled = true;
    const engine::VibrationRequest selection{Kind::OneShot, {5}, {255}, -1};
    // EnterHazard asks for the device's default vibration instead of a pattern from the driver's
    // table.
    const engine::VibrationRequest platformDefault{Kind::OneShot, {engine::kDefaultVibrationMs}, {engine::kDefaultAmplitude}, -1};
    const std::vector<engine::VibrationRequest> expected{
        selection,
        Waveform(HapticTypes::MediumImpact),
        Waveform(HapticTypes::LightImpact),
        Waveform(HapticTypes::Success),
        Waveform(HapticTypes::Failure),
        platformDefault,
        Waveform(HapticTypes::Failure3),
        Waveform(HapticTypes::HeavyImpact),
    };
    const auto& ops = FeedbackOperations();
    for (size_t i = 0; i < ops.size(); ++i) {
        // Emptied before each call, so the size check proves one request per operation. No frame
        // runs in the loop, which keeps the contrail buzz out of the list.
        vibrator.Clear();
        ops[i].call();
        ASSERT_EQ(vibrator.requests.size(), 1u) << ops[i].name;
        EXPECT_EQ(vibrator.requests[0], expected[i]) << ops[i].name;
    }
}

TEST_F(HapticsTest, TimersAreTheRegistryManagersAndClearResetsThem) {
    HapticMan::hapticsEnabled = true;
    // The static setters must reach the very component the fixture took from the registry, which
    // is why the results are read through `man`.
    HapticMan::SetSpeedBoost(1.5f);
    HapticMan::SetContrail(0.75f);
    EXPECT_EQ(man->speedBoostTimer, 1.5f);
    EXPECT_EQ(man->inContrailTimer, 0.75f);
    HapticMan::Clear();
    EXPECT_FALSE(man->inSpeedBoost());
    EXPECT_FALSE(man->inContrail());
}

TEST_F(HapticsTest, ABuzzNeedsATimerAboveAQuarterSecond) {
    HapticMan::hapticsEnabled = true;
    struct Case {
        float boost, contrail;
        bool buzz;
    };
    // The bound is strict: 0.25 is silent and 0.26 buzzes. The two timers are compared separately,
    // since 0.25 in both stays silent although they add up to 0.5.
    for (Case c : {Case{0.25f, 0, false}, Case{0.26f, 0, true}, Case{0, 0.25f, false}, Case{0, 0.26f, true},
                   Case{0.25f, 0.25f, false}, Case{0, 0, false}}) {
        vibrator.Clear();
        man->speedBoostTimer = c.boost;
        man->inContrailTimer = c.contrail;
        t.Frames(10);
        // One buzz per frame, ten in all. A timer of 0.26 that ran down by itself would fall under
        // the bound within these frames, so HapticMan is expected to leave it as written.
        EXPECT_EQ(Buzzes(), c.buzz ? 10 : 0) << "boost " << c.boost << " contrail " << c.contrail;
    }
}

TEST_F(HapticsTest, StrongFeedbackDucksTheBuzz) {
    HapticMan::hapticsEnabled = true;
    struct Case {
        const char* name;
        void (*call)();
        double seconds;
    };
    for (Case c : {Case{"EnterHazard", HapticMan::EnterHazard, 1.0}, Case{"SwipeSuccess", HapticMan::SwipeSuccess, 0.5},
                   Case{"SwipeFail", HapticMan::SwipeFail, 0.5}, Case{"EnterHazardSmall", HapticMan::EnterHazardSmall, 0.5},
                   Case{"EnterTunnel", HapticMan::EnterTunnel, 0.5}}) {
        SCOPED_TRACE(c.name);
        man->speedBoostTimer = 1;
        t.Frames(3);
        ASSERT_GT(Buzzes(), 0) << "buzzing before";
        c.call();
        // Drops the buzzes from before the call, so the loop below waits for the first one after
        // it. The loop gives up after 3 s, and it normally ends with the ducking over, so the next
        // case starts undisturbed.
        vibrator.Clear();
        const double start = engine::Time::unscaledTimeAsDouble;
        while (Buzzes() == 0 && engine::Time::unscaledTimeAsDouble - start < 3) t.Frames(1);
        // Silent for the whole ducking time, buzzing again within two frames of its end.
        const double silent = engine::Time::unscaledTimeAsDouble - start;
        EXPECT_GE(silent, c.seconds);
        // The allowance of 2.5 frames at 60 per second is about 0.042 s; the extra half frame
        // absorbs rounding.
        EXPECT_LE(silent, c.seconds + 2.5 / 60);
    }
}

TEST_F(HapticsTest, SlowMotionHoldsTheBuzzAndItsDucking) {
    HapticMan::hapticsEnabled = true;
    man->inContrailTimer = 1;
    // Ducks the buzz for 1 s, of which the next line uses up half at normal speed.
    HapticMan::EnterHazard();
    t.Seconds(0.5);
    // Just under the limit of 0.3. If the ducking ran on during these two seconds, its remaining
    // half second would be gone and the silence checked further down would fail.
    engine::Time::timeScale = 0.29f;
    t.Seconds(2);
    EXPECT_EQ(Buzzes(), 0);
    engine::Time::timeScale = 0.3f;
    // 0.45 s of the remaining 0.5 s leaves 0.05 s of silence, which the later 0.1 s steps across.
    t.Seconds(0.45);
    EXPECT_EQ(Buzzes(), 0) << "half a second of ducking is left after the slow motion";
    t.Seconds(0.1);
    EXPECT_GT(Buzzes(), 0);
    engine::Time::timeScale = 1;
}

TEST_F(HapticsTest, WithoutARegistryTheTimerWritesGoNowhere) {
    HapticMan::hapticsEnabled = true;
    // The component itself lives on and `man` still points at it; only the way to it through the
    // registry is cut. Both calls must accept the null `main`, and the timer keeps the 0 it has
    // had since the registry started.
    ZorlanSingletons::main = nullptr;
    HapticMan::SetSpeedBoost(1);
    HapticMan::Clear();
    EXPECT_EQ(man->speedBoostTimer, 0);
}
