/*
 * Points the engine's data directory at a temporary folder, registers the game content with sound
 * synthesis off, and gives tests access to the engine's current scene and analytics.
 */
#include "support/game_world.h"

#include <gtest/gtest.h>

#include "content/content.h"
#include "content/host_audio.h"
#include "platform/core/files.h"
#include "platform/core/scene_manager.h"
#include "platform/services/analytics.h"

namespace testkit {

GameWorld::GameWorld() {
    engine::Files::SetDataDirOverride(dataDir_.path());
    std::string error;
    content::SetAudioSynthesis(content::AudioSynthesis::Off);  // no music or ambience is listened to here
    EXPECT_TRUE(content::RegisterGame(error)) << error;
}

// The body runs before dataDir_ is destroyed, so the override is lifted while its folder still
// exists.
GameWorld::~GameWorld() { engine::Files::SetDataDirOverride({}); }

bool GameWorld::Start(const std::string& scene) { return world().LoadFirstScene(scene); }

engine::MemoryAnalyticsSink& GameWorld::analytics() {
    // Needs a MemoryAnalyticsSink as the current sink, since the result is dereferenced directly.
    auto* sink = engine::Analytics::Current().As<engine::MemoryAnalyticsSink>();
    return *sink;
}

std::string GameWorld::activeScene() const { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace testkit
