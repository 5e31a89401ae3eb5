#pragma once
// Accessibility: the player's colour-vision palette, UI text size, fewer flashes and pausing when
// the window loses focus. Lives for the process (a new engine world starts from the defaults) and
// is saved in the desktop settings file's "accessibility" section.
//
// Every colour that carries meaning in a chase comes from the palette: the contrail cue, the boost
// (trick) cue, the smoke tunnel, the direction arrows on it, hazards, and earned and empty stars.
// Each deficiency palette keeps the pairs a player must tell apart at least 20 CIEDE2000 apart as
// that deficiency sees them (tests/ui/palette_test.cpp simulates them).
#include <array>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/class_wide.h"
#include "platform/math/color.h"

enum class ColourVision { Default, Deuteranopia, Protanopia, Tritanopia, Count };
enum class Cue { Contrail, Boost, Tunnel, Arrow, Hazard, StarEarned, StarEmpty, Count };

inline constexpr int kColourVisionCount = static_cast<int>(ColourVision::Count);
inline constexpr int kCueCount = static_cast<int>(Cue::Count);

struct AccessibilitySettings {
    ColourVision palette = ColourVision::Default;
    float textScale = 1.f;  // 1 .. 1.5
    bool reduceFlashes = false;
    bool pauseOnFocusLoss = true;
    static constexpr float kMinTextScale = 1.f, kMaxTextScale = 1.5f;
};

struct Accessibility {
    static inline engine::ClassWide<AccessibilitySettings> settings{};

    // The cue's colour in the player's palette.
    static engine::Color CueColour(Cue cue);
    static engine::Color PaletteColour(ColourVision palette, Cue cue);
    // For a place that shows a cue in its own shade: `defaultLook` itself under the default
    // palette (so the default look stays as drawn), else the palette's colour for the cue at
    // `defaultLook`'s alpha.
    static engine::Color CueShade(Cue cue, engine::Color defaultLook);
    static engine::Color CueShade(ColourVision palette, Cue cue, engine::Color defaultLook);
    // Pairs of cues shown together whose meanings differ.
    static const std::vector<std::pair<Cue, Cue>>& PairsToTellApart();
    static std::string_view PaletteName(ColourVision palette);  // "Default", "Deuteranopia", …
    static std::string_view PaletteId(ColourVision palette);    // "default", "deuteranopia", …

    static nlohmann::json ToJson(const AccessibilitySettings& s);
    static AccessibilitySettings FromJson(const nlohmann::json& j, std::vector<std::string>& problems);
    // Puts the text size into the engine's text drawing.
    static void Apply();
};
