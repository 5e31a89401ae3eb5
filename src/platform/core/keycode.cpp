#include "platform/core/keycode.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Left", "Right", "Up", "Down", "Space", "Escape", "Return", "Tab", "Backspace", "LeftShift", "RightShift",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Semicolon", "Quote", "Comma", "Period", "Slash", "Backslash", "Backquote",
    "LeftControl", "RightControl", "LeftAlt", "RightAlt", "Insert", "Delete", "Home", "End", "PageUp", "PageDown",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "PadSouth", "PadEast", "PadWest", "PadNorth", "PadBack", "PadStart", "PadLeftShoulder", "PadRightShoulder",
    "PadLeftTrigger", "PadRightTrigger", "PadLeftStickPress", "PadRightStickPress",
    "PadUp", "PadDown", "PadLeft", "PadRight",
    "PadStickUp", "PadStickDown", "PadStickLeft", "PadStickRight",
};

static_assert(kNames.back() == "PadStickRight", "every key needs a name");

constexpr std::array<std::string_view, kKeyCount> kLabels = {
    "",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "\u2190", "\u2192", "\u2191", "\u2193", "Space", "Esc", "Return", "Tab", "Backspace", "Left Shift", "Right Shift",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "-", "=", "[", "]", ";", "'", ",", ".", "/", "\\", "`",
    "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt", "Insert", "Delete", "Home", "End", "Page Up", "Page Down",
    "Num 0", "Num 1", "Num 2", "Num 3", "Num 4", "Num 5", "Num 6", "Num 7", "Num 8", "Num 9",
    "A", "B", "X", "Y", "Back", "Start", "LB", "RB",
    "LT", "RT", "L3", "R3",
    "D-pad \u2191", "D-pad \u2193", "D-pad \u2190", "D-pad \u2192",
    "Stick \u2191", "Stick \u2193", "Stick \u2190", "Stick \u2192",
};

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    for (int i = 1; i < kKeyCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyLabel(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return index < kLabels.size() ? kLabels[index] : std::string_view();
}

std::string_view KeyName(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace engine
