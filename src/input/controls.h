#pragma once
// Controls: what the player's keys and controller buttons do. Every action has two keyboard and
// two controller slots; the settings also hold the steering sensitivity and direction and the
// controller's dead zone. The bindings live for the process (a new engine world starts from the
// defaults) and are saved in the desktop settings file.
//
// Actions come in two groups that are never active at the same moment: play (steering, swipes,
// pause) and menus (focus moves, press, back). A key may serve one action of each group (the
// arrows steer in a chase and move the focus in menus); twice in one group is a conflict.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/class_wide.h"
#include "platform/core/input.h"
#include "platform/core/keycode.h"
#include "platform/ui/ui_navigation.h"

enum class ControlAction {
    SteerLeft,
    SteerRight,
    SwipeLeft,
    SwipeRight,
    Pause,
    MenuUp,
    MenuDown,
    MenuLeft,
    MenuRight,
    MenuNext,
    Confirm,
    Back,
    Count
};

inline constexpr int kControlActionCount = static_cast<int>(ControlAction::Count);
inline constexpr int kBindingSlots = 2;

enum class BindingDevice { Keyboard, Gamepad };

struct ActionBinding {
    std::array<engine::KeyCode, kBindingSlots> keys{};  // KeyCode::None: an empty slot
    std::array<engine::KeyCode, kBindingSlots> pad{};
    std::array<engine::KeyCode, kBindingSlots>& slots(BindingDevice d) { return d == BindingDevice::Keyboard ? keys : pad; }
    const std::array<engine::KeyCode, kBindingSlots>& slots(BindingDevice d) const {
        return d == BindingDevice::Keyboard ? keys : pad;
    }
};

struct ControlSettings {
    std::array<ActionBinding, kControlActionCount> bindings{};
    // Scales how far a drag, a held key or the stick steers: 1 is the game's own feel.
    float steeringSensitivity = 1.f;
    bool invertSteering = false;
    float padDeadZone = 0.25f;

    static constexpr float kMinSensitivity = 0.25f, kMaxSensitivity = 2.f;
    static constexpr float kMinDeadZone = 0.05f, kMaxDeadZone = 0.6f;

    static ControlSettings Defaults();
    ActionBinding& operator[](ControlAction a) { return bindings[static_cast<size_t>(a)]; }
    const ActionBinding& operator[](ControlAction a) const { return bindings[static_cast<size_t>(a)]; }
};

// Two actions of one group sharing a key.
struct BindingConflict {
    ControlAction first, second;
    engine::KeyCode key;
    bool operator==(const BindingConflict&) const = default;
};

struct Controls {
    static inline engine::ClassWide<ControlSettings> settings{ControlSettings::Defaults()};

    static bool Held(ControlAction action);
    // Went down this frame (any of its keys or buttons).
    static bool Pressed(ControlAction action);
    // The sideways steering the keys and the controller ask for now, -1 (left) .. 1 (right): 1 for
    // a held key or button, the stick's lean for a bound stick direction. Raw: ShapeSteer applies
    // the player's sensitivity and direction to it and to drags alike.
    static float SteerAxis();
    // True while the player steers: the pointer is held, or a steering key, button or the stick is.
    static bool Steering();
    // A steering offset (a drag's distance from its centre, or a key's) scaled by the sensitivity
    // and turned round when the steering is inverted.
    static float ShapeSteer(float offset);
    // -1 when a left swipe key went down this frame, +1 for a right one, else 0.
    static int SwipeThisFrame();

    static std::string_view ActionName(ControlAction action);  // "Steer left", "Swipe right", …
    static std::string_view ActionId(ControlAction action);    // "steerLeft": the settings file's key
    static bool InMenuGroup(ControlAction action);
    // The keys a player reads for the action on the device: "Q / Z", "LB / LT"; "—" when unbound.
    static std::string PromptFor(ControlAction action, BindingDevice device);
    // The same for the device the player used last (the keyboard for a pointer).
    static std::string Prompt(ControlAction action);
    static BindingDevice LastBindingDevice();

    // Binds `key` to the slot; a key of the other device is refused (false).
    static bool Bind(ControlAction action, BindingDevice device, int slot, engine::KeyCode key);
    static std::vector<BindingConflict> Conflicts(const ControlSettings& s);

    // Settings file form: {"bindings": {"steerLeft": {"keys": ["Left", "A"], "pad": ["PadLeft", "PadStickLeft"]}, …},
    // "steeringSensitivity": 1, "invertSteering": false, "padDeadZone": 0.25}. Reading takes what
    // is valid and keeps the defaults for the rest, describing each problem in `problems`.
    static nlohmann::json ToJson(const ControlSettings& s);
    static ControlSettings FromJson(const nlohmann::json& j, std::vector<std::string>& problems);

    // Puts the dead zone into the engine's input state (call after changing the settings).
    static void Apply();
    // This frame's menu requests from the menu bindings (Shift with the next key goes back).
    static engine::UiNavigation::Commands MenuCommands();
};
