#include "content/scenes/scenes.h"

#include "content/gesture_objects.h"
#include "content/scene_basics.h"
#include "framework/zorlan_singletons.h"
#include "levels/scene_loaders.h"

namespace content {

const std::map<std::string, engine::SceneBuilder>& SceneBuilders() {
    static const std::map<std::string, engine::SceneBuilder> builders = {
        {"____SPLASH", BuildSplashScene},
        {"___TITLE", BuildTitleScene},
        {"__LEVELSELECT", BuildPlaceholderScene},
        {"_Credits", BuildCreditsScene},
        {"_Outro", [](engine::Scene s) { BuildCutsceneScene(s, 6); }},
        {"_DemoIntro", [](engine::Scene s) { BuildCutsceneScene(s, 4); }},
        {"_DemoLevelBegin", BuildPlaceholderScene},
        {"_DemoLevelFinish", [](engine::Scene s) { BuildCutsceneScene(s, 4); }},
        {"_DemoLevelLose", [](engine::Scene s) { BuildCutsceneScene(s, 4); }},
        {"Forest_1", BuildPlaceholderScene},
        {"Forest_2", BuildPlaceholderScene},
        {"Forest_3", BuildPlaceholderScene},
        {"Canyon_1", BuildPlaceholderScene},
        {"Canyon_2", BuildPlaceholderScene},
        {"Canyon_3", BuildPlaceholderScene},
        {"Jungle_1", BuildPlaceholderScene},
        {"Jungle_2", BuildPlaceholderScene},
        {"Storm_1", BuildPlaceholderScene},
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
    auto* delay = engine::GameObject::Create("Cutscene")->AddComponent<LoadNextLevelDelay>();
    delay->delay = seconds;
}

void BuildPlaceholderScene(engine::Scene) {
    AddSceneBasics();
    AddMainCamera({0, 3, -12}, {0, 2, 0});
    AddGestureObjects(*engine::GameObject::Create("Gestures"));
}

}  // namespace content
