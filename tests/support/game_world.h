#pragma once
// GameWorld: a TestWorld holding the real game content (bird kinds, levels, host template, the
// build list) with its own empty data directory and an in-memory analytics sink.
#include <filesystem>
#include <string>

#include "platform/services/analytics_sink.h"
#include "platform/core/time.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace testkit {

class GameWorld : public TestWorld {
public:
    GameWorld();
    ~GameWorld();

    // Builds `scene` as the first scene of the run (the boot scene by default).
    bool Start(const std::string& scene = "____SPLASH");
    engine::MemoryAnalyticsSink& analytics();
    const std::filesystem::path& dataDir() const { return dataDir_.path(); }
    std::string activeScene() const;
    // Steps frames until `pred` holds or `seconds` of unscaled time pass; true if it held.
    template <class Pred>
    bool RunUntil(Pred pred, double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble + seconds;
        while (!pred()) {
            if (engine::Time::unscaledTimeAsDouble >= end) return false;
            Frames(1);
        }
        return true;
    }

private:
    TempDir dataDir_{"flockchase-test"};
};

}  // namespace testkit
