#pragma once
// Where analytics events go. A sink takes events on the main thread and must return at once.
#include <string_view>
#include <vector>

#include "platform/services/analytics_event.h"

namespace engine {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(AnalyticsEvent event) = 0;
    // Writes out everything sent so far, for sinks that write anywhere; may block.
    virtual void Flush() {}
};

// Keeps every event in order, for tests and for runs that report what they sent.
class MemoryAnalyticsSink : public AnalyticsSink {
public:
    std::vector<AnalyticsEvent> events;

    void Send(AnalyticsEvent event) override { events.push_back(std::move(event)); }
    void Clear() { events.clear(); }
    // The number of events named `name`.
    int Count(std::string_view name) const;
    // The most recent event named `name`, or null.
    const AnalyticsEvent* Last(std::string_view name) const;
};

}  // namespace engine
