#pragma once
// What every scene holds: the loader of the persistent host.
#include "platform/core/game_object.h"

namespace content {

// Adds a ZorlanSingletonLoader (pointing at the host template) to the scene being built.
void AddSceneBasics();

// A scene camera tagged "MainCamera" at a position looking at a point.
engine::GameObject* AddMainCamera(engine::Vector3 position, engine::Vector3 lookAt);

}  // namespace content
