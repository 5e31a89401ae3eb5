/*
 * Turns the state polled from a native module into one frame's class-wide swipe. Awake claims the
 * single main slot and creates the module; Update then clears the shared fields, reads the module,
 * maps or drops the swipe, runs the module's own update and finally lets the keyboard override the
 * direction. The focus and pause callbacks set isPaused, which Update turns into the cooldown that
 * keeps swipes quiet.
 */
#include "input/zorlan_bridge2.h"

#include <fmt/format.h>

#include "framework/zorlan_singletons.h"
#include "input/veltra_service_status_menu.h"
#include "platform/android/native_runtime.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "ui/pause_menu.h"

using engine::Debug;

// Code 5 gives Left, while 3 and 7 give None. So does 0, the value Reset writes.
ZorlanBridge2::Direction ZorlanBridge2::MapRawDirection(int32_t raw) {
    switch (raw) {
        case 1:
        case 2:
        case 8:
            return Direction::Right;
        case 4:
        case 5:
        case 6:
            return Direction::Left;
        default:
            return Direction::None;
    }
}

std::string_view ZorlanBridge2::DirectionName(Direction d) {
    switch (d) {
        case Direction::Left:
            return "Left";
        case Direction::Right:
            return "Right";
        case Direction::None:
            break;
    }
    return "None";
}

void ZorlanBridge2::Awake() {
    // A duplicate returns before it creates a module, so its _module stays null; Update's check
    // against main keeps it from being used.
    if (main.get()) {
        engine::Destroy(&gameObject());
        return;
    }
    main = this;
    auto& runtime = engine::NativeRuntime::Current();
    _module = runtime.New(engine::kGestureBridgeClass);
    _activity = runtime.currentActivity();
    _module->CallVoid("testerMcTestFace");
    _module->CallVoid("onCreate", _activity);
    _module->CallVoid("onResume", _activity);
}

void ZorlanBridge2::Reset() {
    // rawDistance is left out, so it keeps the module's last reading even when a swipe is dropped.
    swiped = false;
    rawDirection = 0;
    direction = Direction::None;
}

bool ZorlanBridge2::PauseMenuOpen() {
    // A missing registry or pause menu counts as not open, so swipes still pass.
    ZorlanSingletons* registry = ZorlanSingletons::main.get().get();
    PauseMenu* pauseMenu = registry ? registry->pauseMenu.get() : nullptr;
    return pauseMenu && pauseMenu->isPaused;
}

void ZorlanBridge2::HandStatusToOverlay(const std::vector<bool>& status) {
    ZorlanSingletons* registry = ZorlanSingletons::main.get().get();
    if (VeltraServiceStatusMenu* overlay = registry ? registry->veltraServiceStatusMenu.get() : nullptr)
        overlay->SetState(status);
}

void ZorlanBridge2::Update() {
    if (main.get() != this) return;  // a duplicate on its way out

    // Quiet time after a pause.
    const float dt = engine::Time::deltaTime;
    // Each paused frame re-arms the cooldown, so it starts to run down only after resuming: with
    // dt 0.02 it holds at 0.98, then goes to 0.96, 0.94 and so on.
    if (isPaused) {
        pauseCooldown = 1.0f - dt;
    } else if (pauseCooldown > 0) {
        pauseCooldown -= dt;
    }

    // Nothing swiped until the module says so.
    Reset();

    // Poll the module: status for the overlay, then this frame's swipe.
    const std::vector<bool> status = _module->CallBoolArray("getVeltraStatus");
    // A status of fewer than two entries is not handed on.
    if (status.size() > 1) HandStatusToOverlay(status);
    swiped = _module->CallBool("getSwiped");
    rawDirection = _module->CallInt("getSwipeDirection");
    rawDistance = _module->CallFloat("getSwipeDistance");
    _module->CallBool("GetVeltraVersionCompatibility");

    // Map the swipe, unless quiet.
    if (pauseCooldown > 0 || PauseMenuOpen()) {
        Reset();
    } else if (!swiped) {
        direction = Direction::None;
    } else {
        direction = MapRawDirection(rawDirection);
        Debug::Log(fmt::format("Swipe Detected in ZorlanBridge2: {}", DirectionName(direction)));
    }

    // The module's own per-frame update, once this frame's swipe is read.
    _module->CallVoid("update");

    // The keyboard substitute wins, quiet or not.
    if (keyboardDebug) {
        if (engine::Input::GetKeyDown(engine::KeyCode::A)) {
            direction = Direction::Left;
        } else if (engine::Input::GetKeyDown(engine::KeyCode::D)) {
            direction = Direction::Right;
        }
    }
}

void ZorlanBridge2::OnApplicationFocus(bool focus) {
    isPaused = !focus;
    Debug::Log(std::string("Application Focus ") + (focus ? "True" : "False"));
}

void ZorlanBridge2::OnApplicationPause(bool pause) {
    // Shares its flag with the focus callback, so whichever ran last decides.
    isPaused = pause;
    Debug::Log(std::string("Application Paused ") + (pause ? "True" : "False"));
}

void ZorlanBridge2::CallModule(std::string_view method) {
    if (!_module) {
        Debug::LogWarning(fmt::format("ZorlanBridge2 on '{}' has no sensor module for {}", gameObject().name, method));
        return;
    }
    _module->CallVoid(method);
}

void ZorlanBridge2::TurnOffAirplaneMode() { CallModule("TurnOffAirPlaneMode"); }
void ZorlanBridge2::TurnOffBatterySaver() { CallModule("TurnOffBatterySaver"); }
void ZorlanBridge2::TurnOnHovrix() { CallModule("TurnOnHovrix"); }
