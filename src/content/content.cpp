#include "content/content.h"

#include <functional>
#include <map>

#include "content/catalogue.h"
#include "content/gesture_objects.h"
#include "content/host.h"
#include "content/scenes/scenes.h"
#include "levels/bird_data.h"
#include "levels/zorlan_level.h"
#include "platform/camera/camera.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"

namespace content {

namespace {

bool ReadAsset(const char* relative, std::string& text, std::string& error) {
    auto path = engine::Files::AssetPath(relative);
    std::string why;
    auto read = engine::Files::ReadAll(path, &why);
    if (!read) {
        error = path.string() + ": " + why;
        return false;
    }
    text = std::move(*read);
    return true;
}

}  // namespace

bool RegisterGame(std::string& error) {
    auto& assets = engine::World::current().assets();

    std::string text;
    std::vector<BirdData*> kinds;
    if (!ReadAsset("birds.json", text, error) || !LoadBirdKinds(text, "assets/birds.json", kinds, error)) return false;

    // Menu scenes are code; every Level entry is a chase level built from its course file.
    const auto& menus = MenuSceneBuilders();
    const SceneCheck canBuild = [&menus](const std::string& scene, bool isLevel) {
        return isLevel ? !scene.empty() : menus.count(scene) > 0;
    };
    std::vector<ZorlanLevel*> levels;
    if (!ReadAsset("levels.json", text, error) ||
        !LoadLevelDescriptors(text, "assets/levels.json", canBuild, levels, error))
        return false;

    // The courses are framed for the portrait phone: no window shows less of them sideways.
    engine::Camera::narrowestAspect = 540.f / 1140.f;
    RegisterAudioContent();
    RegisterGestureContent();
    assets.Add(std::make_unique<engine::Prefab>(kHostPrefab, [](engine::GameObject& root) { BuildHost(root); }));

    // The build list follows the descriptors' order: the boot scene comes first.
    for (ZorlanLevel* level : levels) {
        const std::string scene = level->sceneName();
        if (engine::SceneManager::GetBuildIndexByName(scene) >= 0) continue;
        if (auto menu = menus.find(scene); menu != menus.end()) {
            engine::SceneManager::AddToBuildList(scene, menu->second);
            continue;
        }
        // Listed but without its course: the map still shows it; loading it says what is missing.
        if (!HasCourseFile(scene))
            engine::Debug::LogError("assets/levels/" + scene + ".json: the course file of level '" + level->name +
                                    "' is missing");
        engine::SceneManager::AddToBuildList(scene, ChaseLevelBuilder(scene));
    }
    return true;
}

}  // namespace content
