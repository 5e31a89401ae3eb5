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
    Count
};

inline constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// The key a script names: "A"–"Z" (a single letter also lower-case), "0"–"9", "Left", "Right", "Up",
// "Down", "Space", "Escape", "Return", "F1"–"F12", and also "Tab", "Backspace", "LeftShift",
// "RightShift". Otherwise case-sensitive. nullopt for anything else, "None" included.
std::optional<KeyCode> KeyFromName(std::string_view name);

// The name KeyFromName accepts for `key` ("A", "0", "Left", "F5"); "None" for None, "" out of range.
std::string_view KeyName(KeyCode key);

}  // namespace engine
