#pragma once
// SceneManager: scenes by name and build index. A load replaces the current scene ("Single") or
// adds to it ("Additive"). Loading takes at least one frame: an async load reaches progress 0.9
// at the end of the frame it was asked for, and activates at the end of a later frame once
// allowSceneActivation is true. A plain LoadScene activates at the end of the current frame.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"

namespace engine {

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    bool allowSceneActivation = true;
    // Fires once, when the load is done.
    Event<AsyncOperation&> completed;

private:
    friend class World;
    bool done_ = false;
    float progress_ = 0;
};

struct SceneManager {
    static void AddToBuildList(std::string name, SceneBuilder builder);
    static void ClearBuildList();
    static int sceneCountInBuildSettings();
    static int GetBuildIndexByName(std::string_view name);  // -1 when not in the build list
    static std::string GetSceneNameByBuildIndex(int buildIndex);  // empty when out of range

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);  // a loaded scene, or an invalid one
    static int sceneCount();                              // loaded scenes, the persistent one excluded
    static Scene GetSceneAt(int index);

    // Unknown scenes are logged as errors and give nullptr / false; nothing else happens.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    // (previous active scene, new active scene)
    static Event<Scene, Scene>& activeSceneChanged();
    static Event<Scene, LoadSceneMode>& sceneLoaded();
};

}  // namespace engine
