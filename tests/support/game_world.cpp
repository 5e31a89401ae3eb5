#include "support/game_world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

#include "content/content.h"
#include "content/host_audio.h"
#include "platform/core/files.h"
#include "platform/core/scene_manager.h"
#include "platform/services/analytics.h"

namespace testkit {

namespace {
std::filesystem::path FreshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("flockchase-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

GameWorld::GameWorld() : dataDir_(FreshDataDir()) {
    engine::Files::SetDataDirOverride(dataDir_);
    std::string error;
    content::SetAudioSynthesis(content::AudioSynthesis::Off);  // no music or ambience is listened to here
    EXPECT_TRUE(content::RegisterGame(error)) << error;
}

GameWorld::~GameWorld() {
    engine::Files::SetDataDirOverride({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

bool GameWorld::Start(const std::string& scene) { return world().LoadFirstScene(scene); }

engine::MemoryAnalyticsSink& GameWorld::analytics() {
    auto* sink = engine::Analytics::Current().As<engine::MemoryAnalyticsSink>();
    return *sink;
}

std::string GameWorld::activeScene() const { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace testkit
