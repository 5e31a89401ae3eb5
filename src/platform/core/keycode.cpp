/*
 * Translates key codes to script names and player labels, and names back to codes, all from one
 * constant table. A code's numeric value is its row index, so KeyName and KeyLabel index the table
 * directly, while KeyFromName searches it and turns the matching row number back into a code. The
 * returned views point at string literals, so they stay valid for the whole run.
 */
#include "platform/core/keycode.h"

#include <array>

namespace engine {

namespace {

// Each key's name (as saved in settings and scripts) beside the label a player reads.
struct KeyText {
    std::string_view name, label;
};

// Rows must follow the order of the KeyCode enumerators, since nothing but position ties a row to
// its key. Labels repeat (KeyCode::A and PadSouth both read "A"), so only the names can identify a
// key.
constexpr std::array<KeyText, kKeyCount> kKeys = {{
    {"None", ""},
    {"A", "A"},
    {"B", "B"},
    {"C", "C"},
    {"D", "D"},
    {"E", "E"},
    {"F", "F"},
    {"G", "G"},
    {"H", "H"},
    {"I", "I"},
    {"J", "J"},
    {"K", "K"},
    {"L", "L"},
    {"M", "M"},
    {"N", "N"},
    {"O", "O"},
    {"P", "P"},
    {"Q", "Q"},
    {"R", "R"},
    {"S", "S"},
    {"T", "T"},
    {"U", "U"},
    {"V", "V"},
    {"W", "W"},
    {"X", "X"},
    {"Y", "Y"},
    {"Z", "Z"},
    {"0", "0"},
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"Left", "\u2190"},
    {"Right", "\u2192"},
    {"Up", "\u2191"},
    {"Down", "\u2193"},
    {"Space", "Space"},
    {"Escape", "Esc"},
    {"Return", "Return"},
    {"Tab", "Tab"},
    {"Backspace", "Backspace"},
    {"LeftShift", "Left Shift"},
    {"RightShift", "Right Shift"},
    {"F1", "F1"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F4", "F4"},
    {"F5", "F5"},
    {"F6", "F6"},
    {"F7", "F7"},
    {"F8", "F8"},
    {"F9", "F9"},
    {"F10", "F10"},
    {"F11", "F11"},
    {"F12", "F12"},
    {"Minus", "-"},
    {"Equals", "="},
    {"LeftBracket", "["},
    {"RightBracket", "]"},
    {"Semicolon", ";"},
    {"Quote", "'"},
    {"Comma", ","},
    {"Period", "."},
    {"Slash", "/"},
    {"Backslash", "\\"},
    {"Backquote", "`"},
    {"LeftControl", "Left Ctrl"},
    {"RightControl", "Right Ctrl"},
    {"LeftAlt", "Left Alt"},
    {"RightAlt", "Right Alt"},
    {"Insert", "Insert"},
    {"Delete", "Delete"},
    {"Home", "Home"},
    {"End", "End"},
    {"PageUp", "Page Up"},
    {"PageDown", "Page Down"},
    {"Keypad0", "Num 0"},
    {"Keypad1", "Num 1"},
    {"Keypad2", "Num 2"},
    {"Keypad3", "Num 3"},
    {"Keypad4", "Num 4"},
    {"Keypad5", "Num 5"},
    {"Keypad6", "Num 6"},
    {"Keypad7", "Num 7"},
    {"Keypad8", "Num 8"},
    {"Keypad9", "Num 9"},
    {"PadSouth", "A"},
    {"PadEast", "B"},
    {"PadWest", "X"},
    {"PadNorth", "Y"},
    {"PadBack", "Back"},
    {"PadStart", "Start"},
    {"PadLeftShoulder", "LB"},
    {"PadRightShoulder", "RB"},
    {"PadLeftTrigger", "LT"},
    {"PadRightTrigger", "RT"},
    {"PadLeftStickPress", "L3"},
    {"PadRightStickPress", "R3"},
    {"PadUp", "D-pad \u2191"},
    {"PadDown", "D-pad \u2193"},
    {"PadLeft", "D-pad \u2190"},
    {"PadRight", "D-pad \u2192"},
    {"PadStickUp", "Stick \u2191"},
    {"PadStickDown", "Stick \u2193"},
    {"PadStickLeft", "Stick \u2190"},
    {"PadStickRight", "Stick \u2192"},
}};

// A missing row would leave the last element empty and fail here; an extra row already fails to
// compile. Two swapped rows in the middle would pass unnoticed.
static_assert(kKeys.back().name == "PadStickRight", "every key needs a name and a label");

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // Lower-case letters are worked out rather than looked up, relying on A to Z being
    // consecutive: "c" gives 1 + 2 = 3, which is KeyCode::C.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    // Starts at 1 so that "None" is not accepted as a key.
    for (int i = 1; i < kKeyCount; ++i)
        if (kKeys[static_cast<size_t>(i)].name == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

// An out-of-range code gives an empty view, the same text as the label of None.
std::string_view KeyLabel(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return index < kKeys.size() ? kKeys[index].label : std::string_view();
}

std::string_view KeyName(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return index < kKeys.size() ? kKeys[index].name : std::string_view();
}

}  // namespace engine
