/*
 * Follows custom events from Analytics::CustomEvent to the sink of the current world, and checks
 * the parameter list they carry. The default sink keeps events in memory, so the tests read them
 * back from there. Installing another sink redirects later events, and a new world starts with an
 * empty one. With no world there is no sink, and the event ends as a log line.
 */
#include "platform/services/analytics.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using engine::Analytics;
using engine::AnalyticsEvent;
using engine::AnalyticsParams;
using engine::AnalyticsValue;
using engine::MemoryAnalyticsSink;

TEST(AnalyticsParams, KeepOrderReplaceInPlaceAndCompareByContent) {
    AnalyticsParams p{{"level", "Canyon_1"}, {"stars", int64_t{2}}};
    p.Set("time", 61.5);
    // Replaces the value where it stands: the key stays second instead of moving behind "time".
    p.Set("stars", int64_t{3});
    p["won"] = true;
    std::vector<std::string> keys;
    for (const auto& [key, value] : p) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "stars", "time", "won"}));
    ASSERT_NE(p.Find("stars"), nullptr);
    EXPECT_EQ(*p.Find("stars"), AnalyticsValue(int64_t{3}));
    EXPECT_EQ(p.Find("missing"), nullptr);

    // Iteration keeps insertion order, but equality ignores it, so this reversed list still
    // matches.
    const AnalyticsParams reordered{{"won", true}, {"time", 61.5}, {"stars", int64_t{3}}, {"level", "Canyon_1"}};
    EXPECT_EQ(p, reordered);
    // A whole number is not the same parameter as a decimal one.
    EXPECT_NE(p, (AnalyticsParams{{"won", true}, {"time", 61.5}, {"stars", 3.0}, {"level", "Canyon_1"}}));
}

TEST(Analytics, EventsGoToTheSinkOfTheCurrentWorld) {
    {
        testkit::TestWorld t;
        auto* memory = Analytics::Current().As<MemoryAnalyticsSink>();
        ASSERT_NE(memory, nullptr);  // the default sink
        Analytics::CustomEvent("Button Push:", {{"buttonName", "Pause"}});
        Analytics::CustomEvent("Button Push:", {{"buttonName", "UnPause"}});
        Analytics::CustomEvent("BirdCollected", {{"birdID", "Canyon_1 TF: 0.5"}});
        ASSERT_EQ(memory->events.size(), 3u);
        EXPECT_EQ(memory->Count("Button Push:"), 2);
        ASSERT_NE(memory->Last("Button Push:"), nullptr);
        // Two events share this name; Last returns the later one, with "UnPause".
        EXPECT_EQ(*memory->Last("Button Push:"), (AnalyticsEvent{"Button Push:", {{"buttonName", "UnPause"}}}));
        EXPECT_EQ(memory->Last("Level Loaded"), nullptr);

        // From here on events go to the new sink, so its count starts at zero and the earlier
        // pointer is not used again.
        auto& mine = Analytics::Current().Install<MemoryAnalyticsSink>();
        Analytics::CustomEvent("TunnelMissed", {{"BirdId", "Canyon_1"}});
        EXPECT_EQ(mine.events.size(), 1u);

        // An event with an empty name is logged and not stored, so the count stays at 1.
        Analytics::CustomEvent("", {});
        EXPECT_EQ(mine.events.size(), 1u);
        EXPECT_TRUE(t.log().Contains("without a name"));
    }
    testkit::TestWorld next;
    EXPECT_TRUE(Analytics::Current().As<MemoryAnalyticsSink>()->events.empty());
}

TEST(Analytics, WithoutAWorldTheEventIsDroppedWithAWarning) {
    // No TestWorld exists here to supply a log, so the test captures its own, and must do so
    // before sending.
    engine::LogCapture log;
    engine::LogSetup::SetStderr(false);
    Analytics::CustomEvent("LevelCompleted", {{"stars", int64_t{3}}});
    EXPECT_TRUE(log.Contains("'LevelCompleted' is dropped"));
}

}  // namespace
