/*
 * Maps scene names to the code that builds them, in two kinds. Menu scenes come from a fixed
 * table, while chase levels get a builder that reads their course file when it runs. The same file
 * can be checked beforehand without building anything, and both routes report a missing file in
 * the same words. A level that fails to build logs its error and falls back to a bare scene.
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

std::string CourseLabel(const std::string& sceneName) { return "assets/levels/" + sceneName + ".json"; }

}  // namespace

// A level whose file is missing or broken does not run: the error names the file and the problem,
// and the game goes back to the level select.
engine::SceneBuilder ChaseLevelBuilder(const std::string& sceneName) {
    // The name is copied into the lambda because the builder can run after the caller's string is
    // gone.
    return [name = sceneName](engine::Scene scene) {
        std::string error;
        if (!HasCourseFile(name)) {
            error = CourseLabel(name) + ": the course file is missing";
        } else if (chase::BuildChaseScene(scene, name, error)) {
            return;
        }
        engine::Debug::LogError(error);
        BuildPlaceholderScene(scene);
        // Without a level list or its level select, the player stays in the placeholder just
        // built.
        if (ZorlanLevels::main() && ZorlanLevels::LevelSelect()) engine::SceneManager::LoadScene("__LEVELSELECT");
    };
}

bool HasCourseFile(const std::string& sceneName) {
    // With an error_code, a filesystem error gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(engine::Files::AssetPath("levels/" + sceneName + ".json"), ec);
}

bool IsMenuScene(const std::string& sceneName) { return MenuSceneBuilders().count(sceneName) > 0; }

bool CheckSceneData(const std::string& sceneName, std::string& error) {
    // Menu scenes have no course file, so they must pass before the file test.
    if (IsMenuScene(sceneName)) return true;
    if (!HasCourseFile(sceneName)) {
        error = CourseLabel(sceneName) + ": the course file is missing";
        return false;
    }
    const auto path = engine::Files::AssetPath("levels/" + sceneName + ".json");
    std::string why;
    auto text = engine::Files::ReadAll(path, &why);
    if (!text) {
        error = CourseLabel(sceneName) + ": " + why;
        return false;
    }
    // Parsed only for the verdict; the course is discarded on return.
    chase::CourseFile course;
    return chase::ParseCourseFile(*text, CourseLabel(sceneName), course, error);
}

const std::map<std::string, engine::SceneBuilder>& MenuSceneBuilders() {
    // Built once, on the first call, so the returned reference stays valid.
    static const std::map<std::string, engine::SceneBuilder> builders = {
        {"____SPLASH", BuildSplashScene},
        {"___TITLE", BuildTitleScene},
        {"__LEVELSELECT", BuildLevelSelectScene},
        {"_Credits", BuildCreditsScene},
        {"_Outro", BuildOutroScene},
        {"_DemoIntro", BuildDemoIntroScene},
        {"_DemoLevelBegin", BuildFreeFlightScene},
        {"_DemoLevelFinish", BuildResultScene},
        {"_DemoLevelLose", BuildDemoLoseScene},
    };
    return builders;
}

void BuildPlaceholderScene(engine::Scene) {
    AddSceneBasics();
    AddMainCamera({0, 3, -12}, {0, 2, 0});
    AddGestureObjects(*engine::GameObject::Create("Gestures"));
}

}  // namespace content
