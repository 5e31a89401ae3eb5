#pragma once
// Every scene the game can build, by name.
#include <map>
#include <string>

#include "platform/core/world.h"

namespace content {

const std::map<std::string, engine::SceneBuilder>& SceneBuilders();

void BuildSplashScene(engine::Scene scene);
void BuildTitleScene(engine::Scene scene);
void BuildCreditsScene(engine::Scene scene);
// A cutscene that moves on by itself after `seconds`.
void BuildCutsceneScene(engine::Scene scene, float seconds);
// The layout a scene has until its own components are built: a camera and the host loader.
void BuildPlaceholderScene(engine::Scene scene);

}  // namespace content
