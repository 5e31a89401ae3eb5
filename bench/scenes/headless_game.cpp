/*
 * Starts the game in a fixed order: the data directory is redirected before the world exists,
 * audio is configured on the new world, and the content is registered last, leaving any failure in
 * error_ for ok() to report.
 */
#include "headless_game.h"

#include "content/content.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/audio/audio_system.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/pointer_events.h"

namespace bench {

HeadlessGame::HeadlessGame(content::AudioSynthesis synthesis) {
    engine::LogSetup::SetStderr(false);
    engine::Files::SetDataDirOverride(dataDir_.path());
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
    // The world goes while the override still holds, so a save written during teardown would stay
    // in the temporary directory.
    world_.reset();
    engine::Files::SetDataDirOverride({});
}

std::string HeadlessGame::activeScene() const { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace bench
