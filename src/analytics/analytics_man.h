/*
 * Declares a scene component whose logging calls are all static, so callers need neither an
 * instance nor main. An instance matters only for Awake, which keeps one of them as the class's
 * shared reference. Most senders take just the value that varies and leave the event's name and
 * keys to the source file.
 */
#pragma once
// AnalyticsMan: builds each named analytics event's parameter table and sends it.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"

class AnalyticsMan : public engine::Behaviour {
public:
    // Empty until the first Awake, so code that reads it must allow for null.
    static inline engine::ClassWide<engine::Ref<AnalyticsMan>> main;

    void Awake() override;

    static void LogScreen(const std::string& title);
    static void LogButtonPress(const std::string& label);
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    static void LogMissedTunnel(const std::string& birdId);
    static void LogSuccessTunnel(const std::string& birdId);
    static void LogHazardFailed(const std::string& hazardId);
    static void LogHazardSuccess(const std::string& hazardId);
    static void LogBirdCollected(const std::string& birdId);
    static void LogLevelStarted(const std::string& level);
    static void LogLevelCompleted(const std::string& level, int stars);
    static void LogLevelCompelateTime(const std::string& incLevel, float incTime);
    // Timings and swipes send nothing.
    static void LogTiming(const std::string& category, float interval, const std::string& name, const std::string& label);
    // Both wrappers only fix the category and label and end in LogTiming; a level time that has to
    // reach the service goes through LogLevelCompelateTime.
    static void LogTimeCompleted(const std::string& scene, float time) { LogTiming("Level", time, scene, "completed"); }
    static void LogLoading(const std::string& scene, float time) { LogTiming("Loading", time, scene, "loading"); }
    static void LogSwipe(const std::string&) {}
    static void LogLeftSwipe(const std::string&) {}
    static void LogRightSwipe(const std::string&) {}
};
