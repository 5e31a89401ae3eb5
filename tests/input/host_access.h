#pragma once
// The persistent host's managers as the input tests use them.
#include "framework/zorlan_singletons.h"
#include "ui/pause_menu.h"

namespace gesture_test {

// The host's pause menu. A bare one joins the host if the host template has none yet.
inline PauseMenu& HostPauseMenu() {
    ZorlanSingletons& registry = *ZorlanSingletons::main.get();
    if (!registry.pauseMenu) registry.pauseMenu = registry.gameObject().AddComponent<PauseMenu>();
    return *registry.pauseMenu;
}

}  // namespace gesture_test
