#pragma once
// Every scene the game can build, by name.
#include <filesystem>
#include <map>
#include <string>

#include "platform/core/world.h"

namespace content {

// The menu scenes (title, level select, cutscenes, …), which code builds. Every other scene is a
// chase level, built from its course file assets/levels/<scene>.json.
const std::map<std::string, engine::SceneBuilder>& MenuSceneBuilders();
bool IsMenuScene(const std::string& sceneName);
// Builds the chase level `sceneName` from its course file; a missing or broken file is logged
// (file, JSON path, problem) and the game goes back to the level select.
engine::SceneBuilder ChaseLevelBuilder(const std::string& sceneName);
// Whether assets/levels/<sceneName>.json exists.
bool HasCourseFile(const std::string& sceneName);
// Reads and checks a chase level's course file (menu scenes pass); false with the file, the JSON
// path and the problem, a missing file too.
bool CheckSceneData(const std::string& sceneName, std::string& error);

void BuildSplashScene(engine::Scene scene);
void BuildTitleScene(engine::Scene scene);
void BuildCreditsScene(engine::Scene scene);
void BuildLevelSelectScene(engine::Scene scene);
// The cutscenes: the gathered flock flies home (the outro), the demo's wild flock, and its loss.
void BuildOutroScene(engine::Scene scene);
void BuildDemoIntroScene(engine::Scene scene);
void BuildDemoLoseScene(engine::Scene scene);
// The layout a scene has until its own components are built: a camera and the host loader.
void BuildPlaceholderScene(engine::Scene scene);
// The free-flight scene of the demo chain: the hero bird over the forest with its flock.
void BuildFreeFlightScene(engine::Scene scene);

}  // namespace content
