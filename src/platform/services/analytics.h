#pragma once
// Analytics: the World's analytics service (World::Service). Game code sends named custom events
// with a parameter table; the World's sink receives them. It starts with a MemoryAnalyticsSink; the
// program installs a JsonlAnalyticsSink, tests keep or install a memory one.
//
//   Analytics::CustomEvent("LevelCompleted", {{"level", sceneName}, {"stars", int64_t{3}}});
//   auto& events = t.world().Service<Analytics>().Install<MemoryAnalyticsSink>();
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/world.h"
#include "platform/services/analytics_event.h"
#include "platform/services/analytics_sink.h"

namespace engine {

class Analytics : public WorldService {
public:
    Analytics();
    static Analytics& Current();

    // Sends to the current World's sink; fire and forget. Without a World, or with an empty name, the
    // event is dropped with a warning.
    static void CustomEvent(std::string_view name, AnalyticsParams params = {});
    void Send(std::string_view name, AnalyticsParams params);

    AnalyticsSink& sink() { return *sink_; }
    // The installed sink if it is a T, else null.
    template <class T>
    T* As() { return dynamic_cast<T*>(sink_.get()); }

    // Replaces the sink; the old one is destroyed (and so writes out what it holds).
    template <class T, class... Args>
    T& Install(Args&&... args) {
        auto sink = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *sink;
        Install(std::unique_ptr<AnalyticsSink>(std::move(sink)));
        return ref;
    }
    void Install(std::unique_ptr<AnalyticsSink> sink);

private:
    std::unique_ptr<AnalyticsSink> sink_;
};

}  // namespace engine
