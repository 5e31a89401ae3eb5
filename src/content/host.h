#pragma once
// The persistent host template: one object tree carrying every manager of the registry.
// Each area adds its managers in its own file (host_<area>.cpp).
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"

namespace content {

// Builds the whole host under `root` (the registry sits on the root).
void BuildHost(engine::GameObject& root);

void AddSpineManagers(engine::GameObject& hostRoot);   // host_spine.cpp: levels, save, loader, fader, analytics, time
void AddMenuManagers(engine::GameObject& hostRoot);    // host_menus.cpp
void AddAudioManagers(engine::GameObject& hostRoot);   // host_audio.cpp
void AddInputManagers(engine::GameObject& hostRoot);   // host_input.cpp
void AddFlockCounter(engine::GameObject& hostRoot);    // host_flock.cpp

// Audio clips, sound groups and playlists (host_audio.cpp).
void RegisterAudioContent();

}  // namespace content
