/*
 * Drives the sensor status overlay from three inputs: lists of status flags, an out-of-date notice
 * and a numeric state. Visibility is held in the canvas group's alpha and input flags, while each
 * reason is a separate panel switched on or off. Showing the overlay also pauses the game through
 * the registry's pause menu, but hiding it does not resume play.
 */
#include "input/veltra_service_status_menu.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/zorlan_singletons.h"
#include "input/zorlan_bridge2.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "ui/pause_menu.h"

namespace {
void Shown(const engine::Ref<engine::GameObject>& panel, bool on) {
    if (engine::GameObject* go = panel.get()) go->SetActive(on);
}
}  // namespace

void VeltraServiceStatusMenu::SetState(const std::vector<bool>& _states) {
    // An empty list counts as clear, since all_of is true for no elements.
    const bool clear = std::all_of(_states.begin(), _states.end(), [](bool b) { return b; });
    if (!clear) {
        // _lastState still holds the previous reading here. After a clear one, the first blocked
        // reading only sets a panel and the second brings the overlay; at startup or after Close
        // it is false, so the first does both.
        if (!_lastState) {
            ShowOverlay();
            PauseGame();
        }
        // The first false flag wins: {false, false, true} shows only the settings panel. The size
        // checks let shorter lists through.
        if (_states.size() > 0 && !_states[0]) {
            Shown(_blockedBySettings, true);
        } else if (_states.size() > 1 && !_states[1]) {
            Shown(_blockedByAirPlaneMode, true);
        } else if (_states.size() > 2 && !_states[2]) {
            Shown(_blockedByBattery, true);
        }
    } else if (_lastState) {
        HideAllReasons();
        HideOverlay();
    }
    _lastState = clear;
}

void VeltraServiceStatusMenu::SetVeltraOutOfDate() {
    // Clears any earlier reason first, so that this panel stands alone.
    HideAllReasons();
    PauseGame();
    ShowOverlay();
    Shown(_veltraOutOfDate, true);
}

void VeltraServiceStatusMenu::DebugState(int state) {
    // The stored index starts at 0, so a first state of 0 does nothing.
    if (state != _lastStateIndex) {
        engine::Debug::Log(fmt::format("Mervox: Status Changed = {}", state));
        if (state == 1) {
            HideOverlay();
        } else {
            PauseGame();
            ShowOverlay();
        }
    }
    _lastStateIndex = state;
}

void VeltraServiceStatusMenu::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F1) && engine::FindObjectOfType<ZorlanBridge2>())
        SetState({true, false, true, true});
}

void VeltraServiceStatusMenu::Close() {
    HideAllReasons();
    HideOverlay();
    // Makes the next blocked reading raise the overlay at once.
    _lastState = false;
}

void VeltraServiceStatusMenu::OnEnable() {
    // The callback captures this, so the token is kept for OnDisable to remove it.
    sceneChangedToken_ = engine::SceneManager::activeSceneChanged().Subscribe(this, [this](engine::Scene, engine::Scene) { Close(); });
}

void VeltraServiceStatusMenu::OnDisable() {
    engine::SceneManager::activeSceneChanged().Unsubscribe(sceneChangedToken_);
    sceneChangedToken_ = 0;
}

bool VeltraServiceStatusMenu::showing() const {
    const engine::CanvasGroup* group = _group.get();
    return group && group->alpha >= 1 && group->blocksRaycasts && group->interactable;
}

void VeltraServiceStatusMenu::ShowOverlay() {
    if (engine::CanvasGroup* group = _group.get()) {
        group->alpha = 1;
        group->blocksRaycasts = true;
        group->interactable = true;
    }
}

void VeltraServiceStatusMenu::HideOverlay() {
    if (engine::CanvasGroup* group = _group.get()) {
        group->alpha = 0;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
}

void VeltraServiceStatusMenu::HideAllReasons() {
    for (auto* panel : {&_blockedBySettings, &_blockedByAirPlaneMode, &_blockedByBattery, &_blockedByCountryCode,
                        &_veltraOutOfDate})
        Shown(*panel, false);
}

void VeltraServiceStatusMenu::PauseGame() {
    // Without a registry or pause menu the pause is skipped.
    ZorlanSingletons* registry = ZorlanSingletons::main.get().get();
    if (PauseMenu* pauseMenu = registry ? registry->pauseMenu.get() : nullptr) pauseMenu->Pause();
}
