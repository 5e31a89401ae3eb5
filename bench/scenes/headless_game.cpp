#include "headless_game.h"

#include <atomic>
#include <unistd.h>

#include "content/content.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/audio/audio_system.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/pointer_events.h"

namespace bench {

namespace {
std::filesystem::path FreshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("flockchase-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

HeadlessGame::HeadlessGame(content::AudioSynthesis synthesis) : dataDir_(FreshDataDir()) {
    engine::LogSetup::SetStderr(false);
    engine::Files::SetDataDirOverride(dataDir_);
    world_ = std::make_unique<engine::World>(std::make_unique<engine::SimulatedClock>(1.0 / 60), 1);
    engine::AudioConfig audio;
    audio.mode = engine::AudioOutputMode::Loopback;
    audio.keepSeconds = 0.5;  // as the program keeps: nothing reads the mix
    world_->Service<engine::AudioSystem>().Configure(audio);
    content::SetAudioSynthesis(synthesis);
    engine::DesktopGestureSensor::Current();
    engine::PointerEvents::Current();
    content::RegisterGame(error_);
}

HeadlessGame::~HeadlessGame() {
    world_.reset();
    engine::Files::SetDataDirOverride({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

std::string HeadlessGame::activeScene() const { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace bench
