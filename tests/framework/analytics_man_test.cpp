/*
 * Calls the AnalyticsMan logging operations one after another and compares what an in-memory sink
 * recorded with a table of expected events. One comparison covers everything, so the order of
 * events, their names, their keys and the type of each value must match. Fifteen calls lead to
 * eleven events, in call order.
 */
#include <gtest/gtest.h>

#include "analytics/analytics_man.h"
#include "platform/services/analytics.h"
#include "support/test_world.h"

using engine::AnalyticsParams;

TEST(AnalyticsMan, EachOperationSendsItsNameAndParameterTable) {
    testkit::TestWorld t;
    // The world comes first: the sink is reached through the current analytics service and read
    // after the calls, so it must stay the same one throughout.
    auto& sink = *engine::Analytics::Current().As<engine::MemoryAnalyticsSink>();
    AnalyticsMan::LogScreen("___TITLE");
    AnalyticsMan::LogButtonPress("Pause");
    AnalyticsMan::LogEvent("Custom", "key", "value");
    AnalyticsMan::LogMissedTunnel("Forest_1");
    AnalyticsMan::LogSuccessTunnel("Forest_1");
    AnalyticsMan::LogHazardFailed("Forest_1 Log");
    AnalyticsMan::LogHazardSuccess("Forest_1 TF: 0.5");
    AnalyticsMan::LogBirdCollected("Forest_1 TF: 0.25");
    AnalyticsMan::LogLevelStarted("Forest_1");
    AnalyticsMan::LogLevelCompleted("Forest_1", 3);
    AnalyticsMan::LogLevelCompelateTime("Forest_1", 95.5f);
    AnalyticsMan::LogTiming("a", 1.5f, "b", "c");
    AnalyticsMan::LogSwipe("Forest_1");
    AnalyticsMan::LogLeftSwipe("Forest_1");
    AnalyticsMan::LogTimeCompleted("Forest_1", 3);
    // Names and keys are literal, spelling and case included, as with BirdId beside birdID. The
    // values are typed: stars is a 64-bit integer, and the float 95.5 arrives as a double, equal
    // because 95.5 is exact in both.
    const std::vector<engine::AnalyticsEvent> expected = {
        {"Level Loaded", AnalyticsParams{{"Level Name", std::string("___TITLE")}, {"something else", std::string("something else")}}},
        {"Button Push:", AnalyticsParams{{"buttonName", std::string("Pause")}}},
        {"Custom", AnalyticsParams{{"key", std::string("value")}}},
        {"TunnelMissed", AnalyticsParams{{"BirdId", std::string("Forest_1")}}},
        {"TunnelSuccess", AnalyticsParams{{"BirdId", std::string("Forest_1")}}},
        {"HazardFailed", AnalyticsParams{{"HazardId", std::string("Forest_1 Log")}}},
        {"HazardSuccess", AnalyticsParams{{"HazardId", std::string("Forest_1 TF: 0.5")}}},
        {"BirdCollected", AnalyticsParams{{"birdID", std::string("Forest_1 TF: 0.25")}}},
        {"Level Started", AnalyticsParams{{"Level", std::string("Forest_1")}}},
        {"LevelCompleted", AnalyticsParams{{"level", std::string("Forest_1")}, {"stars", int64_t{3}}}},
        {"Level Compleate", AnalyticsParams{{"Level Name", std::string("Forest_1")}, {"Time", 95.5}}},
    };
    EXPECT_EQ(sink.events, expected) << "timings and swipes send nothing";
}
