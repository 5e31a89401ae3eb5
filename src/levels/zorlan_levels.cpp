/*
 * Resolves scene names to level descriptors and starts level loads, keeping the save's last
 * gameplay level up to date on the way. The save holds a scene name, not a pointer, so reading it
 * back goes through GetLevel again. LoadNextLevel and LoadLastLevel both start from the active
 * scene's descriptor and pass through LoadWithFade, which also writes the save.
 */
#include "levels/zorlan_levels.h"

#include "framework/zorlan_singletons.h"
#include "levels/level_loader.h"
#include "levels/save_man.h"
#include "platform/core/scene_manager.h"

ZorlanLevels* ZorlanLevels::main() {
    auto* registry = ZorlanSingletons::main.get().get();
    return registry ? registry->levelMan.get() : nullptr;
}

ZorlanLevel* ZorlanLevels::GetLevel(const std::string& sceneName) {
    auto* levels = main();
    if (!levels) return nullptr;
    // A linear scan that skips null entries; if two descriptors share a scene name, the first one
    // wins.
    for (ZorlanLevel* level : levels->datas)
        if (level && level->sceneName() == sceneName) return level;
    return nullptr;
}

ZorlanLevel* ZorlanLevels::GetCurrent() {
    ZorlanLevel* current = GetLevel(engine::SceneManager::GetActiveScene().name());
    // This lookup changes the save in memory; a menu scene leaves the recorded level as it was.
    if (current && current->type == ZorlanLevel::Type::Level) SetLastGameplayLevel(*current);
    return current;
}

ZorlanLevel* ZorlanLevels::LastGameplayLevel() { return GetLevel(SaveMan::CurrentSave().lastLevel); }

void ZorlanLevels::SetLastGameplayLevel(const ZorlanLevel& level) { SaveMan::CurrentSave().lastLevel = level.sceneName(); }

bool ZorlanLevels::IsLoading() { return ZorlanSingletons::main->levelLoader->loading(); }

// Unlike LoadWithFade, this neither records the level nor writes the save.
void ZorlanLevels::LoadNoFade(ZorlanLevel* level) { ZorlanSingletons::main->levelLoader->LoadWithFade(level, Fade::None); }

void ZorlanLevels::LoadWithFade(ZorlanLevel* level, Fade fade, const FadePace& pace) {
    auto& registry = *ZorlanSingletons::main.get();
    registry.levelLoader->LoadWithFade(level, fade, pace);
    if (level && level->type == ZorlanLevel::Type::Level) SetLastGameplayLevel(*level);
    registry.saveMan->SaveToDisk();
}

void ZorlanLevels::LoadNextLevel(Fade fade, const FadePace& pace) {
    ZorlanLevel* current = GetCurrent();
    if (current && current->next) LoadWithFade(current->next, fade, pace);
}

void ZorlanLevels::LoadLastLevel(Fade fade) {
    ZorlanLevel* current = GetCurrent();
    if (current) LoadWithFade(current, fade);
}
