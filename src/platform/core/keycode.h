#pragma once
// Keyboard keys the game and scripts name, and their script names.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode : uint16_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Left, Right, Up, Down, Space, Escape, Return, Tab, Backspace, LeftShift, RightShift,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, Backquote,
    LeftControl, RightControl, LeftAlt, RightAlt, Insert, Delete, Home, End, PageUp, PageDown,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    // Game controller buttons, read like keys. The face buttons are named by position (South is
    // A on an Xbox pad, Cross on a PlayStation one); the Stick* keys are the left stick pushed past
    // the dead zone in that direction (see InputState::SetPadAxis).
    PadSouth, PadEast, PadWest, PadNorth, PadBack, PadStart, PadLeftShoulder, PadRightShoulder,
    PadLeftTrigger, PadRightTrigger, PadLeftStickPress, PadRightStickPress,
    PadUp, PadDown, PadLeft, PadRight,
    PadStickUp, PadStickDown, PadStickLeft, PadStickRight,
    Count
};

inline constexpr bool IsPadKey(KeyCode key) { return key >= KeyCode::PadSouth && key < KeyCode::Count; }

inline constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// The key a script names: "A"–"Z" (a single letter also lower-case), "0"–"9", "Left", "Right", "Up",
// "Down", "Space", "Escape", "Return", "F1"–"F12", and also "Tab", "Backspace", "LeftShift",
// "RightShift", the punctuation, editing and keypad keys by their enumerator names ("Comma",
// "PageUp", "Keypad5") and the controller's ("PadSouth", "PadLeftShoulder", "PadStickLeft").
// Otherwise case-sensitive. nullopt for anything else, "None" included.
std::optional<KeyCode> KeyFromName(std::string_view name);

// The name KeyFromName accepts for `key` ("A", "0", "Left", "F5"); "None" for None, "" out of range.
std::string_view KeyName(KeyCode key);

// What a player reads for the key on screen: "A", "←", "Space", "Esc", "Page Up"; for controller
// buttons the common Xbox-style labels ("A", "B", "LB", "RT", "Start", "D-pad ←", "Stick ←").
std::string_view KeyLabel(KeyCode key);

}  // namespace engine
