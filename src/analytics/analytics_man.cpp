/*
 * Turns game happenings into named events, each with a small table of parameters, and hands them
 * to the analytics service. The logging methods are static and keep no state, so they can be
 * called in any order and before any instance has woken. The instance side is separate: Awake only
 * settles which object is main.
 */
#include "analytics/analytics_man.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/services/analytics.h"

using engine::Analytics;
using Params = engine::AnalyticsParams;

void AnalyticsMan::Awake() {
    // The first instance to wake becomes main. A later one destroys its whole game object, with
    // whatever other components it carries, and returns before it can replace main.
    if (main.get()) {
        engine::Destroy(&gameObject());
        return;
    }
    main = this;
}

void AnalyticsMan::LogScreen(const std::string& title) {
    Analytics::CustomEvent("Level Loaded", Params{{"Level Name", title}, {"something else", std::string("something else")}});
}
void AnalyticsMan::LogButtonPress(const std::string& label) {
    Analytics::CustomEvent("Button Push:", Params{{"buttonName", label}});
}
// The caller chooses the event name and the key here; the other senders fix both, and their
// spelling is part of what is sent (BirdId for tunnels, birdID for a collected bird).
void AnalyticsMan::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    Analytics::CustomEvent(name, Params{{parameterName, value}});
}
void AnalyticsMan::LogMissedTunnel(const std::string& birdId) { Analytics::CustomEvent("TunnelMissed", Params{{"BirdId", birdId}}); }
void AnalyticsMan::LogSuccessTunnel(const std::string& birdId) { Analytics::CustomEvent("TunnelSuccess", Params{{"BirdId", birdId}}); }
void AnalyticsMan::LogHazardFailed(const std::string& hazardId) { Analytics::CustomEvent("HazardFailed", Params{{"HazardId", hazardId}}); }
void AnalyticsMan::LogHazardSuccess(const std::string& hazardId) { Analytics::CustomEvent("HazardSuccess", Params{{"HazardId", hazardId}}); }
void AnalyticsMan::LogBirdCollected(const std::string& birdId) { Analytics::CustomEvent("BirdCollected", Params{{"birdID", birdId}}); }
void AnalyticsMan::LogLevelStarted(const std::string& level) { Analytics::CustomEvent("Level Started", Params{{"Level", level}}); }
void AnalyticsMan::LogLevelCompleted(const std::string& level, int stars) {
    // The stars go out as an integer, not as text like the level name.
    Analytics::CustomEvent("LevelCompleted", Params{{"level", level}, {"stars", static_cast<int64_t>(stars)}});
}
void AnalyticsMan::LogLevelCompelateTime(const std::string& incLevel, float incTime) {
    Analytics::CustomEvent("Level Compleate", Params{{"Level Name", incLevel}, {"Time", static_cast<double>(incTime)}});
}
void AnalyticsMan::LogTiming(const std::string&, float interval, const std::string&, const std::string&) {
    [[maybe_unused]] long milliseconds = std::lround(interval * 1000.0);  // converted, never sent
}
