#pragma once
// HeadlessGame: the game as `flockchase --headless` starts it (simulated 60 fps clock, sound mixed
// in memory, the gesture sensor and pointer events, the content registered), with its own empty
// data directory for the save file.
#include <filesystem>
#include <memory>
#include <string>

#include "content/host_audio.h"
#include "platform/core/world.h"
#include "support/temp_dir.h"

namespace bench {

class HeadlessGame {
public:
    explicit HeadlessGame(content::AudioSynthesis synthesis = content::AudioSynthesis::Deterministic);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::World& world() { return *world_; }
    // False, with the reason, when the content could not be registered.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::string activeScene() const;

private:
    testkit::TempDir dataDir_{"flockchase-bench"};
    std::unique_ptr<engine::World> world_;
    std::string error_;
};

}  // namespace bench
