/*
 * Counts the birds handed to it, refreshing the on-screen counter and asking for the music track
 * at each pickup. Once the count passes its limit, the active scene is loaded again by build
 * index.
 */
#include "levels/level_controller.h"

#include "audio/audio_man.h"
#include "audio/music_track.h"
#include "flock/bird_flock_counter.h"
#include "framework/zorlan_singletons.h"
#include "platform/core/scene_manager.h"

namespace {
// The on-screen counter is still growing on the flock's side: refresh it once it can be.
template <class Counter>
void RefreshCounter(Counter* counter) {
    // For a counter type without UpdateCounter the call is dropped at compile time, so both forms
    // build.
    if constexpr (requires { counter->UpdateCounter(); })
        if (counter) counter->UpdateCounter();
}
}  // namespace

void LevelController::Awake() {
    if (LevelController* live = current.get().get(); live && live != this) {
        // The early return leaves current pointing at the first controller.
        engine::Destroy(&gameObject());
        return;
    }
    current = this;
}

void LevelController::BirdPickup(AIBird& bird) {
    flockCount += 1;
    flock.emplace_back(&bird);
    if (ZorlanSingletons* registry = ZorlanSingletons::main.get().get()) RefreshCounter(registry->flockCounter.get());
    AudioMan::PlayMusic(&MusicTrack::Track1);
    if (flockCount > 10) LevelFinish();
}

void LevelController::LevelFinish() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}
