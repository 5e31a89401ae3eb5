/*
 * Checks how the pause, game, anticipation and onboarding factors of TimeMan become the engine's
 * time scale. The factors are static and are written first; their product reaches Time::timeScale
 * when a frame ends. ResetAllTimeScales and playerDeltaTime are checked without a frame in
 * between.
 */
#include <gtest/gtest.h>

#include "framework/time_man.h"
#include "platform/core/time.h"
#include "support/test_world.h"

using engine::Time;

TEST(TimeMan, FactorsMultiplyIntoTheEngineTimeScaleAtTheEndOfTheFrame) {
    testkit::TestWorld t(0.1);
    t.Make<TimeMan>();
    struct Case {
        float pause, game, anticipation, onboarding, expected;
    };
    // Slow motion and the tutorial stack: 0.5 * 0.5 gives 0.25. A single 0 wins over the rest.
    for (Case c : {Case{1, 0.3f, 1, 1, 0.3f}, Case{0, 0.3f, 1, 1, 0}, Case{1, 1, 0.99f, 1, 0.99f}, Case{1, 0.5f, 1, 0.5f, 0.25f}}) {
        TimeMan::pauseTimescale = c.pause;
        TimeMan::gameTimescale = c.game;
        TimeMan::anticipationTimescale = c.anticipation;
        TimeMan::onboardingTimescale = c.onboarding;
        t.Frames(1);
        EXPECT_FLOAT_EQ(Time::timeScale, c.expected);
    }
    // Unpausing during slow motion goes back to the slow motion, not to 1.
    TimeMan::onboardingTimescale = 1;
    TimeMan::pauseTimescale = 0;
    TimeMan::gameTimescale = 0.3f;
    t.Frames(1);
    TimeMan::pauseTimescale = 1;
    t.Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.3f);
}

TEST(TimeMan, PlayerDeltaTimeIgnoresTheTutorialFreezeButNotThePause) {
    testkit::TestWorld t(0.1);
    t.Make<TimeMan>();
    TimeMan::onboardingTimescale = 0;
    t.Frames(1);
    // The engine's scale is 0 by now, so the full 0.1 step shows that the onboarding factor is
    // left out.
    EXPECT_FLOAT_EQ(TimeMan::playerDeltaTime(), 0.1f);
    TimeMan::pauseTimescale = 0;
    // Read without a frame in between, so the pause factor counts as soon as it is written.
    EXPECT_FLOAT_EQ(TimeMan::playerDeltaTime(), 0);
    TimeMan::ResetAllTimeScales();
    EXPECT_EQ(Time::timeScale, 1) << "at once, not at the end of the frame";
}
