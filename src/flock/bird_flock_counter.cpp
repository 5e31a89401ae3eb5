/*
 * Writes the level's flock count and goal into the text, but only when either differs from the
 * pair last shown, so repeated UpdateCounter calls with unchanged numbers build no string.
 */
#include "flock/bird_flock_counter.h"

#include <fmt/format.h>

#include "levels/level_controller.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/text.h"

void BirdFlockCounter::Start() {
    engine::SceneManager::activeSceneChanged().Subscribe(this, [this](engine::Scene, engine::Scene) { StartOver(); });
    StartOver();
}

void BirdFlockCounter::StartOver() {
    if (counterText) counterText->text.clear();
    // Zeros go with the cleared text, so the refresh below writes as soon as the level has a
    // non-zero count or goal.
    _lastFlockCurrent = 0;
    _lastFlockNeeded = 0;
    UpdateCounter();
}

void BirdFlockCounter::UpdateCounter() {
    const LevelController* level = LevelController::current.get().get();
    if (!level) return;
    const int32_t current = level->flockCount;
    const int32_t needed = level->flockNeeded;
    if (current == _lastFlockCurrent && needed == _lastFlockNeeded) return;
    if (counterText) counterText->text = fmt::format("{} / {}", current, needed);
    _lastFlockCurrent = current;
    _lastFlockNeeded = needed;
}
