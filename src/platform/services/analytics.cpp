/*
 * Passes events from the static CustomEvent through the current World's service to its sink. The
 * constructor puts a memory sink in place and Install ignores null, so Send can use sink_ without
 * a check.
 */
#include "platform/services/analytics.h"

#include "platform/core/log.h"

namespace engine {

Analytics::Analytics() : sink_(std::make_unique<MemoryAnalyticsSink>()) {}

Analytics& Analytics::Current() { return World::current().Service<Analytics>(); }

void Analytics::CustomEvent(std::string_view name, AnalyticsParams params) {
    // Asks for the World without requiring one, so a late event ends in a warning.
    World* world = World::currentOrNull();
    if (!world) {
        Debug::LogWarning("Analytics: no engine World; the event '" + std::string(name) + "' is dropped");
        return;
    }
    world->Service<Analytics>().Send(name, std::move(params));
}

void Analytics::Send(std::string_view name, AnalyticsParams params) {
    if (name.empty()) {
        Debug::LogWarning("Analytics: an event without a name is dropped");
        return;
    }
    sink_->Send(AnalyticsEvent{std::string(name), std::move(params)});
}

void Analytics::Install(std::unique_ptr<AnalyticsSink> sink) {
    if (sink) sink_ = std::move(sink);
}

}  // namespace engine
