/*
 * Maps keys to script names and back through one table indexed by the enum's value, so the table
 * must keep KeyCode's order.
 */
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
};

// A list that is one name short leaves the last entry empty and fails here; the order of the names
// is not checked.
static_assert(kNames.back() == "F12", "every key needs a name");

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // 'c' is A + 2, which gives C.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    // Starts at 1 so that "None" is not accepted.
    for (int i = 1; i < kKeyCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace engine
