/*
 * Turns raw keys, pad buttons and the stick into game and menu actions through a rebindable table.
 * Queries look up an action's bindings in the shared settings at the moment of the call, so a
 * rebind takes effect at the next query; only the pad dead zone has to be pushed to the input
 * state, by Apply. A fixed table supplies each action's id, label, group and default keys, and the
 * same ids name the bindings in the saved JSON. Loading starts from the defaults and replaces only
 * the values that pass their checks.
 */
#include "input/controls.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

using engine::Input;
using engine::KeyCode;

namespace {

// One row of the action table. The id is the JSON key, so changing it orphans saved bindings; the
// name is display text; menu splits the actions into two groups that may share keys.
struct ActionInfo {
    std::string_view id, name;
    bool menu;
    ActionBinding defaults;
};

using K = KeyCode;
// Info() and Defaults() index this by the action's number, so the rows must stay in ControlAction
// order. Escape serves both pause and back, and Left both steerLeft and menuLeft; Conflicts()
// accepts that because the two actions are in different groups.
const std::array<ActionInfo, kControlActionCount> kActions = {{
    {"steerLeft", "Steer left", false, {{K::Left, K::A}, {K::PadStickLeft, K::PadLeft}}},
    {"steerRight", "Steer right", false, {{K::Right, K::D}, {K::PadStickRight, K::PadRight}}},
    {"swipeLeft", "Swipe left", false, {{K::Q, K::Z}, {K::PadLeftShoulder, K::PadLeftTrigger}}},
    {"swipeRight", "Swipe right", false, {{K::E, K::X}, {K::PadRightShoulder, K::PadRightTrigger}}},
    {"pause", "Pause", false, {{K::Escape, K::P}, {K::PadStart, K::None}}},
    {"menuUp", "Menu up", true, {{K::Up, K::None}, {K::PadUp, K::PadStickUp}}},
    {"menuDown", "Menu down", true, {{K::Down, K::None}, {K::PadDown, K::PadStickDown}}},
    {"menuLeft", "Menu left", true, {{K::Left, K::None}, {K::PadLeft, K::PadStickLeft}}},
    {"menuRight", "Menu right", true, {{K::Right, K::None}, {K::PadRight, K::PadStickRight}}},
    {"menuNext", "Next button", true, {{K::Tab, K::None}, {K::None, K::None}}},
    {"confirm", "Press", true, {{K::Return, K::Space}, {K::PadSouth, K::None}}},
    {"back", "Back", true, {{K::Escape, K::Backspace}, {K::PadEast, K::None}}},
}};

const ActionInfo& Info(ControlAction a) { return kActions[static_cast<size_t>(a)]; }

ControlSettings& Current() { return Controls::settings.get(); }

// How far a bound key steers: 1 when held, the stick's lean for a stick direction.
float SteerAmount(KeyCode key) {
    if (key == KeyCode::PadStickLeft || key == KeyCode::PadStickRight) {
        // The lean is split by sign: x = -0.3 gives 0.3 to the left and 0 to the right, so the
        // stick never feeds both directions at once.
        const float x = Input::State().padStick().x;
        return key == KeyCode::PadStickLeft ? std::max(0.f, -x) : std::max(0.f, x);
    }
    return Input::GetKey(key) ? 1.f : 0.f;
}

// Takes the strongest of the action's keys instead of their sum, so holding a key while leaning
// the stick still gives at most 1.
float SteerDirection(ControlAction a) {
    float amount = 0;
    const ActionBinding& b = Current()[a];
    for (KeyCode k : b.keys) amount = std::max(amount, SteerAmount(k));
    for (KeyCode k : b.pad) amount = std::max(amount, SteerAmount(k));
    return amount;
}

}  // namespace

ControlSettings ControlSettings::Defaults() {
    ControlSettings s;
    for (size_t i = 0; i < kActions.size(); ++i) s.bindings[i] = kActions[i].defaults;
    return s;
}

bool Controls::Held(ControlAction action) {
    const ActionBinding& b = Current()[action];
    for (KeyCode k : b.keys)
        if (Input::GetKey(k)) return true;
    for (KeyCode k : b.pad)
        if (Input::GetKey(k)) return true;
    return false;
}

bool Controls::Pressed(ControlAction action) {
    const ActionBinding& b = Current()[action];
    for (KeyCode k : b.keys)
        if (Input::GetKeyDown(k)) return true;
    for (KeyCode k : b.pad)
        if (Input::GetKeyDown(k)) return true;
    return false;
}

float Controls::SteerAxis() {
    return std::clamp(SteerDirection(ControlAction::SteerRight) - SteerDirection(ControlAction::SteerLeft), -1.f, 1.f);
}

// A held mouse button 0 counts as steering even without movement, while left and right keys held
// together do not, since their axis is 0.
bool Controls::Steering() { return Input::GetMouseButton(0) || SteerAxis() != 0; }

// The sensitivity is clamped here as well as on loading, so a value set directly in the settings
// stays in range too. The result itself is not clamped: it is the offset, negated when inverted,
// times the sensitivity.
float Controls::ShapeSteer(float offset) {
    const float s = std::clamp(Current().steeringSensitivity, ControlSettings::kMinSensitivity, ControlSettings::kMaxSensitivity);
    return (Current().invertSteering ? -offset : offset) * s;
}

// Left is tested first and wins when both swipes are pressed in the same frame.
int Controls::SwipeThisFrame() {
    if (Pressed(ControlAction::SwipeLeft)) return -1;
    if (Pressed(ControlAction::SwipeRight)) return 1;
    return 0;
}

std::string_view Controls::ActionName(ControlAction action) { return Info(action).name; }
std::string_view Controls::ActionId(ControlAction action) { return Info(action).id; }
bool Controls::InMenuGroup(ControlAction action) { return Info(action).menu; }

// Joins the labels of the bound slots with a slash and skips unbound ones; an action with no key
// on this device shows a dash, so the prompt is never blank.
std::string Controls::PromptFor(ControlAction action, BindingDevice device) {
    std::string text;
    for (KeyCode k : Current()[action].slots(device)) {
        if (k == KeyCode::None) continue;
        if (!text.empty()) text += " / ";
        text += engine::KeyLabel(k);
    }
    return text.empty() ? "\u2014" : text;
}

// Every last device other than a gamepad counts as the keyboard.
BindingDevice Controls::LastBindingDevice() {
    return Input::State().lastDevice() == engine::InputDevice::Gamepad ? BindingDevice::Gamepad : BindingDevice::Keyboard;
}

std::string Controls::Prompt(ControlAction action) { return PromptFor(action, LastBindingDevice()); }

// Returns false and changes nothing for a slot out of range or a key of the other device.
// KeyCode::None passes for both devices and clears the slot. Keys held by other actions are left
// alone; Conflicts() reports those.
bool Controls::Bind(ControlAction action, BindingDevice device, int slot, KeyCode key) {
    if (slot < 0 || slot >= kBindingSlots) return false;
    if (key != KeyCode::None && engine::IsPadKey(key) != (device == BindingDevice::Gamepad)) return false;
    auto& slots = Current()[action].slots(device);
    // The same key twice on one action says nothing new: the other slot gives way.
    for (KeyCode& k : slots)
        if (k == key) k = KeyCode::None;
    slots[static_cast<size_t>(slot)] = key;
    return true;
}

// Compares each pair of actions once, the lower-numbered one first, within one group and one
// device. Binding A to pause as well, for instance, yields {SteerLeft, Pause, A}; two shared keys
// yield two entries.
std::vector<BindingConflict> Controls::Conflicts(const ControlSettings& s) {
    std::vector<BindingConflict> found;
    for (int a = 0; a < kControlActionCount; ++a) {
        for (int b = a + 1; b < kControlActionCount; ++b) {
            const auto first = static_cast<ControlAction>(a), second = static_cast<ControlAction>(b);
            if (InMenuGroup(first) != InMenuGroup(second)) continue;
            for (BindingDevice d : {BindingDevice::Keyboard, BindingDevice::Gamepad})
                for (KeyCode k : s[first].slots(d))
                    if (k != KeyCode::None && std::ranges::find(s[second].slots(d), k) != s[second].slots(d).end())
                        found.push_back({first, second, k});
        }
    }
    return found;
}

nlohmann::json Controls::ToJson(const ControlSettings& s) {
    nlohmann::json bindings = nlohmann::json::object();
    for (int a = 0; a < kControlActionCount; ++a) {
        const auto action = static_cast<ControlAction>(a);
        auto names = [](const std::array<KeyCode, kBindingSlots>& slots) {
            nlohmann::json list = nlohmann::json::array();
            // An unbound slot still writes an entry, so the key after it keeps its position when
            // the list is read back.
            for (KeyCode k : slots) list.push_back(k == KeyCode::None ? "" : std::string(engine::KeyName(k)));
            return list;
        };
        bindings[std::string(ActionId(action))] = {{"keys", names(s[action].keys)}, {"pad", names(s[action].pad)}};
    }
    return {{"bindings", bindings},
            {"steeringSensitivity", s.steeringSensitivity},
            {"invertSteering", s.invertSteering},
            {"padDeadZone", s.padDeadZone}};
}

// Never fails as a whole: a rejected value adds a line to problems and keeps its default, and the
// rest is still read. A null document or an absent field gives the defaults without a complaint.
ControlSettings Controls::FromJson(const nlohmann::json& j, std::vector<std::string>& problems) {
    ControlSettings s = ControlSettings::Defaults();
    if (!j.is_object()) {
        if (!j.is_null()) problems.push_back("controls: not an object");
        return s;
    }
    auto number = [&](const char* key, float& out, float lo, float hi) {
        if (!j.contains(key)) return;
        const auto& v = j.at(key);
        // Out-of-range numbers are refused, not clamped. The type test comes first because
        // get<double>() throws on a non-number.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
            problems.push_back(std::string("controls: ") + key + " must be a number from " + std::to_string(lo) + " to " +
                               std::to_string(hi));
            return;
        }
        out = v.get<float>();
    };
    number("steeringSensitivity", s.steeringSensitivity, ControlSettings::kMinSensitivity, ControlSettings::kMaxSensitivity);
    number("padDeadZone", s.padDeadZone, ControlSettings::kMinDeadZone, ControlSettings::kMaxDeadZone);
    if (j.contains("invertSteering")) {
        if (j.at("invertSteering").is_boolean()) {
            s.invertSteering = j.at("invertSteering").get<bool>();
        } else {
            problems.push_back("controls: invertSteering must be true or false");
        }
    }
    if (!j.contains("bindings")) return s;
    const auto& bindings = j.at("bindings");
    if (!bindings.is_object()) {
        problems.push_back("controls: bindings must be an object");
        return s;
    }
    // Walks the known actions rather than the JSON's keys, so unknown ids in the document are
    // ignored.
    for (int a = 0; a < kControlActionCount; ++a) {
        const auto action = static_cast<ControlAction>(a);
        const std::string id(ActionId(action));
        if (!bindings.contains(id)) continue;
        const auto& entry = bindings.at(id);
        for (BindingDevice d : {BindingDevice::Keyboard, BindingDevice::Gamepad}) {
            const char* field = d == BindingDevice::Keyboard ? "keys" : "pad";
            if (!entry.is_object() || !entry.contains(field)) continue;
            const auto& list = entry.at(field);
            if (!list.is_array() || list.size() > kBindingSlots) {
                problems.push_back("controls: " + id + "." + field + " must be a list of at most 2 key names");
                continue;
            }
            // Names are collected here first, so one bad name leaves both of the field's slots at
            // their defaults. In a valid list, a slot without a name does not fall back to its
            // default key: a single name replaces the whole pair.
            std::array<KeyCode, kBindingSlots> slots{};
            bool ok = true;
            for (size_t i = 0; i < list.size(); ++i) {
                if (!list[i].is_string()) {
                    ok = false;
                    break;
                }
                const std::string name = list[i].get<std::string>();
                if (name.empty()) continue;
                auto key = engine::KeyFromName(name);
                if (!key || engine::IsPadKey(*key) != (d == BindingDevice::Gamepad)) {
                    ok = false;
                    break;
                }
                slots[i] = *key;
            }
            if (!ok) {
                problems.push_back("controls: " + id + "." + field + " names a key that is not one of this device's");
                continue;
            }
            s[action].slots(d) = slots;
        }
    }
    return s;
}

// Needed after padDeadZone changes, by loading or by editing, because the input state keeps its
// own copy.
void Controls::Apply() { Input::State().padDeadZone = Current().padDeadZone; }

engine::UiNavigation::Commands Controls::MenuCommands() {
    // Shift turns the MenuNext press into previous. Next and previous exclude each other, so one
    // press never asks for both.
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    engine::UiNavigation::Commands c;
    c.up = Pressed(ControlAction::MenuUp);
    c.down = Pressed(ControlAction::MenuDown);
    c.left = Pressed(ControlAction::MenuLeft);
    c.right = Pressed(ControlAction::MenuRight);
    c.next = Pressed(ControlAction::MenuNext) && !shift;
    c.previous = Pressed(ControlAction::MenuNext) && shift;
    c.submit = Pressed(ControlAction::Confirm);
    c.cancel = Pressed(ControlAction::Back);
    return c;
}
