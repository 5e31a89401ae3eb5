/*
 * Answers Scene and SceneManager calls from the current World, which holds the scenes, the build
 * list and the events. A Scene is just a number, looked up afresh by each query. Loads by name
 * first become a build index, then go to RequestLoad, whose last argument is false for async loads
 * and true for plain ones.
 */
#include "platform/core/scene.h"

#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"

namespace engine {

namespace {
// Gives null both when there is no current World and when the handle isn't found, so the queries
// built on it fall back to a default.
const World::SceneData* DataOf(int handle) {
    World* w = World::currentOrNull();
    return w ? w->FindScene(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const { return DataOf(handle) != nullptr; }
bool Scene::isLoaded() const {
    auto* d = DataOf(handle);
    return d && d->loaded;
}
// The reference points into the World's scene data, or to a static empty string for an unknown
// handle; copy the name to keep it beyond the scene's life.
const std::string& Scene::name() const {
    static const std::string none;
    auto* d = DataOf(handle);
    return d ? d->name : none;
}
int Scene::buildIndex() const {
    auto* d = DataOf(handle);
    return d ? d->buildIndex : -1;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const { return World::current().RootsOf(handle); }

void SceneManager::AddToBuildList(std::string name, SceneBuilder builder) {
    World::current().AddToBuildList(std::move(name), std::move(builder));
}
void SceneManager::ClearBuildList() { World::current().ClearBuildList(); }
int SceneManager::sceneCountInBuildSettings() { return World::current().buildListSize(); }
int SceneManager::GetBuildIndexByName(std::string_view name) { return World::current().BuildIndexOf(name); }
std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const std::string* name = World::current().BuildNameAt(buildIndex);
    return name ? *name : std::string();
}

Scene SceneManager::GetActiveScene() { return World::current().activeScene(); }
bool SceneManager::SetActiveScene(Scene scene) { return World::current().SetActiveScene(scene); }

// If loaded scenes share a name, the first in the World's order wins.
Scene SceneManager::GetSceneByName(std::string_view name) {
    World& w = World::current();
    for (auto& s : w.scenes())
        if (s.loaded && s.name == name && s.handle != w.persistentScene().handle) return Scene{s.handle};
    return Scene{};
}

int SceneManager::sceneCount() {
    World& w = World::current();
    int count = 0;
    for (auto& s : w.scenes())
        if (s.loaded && s.handle != w.persistentScene().handle) ++count;
    return count;
}

// Uses the same filter as sceneCount, so valid indexes run from 0 to sceneCount() - 1; others give
// an invalid Scene.
Scene SceneManager::GetSceneAt(int index) {
    World& w = World::current();
    // The index drops only for scenes that pass the filter. With A, the persistent scene and B
    // loaded, index 1 falls to 0 at A, skips the persistent scene and matches B.
    for (auto& s : w.scenes())
        if (s.loaded && s.handle != w.persistentScene().handle && index-- == 0) return Scene{s.handle};
    return Scene{};
}

static int IndexOrLog(std::string_view name) {
    int index = World::current().BuildIndexOf(name);
    if (index < 0)
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it has not been added to the build list");
    return index;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int index = IndexOrLog(name);
    return index < 0 ? nullptr : World::current().RequestLoad(index, mode, false);
}
// The index isn't checked here; RequestLoad decides, and its null result reaches the caller.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return World::current().RequestLoad(buildIndex, mode, false);
}
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index = IndexOrLog(name);
    return index >= 0 && World::current().RequestLoad(index, mode, true) != nullptr;
}
bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return World::current().RequestLoad(buildIndex, mode, true) != nullptr;
}

Event<Scene, Scene>& SceneManager::activeSceneChanged() { return World::current().activeSceneChanged(); }
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return World::current().sceneLoaded(); }

}  // namespace engine
