#pragma once
// Every scene the game can build, by name.
#include <filesystem>
#include <map>
#include <string>

#include "platform/core/world.h"

namespace content {

const std::map<std::string, engine::SceneBuilder>& SceneBuilders();
// Whether assets/levels/<sceneName>.json exists (the scene is a chase level built from it).
bool HasCourseFile(const std::string& sceneName);
// Reads and checks the scene's data file, if it has one; false with the file, path and problem.
bool CheckSceneData(const std::string& sceneName, std::string& error);

void BuildSplashScene(engine::Scene scene);
void BuildTitleScene(engine::Scene scene);
void BuildCreditsScene(engine::Scene scene);
void BuildLevelSelectScene(engine::Scene scene);
// A cutscene that moves on by itself after `seconds`.
void BuildCutsceneScene(engine::Scene scene, float seconds);
// The layout a scene has until its own components are built: a camera and the host loader.
void BuildPlaceholderScene(engine::Scene scene);
// The free-flight scene of the demo chain: the hero bird over the forest with its flock.
void BuildFreeFlightScene(engine::Scene scene);

}  // namespace content
