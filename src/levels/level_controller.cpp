/*
 * Keeps one live controller that records each picked-up bird, refreshes the flock counter,
 * requests the music and reloads the active scene once the count passes ten.
 */
#include "levels/level_controller.h"

#include "audio/audio_man.h"
#include "audio/music_track.h"
#include "flock/bird_flock_counter.h"
#include "framework/zorlan_singletons.h"
#include "platform/core/scene_manager.h"

void LevelController::Awake() {
    if (LevelController* live = current.get().get(); live && live != this) {
        engine::Destroy(&gameObject());
        return;
    }
    current = this;
}

void LevelController::BirdPickup(AIBird& bird) {
    flockCount += 1;
    flock.emplace_back(&bird);
    if (ZorlanSingletons* registry = ZorlanSingletons::main.get().get())
        if (BirdFlockCounter* counter = registry->flockCounter.get()) counter->UpdateCounter();
    AudioMan::PlayMusic(&MusicTrack::Track1);
    // Compares with a fixed 10, not flockNeeded: the tenth bird changes nothing, the eleventh
    // reloads.
    if (flockCount > 10) LevelFinish();
}

void LevelController::LevelFinish() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}
