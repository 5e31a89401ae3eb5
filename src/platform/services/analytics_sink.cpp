/*
 * Answers questions about recorded events by scanning them by name.
 */
#include "platform/services/analytics_sink.h"

#include <algorithm>

namespace engine {

int MemoryAnalyticsSink::Count(std::string_view name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
}

// Searches from the newest back. The pointer refers into events, so a later Send or Clear can
// invalidate it.
const AnalyticsEvent* MemoryAnalyticsSink::Last(std::string_view name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

}  // namespace engine
