/*
 * Checks the conversion between keys and their script names in both directions. A table fixes
 * which spellings are accepted, then a loop over the keys shows that KeyName and KeyFromName undo
 * each other.
 */
#include "platform/core/keycode.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(KeyCodeTest, ScriptNames) {
    struct Case {
        std::string_view name;
        std::optional<KeyCode> key;
    };
    const Case cases[] = {
        {"A", KeyCode::A},         {"a", KeyCode::A},          {"Z", KeyCode::Z},
        {"z", KeyCode::Z},         {"0", KeyCode::Alpha0},     {"9", KeyCode::Alpha9},
        {"Left", KeyCode::Left},   {"Right", KeyCode::Right},  {"Up", KeyCode::Up},
        {"Down", KeyCode::Down},   {"Space", KeyCode::Space},  {"Escape", KeyCode::Escape},
        {"Return", KeyCode::Return}, {"F1", KeyCode::F1},      {"F10", KeyCode::F10},
        {"F12", KeyCode::F12},
        // Case matters beyond single letters; no aliases.
        {"left", std::nullopt},    {"SPACE", std::nullopt},    {"escape", std::nullopt},
        {"f1", std::nullopt},      {"Esc", std::nullopt},      {"Enter", std::nullopt},
        {"F0", std::nullopt},      {"F13", std::nullopt},      {"10", std::nullopt},
        {"AA", std::nullopt},      {"", std::nullopt},         {"None", std::nullopt},
        {"Count", std::nullopt},   {"Alpha0", std::nullopt},   {" A", std::nullopt},
    };
    // The quotes make an empty name or a leading space visible in a failure message.
    for (const Case& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << "'" << c.name << "'";
}

TEST(KeyCodeTest, EveryKeyHasADistinctNameThatReadsBack) {
    std::set<std::string_view> seen;
    // None and Count are checked separately below, because their names do not read back to a key.
    for (int i = 1; i < kKeyCount; ++i) {
        auto key = static_cast<KeyCode>(i);
        std::string_view name = KeyName(key);
        EXPECT_FALSE(name.empty()) << i;
        // The second part of insert's result is false when the name is already in the set, which
        // reveals two keys sharing one.
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
    // Digit keys go by the bare digit, not by their enumerator, so Alpha3 is "3".
    EXPECT_EQ(KeyName(KeyCode::Alpha3), "3");
    EXPECT_EQ(KeyName(KeyCode::None), "None");
    EXPECT_EQ(KeyName(KeyCode::Count), "");
}

}  // namespace
}  // namespace engine
