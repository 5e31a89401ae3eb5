#include "ui/accessibility.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/camera/impulse.h"
#include "platform/ui/text.h"

using engine::Color;

namespace {

// Per palette, in Cue order. The default keeps the game's own look; the others were chosen by
// simulating each deficiency (Machado et al. 2009, full severity) and pushing the pairs to tell
// apart far apart, mostly in lightness and along the axis that deficiency still sees.
constexpr std::array<std::array<Color, kCueCount>, kColourVisionCount> kPalettes = {{
    // Default: a pale blue contrail, a gold boost, a white-blue tunnel with deep blue arrows, red hazards.
    {{{0.55f, 0.85f, 1.f, 1}, {1.f, 0.78f, 0.25f, 1}, {0.86f, 0.93f, 1.f, 1}, {0.15f, 0.35f, 0.85f, 1},
      {0.95f, 0.25f, 0.15f, 1}, {1.f, 0.8f, 0.2f, 1}, {0.35f, 0.38f, 0.45f, 1}}},
    // Deuteranopia
    {{{0.55f, 0.84f, 1.f, 1}, {1.f, 1.f, 0.01f, 1}, {0.73f, 0.79f, 1.f, 1}, {0.f, 0.f, 0.63f, 1},
      {0.45f, 0.13f, 0.f, 1}, {1.f, 0.94f, 0.15f, 1}, {0.35f, 0.38f, 0.45f, 1}}},
    // Protanopia
    {{{0.55f, 0.82f, 1.f, 1}, {1.f, 1.f, 0.25f, 1}, {0.82f, 0.79f, 1.f, 1}, {0.f, 0.f, 0.6f, 1},
      {0.73f, 0.1f, 0.f, 1}, {1.f, 0.8f, 0.2f, 1}, {0.35f, 0.36f, 0.46f, 1}}},
    // Tritanopia
    {{{0.51f, 0.96f, 1.f, 1}, {1.f, 0.75f, 0.4f, 1}, {0.52f, 0.97f, 1.f, 1}, {0.09f, 0.27f, 0.51f, 1},
      {0.47f, 0.f, 0.12f, 1}, {1.f, 0.81f, 0.2f, 1}, {0.28f, 0.33f, 0.42f, 1}}},
}};

constexpr std::array<std::string_view, kColourVisionCount> kNames = {"Default", "Deuteranopia", "Protanopia", "Tritanopia"};
constexpr std::array<std::string_view, kColourVisionCount> kIds = {"default", "deuteranopia", "protanopia", "tritanopia"};

}  // namespace

Color Accessibility::PaletteColour(ColourVision palette, Cue cue) {
    const auto p = static_cast<size_t>(std::clamp(static_cast<int>(palette), 0, kColourVisionCount - 1));
    const auto c = static_cast<size_t>(std::clamp(static_cast<int>(cue), 0, kCueCount - 1));
    return kPalettes[p][c];
}

Color Accessibility::CueColour(Cue cue) { return PaletteColour(settings->palette, cue); }

Color Accessibility::CueShade(Cue cue, Color defaultLook) { return CueShade(settings->palette, cue, defaultLook); }

Color Accessibility::CueShade(ColourVision palette, Cue cue, Color defaultLook) {
    if (palette == ColourVision::Default) return defaultLook;
    Color c = PaletteColour(palette, cue);
    c.a = defaultLook.a;
    return c;
}

const std::vector<std::pair<Cue, Cue>>& Accessibility::PairsToTellApart() {
    // The contrail to ride versus the boost it gives, either versus a hazard; the tunnel versus what
    // is drawn on or beside it; an earned star versus an empty one.
    static const std::vector<std::pair<Cue, Cue>> pairs = {
        {Cue::Contrail, Cue::Boost}, {Cue::Contrail, Cue::Hazard}, {Cue::Boost, Cue::Hazard},
        {Cue::Tunnel, Cue::Hazard},  {Cue::Tunnel, Cue::Arrow},    {Cue::Tunnel, Cue::Boost},
        {Cue::Arrow, Cue::Hazard},   {Cue::Contrail, Cue::Arrow},  {Cue::StarEarned, Cue::StarEmpty},
    };
    return pairs;
}

std::string_view Accessibility::PaletteName(ColourVision p) { return kNames[static_cast<size_t>(p) % kNames.size()]; }
std::string_view Accessibility::PaletteId(ColourVision p) { return kIds[static_cast<size_t>(p) % kIds.size()]; }

nlohmann::json Accessibility::ToJson(const AccessibilitySettings& s) {
    return {{"palette", std::string(PaletteId(s.palette))},
            {"textScale", s.textScale},
            {"reduceFlashes", s.reduceFlashes},
            {"pauseOnFocusLoss", s.pauseOnFocusLoss}};
}

AccessibilitySettings Accessibility::FromJson(const nlohmann::json& j, std::vector<std::string>& problems) {
    AccessibilitySettings s;
    if (!j.is_object()) {
        if (!j.is_null()) problems.push_back("accessibility: not an object");
        return s;
    }
    if (j.contains("palette")) {
        const auto& v = j.at("palette");
        const auto found = v.is_string() ? std::ranges::find(kIds, v.get<std::string>()) : kIds.end();
        if (found == kIds.end()) {
            problems.push_back("accessibility: palette must be one of default, deuteranopia, protanopia, tritanopia");
        } else {
            s.palette = static_cast<ColourVision>(found - kIds.begin());
        }
    }
    if (j.contains("textScale")) {
        const auto& v = j.at("textScale");
        if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= AccessibilitySettings::kMinTextScale &&
            v.get<double>() <= AccessibilitySettings::kMaxTextScale) {
            s.textScale = v.get<float>();
        } else {
            problems.push_back("accessibility: textScale must be a number from 1 to 1.5");
        }
    }
    for (auto [key, field] : {std::pair{"reduceFlashes", &s.reduceFlashes}, std::pair{"pauseOnFocusLoss", &s.pauseOnFocusLoss}}) {
        if (!j.contains(key)) continue;
        if (j.at(key).is_boolean()) {
            *field = j.at(key).get<bool>();
        } else {
            problems.push_back(std::string("accessibility: ") + key + " must be true or false");
        }
    }
    return s;
}

void Accessibility::Apply() {
    engine::Text::uiTextScale = std::clamp(settings->textScale, 1.f, 1.5f);
    engine::ImpulseSource::shakesEnabled = !settings->reduceFlashes;
}
