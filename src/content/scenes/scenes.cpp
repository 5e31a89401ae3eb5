/*
 * Holds the table from scene name to builder function and builds the simplest scenes itself:
 * splash, timed cutscenes and the placeholder. The chase levels go through ChaseLevel, which reads
 * the course file when its builder runs, not when the table is made. CheckSceneData parses the
 * same file without building anything, so a broken course can be found without running its scene.
 * Neither treats a missing file as an error: the builder lays out the placeholder and the check
 * passes.
 */
#include "content/scenes/scenes.h"

#include "content/chase/chase_scene.h"
#include "content/chase/course_file.h"
#include "content/gesture_objects.h"
#include "content/level_panels.h"
#include "content/scene_basics.h"
#include "framework/zorlan_singletons.h"
#include "levels/scene_loaders.h"
#include "levels/zorlan_levels.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

namespace content {

namespace {

// A chase level is built from its course file. A level whose file is missing or broken does not
// run: the error names the file and the problem, and the game goes back to the level select.
engine::SceneBuilder ChaseLevel(std::string name) {
    // The name is captured by value because the builder is kept in the static table long after
    // this call has returned.
    return [name](engine::Scene scene) {
        if (!HasCourseFile(name)) {
            BuildPlaceholderScene(scene);
            return;
        }
        std::string error;
        if (chase::BuildChaseScene(scene, name, error)) return;
        engine::Debug::LogError(error);
        // The placeholder gives the failed scene a camera. It is what stays on screen when the
        // condition below does not hold.
        BuildPlaceholderScene(scene);
        if (ZorlanLevels::main() && ZorlanLevels::LevelSelect()) engine::SceneManager::LoadScene("__LEVELSELECT");
    };
}

}  // namespace

bool HasCourseFile(const std::string& sceneName) {
    return std::filesystem::exists(engine::Files::AssetPath("levels/" + sceneName + ".json"));
}

bool CheckSceneData(const std::string& sceneName, std::string& error) {
    // Scenes built by code alone have no course file, so its absence has to pass.
    if (!HasCourseFile(sceneName)) return true;
    const auto path = engine::Files::AssetPath("levels/" + sceneName + ".json");
    std::string why;
    auto text = engine::Files::ReadAll(path, &why);
    if (!text) {
        error = path.string() + ": " + why;
        return false;
    }
    chase::CourseFile course;
    // The parsed course is thrown away; only the result and the error text count.
    return chase::ParseCourseFile(*text, "assets/levels/" + sceneName + ".json", course, error);
}

const std::map<std::string, engine::SceneBuilder>& SceneBuilders() {
    // Made once, on the first call, so the returned reference stays valid. A new course file also
    // needs an entry here before its name can be built.
    static const std::map<std::string, engine::SceneBuilder> builders = {
        {"____SPLASH", BuildSplashScene},
        {"___TITLE", BuildTitleScene},
        {"__LEVELSELECT", BuildLevelSelectScene},
        {"_Credits", BuildCreditsScene},
        {"_Outro", [](engine::Scene s) { BuildCutsceneScene(s, 6); }},
        {"_DemoIntro", [](engine::Scene s) { BuildCutsceneScene(s, 4); }},
        {"_DemoLevelBegin", BuildFreeFlightScene},
        {"_DemoLevelFinish", BuildResultScene},
        {"_DemoLevelLose", [](engine::Scene s) { BuildCutsceneScene(s, 4); }},
        {"Forest_1", ChaseLevel("Forest_1")},
        {"Forest_2", ChaseLevel("Forest_2")},
        {"Forest_3", ChaseLevel("Forest_3")},
        {"Canyon_1", ChaseLevel("Canyon_1")},
        {"Canyon_2", ChaseLevel("Canyon_2")},
        {"Canyon_3", ChaseLevel("Canyon_3")},
        {"Jungle_1", ChaseLevel("Jungle_1")},
        {"Jungle_2", ChaseLevel("Jungle_2")},
        {"Storm_1", ChaseLevel("Storm_1")},
        {"TestCourse", ChaseLevel("TestCourse")},
    };
    return builders;
}

void BuildSplashScene(engine::Scene) {
    AddSceneBasics();
    AddMainCamera({0, 2, -10}, {0, 2, 0});
    engine::GameObject::Create("Booter")->AddComponent<ZorlanBooter>();
}

void BuildCutsceneScene(engine::Scene, float seconds) {
    AddSceneBasics();
    AddMainCamera({0, 3, -12}, {0, 2, 0});
    // The table passes 6 seconds for _Outro and 4 for _DemoIntro and _DemoLevelLose.
    auto* delay = engine::GameObject::Create("Cutscene")->AddComponent<LoadNextLevelDelay>();
    delay->delay = seconds;
}

void BuildPlaceholderScene(engine::Scene) {
    AddSceneBasics();
    AddMainCamera({0, 3, -12}, {0, 2, 0});
    AddGestureObjects(*engine::GameObject::Create("Gestures"));
}

}  // namespace content
