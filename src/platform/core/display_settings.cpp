/*
 * Moves the display options between the settings file, the steps of a settings menu and the
 * engine's global pacing and render fields. Read starts from a default-constructed struct and
 * overwrites only what the file supplies in usable form, so a missing or refused value keeps its
 * default. Write stores the fields as they stand, and nothing reaches the engine until Apply is
 * called.
 */
#include "platform/core/display_settings.h"

#include <algorithm>
#include <iterator>

#include "platform/core/screen.h"

namespace engine {

namespace {

bool OfferedCap(int cap) {
    return std::find(std::begin(DisplaySettings::kFrameCaps), std::end(DisplaySettings::kFrameCaps), cap) !=
           std::end(DisplaySettings::kFrameCaps);
}

}  // namespace

DisplaySettings DisplaySettings::Read(const SettingsFile& file) {
    DisplaySettings d;
    d.fullscreen = file.Get(kSection, "fullscreen", d.fullscreen);
    d.vsync = file.Get(kSection, "vsync", d.vsync);
    const int cap = file.Get(kSection, "frameCap", d.frameCap);
    // A cap of 50 is not in the list, so frameCap stays at 60.
    if (OfferedCap(cap)) d.frameCap = cap;
    d.renderScale = std::clamp(file.Get(kSection, "renderScale", d.renderScale), kMinRenderScale, kMaxRenderScale);
    const nlohmann::json section = file.Section(kSection);
    if (auto w = section.find("window"); w != section.end() && w->is_object()) {
        WindowGeometry g;
        // The four numbers count only together: one that is missing, fractional or out of range
        // leaves window empty. The range check runs on the 64-bit value, before the cast to int
        // could cut it.
        auto number = [&](const char* key, int& out) {
            auto it = w->find(key);
            if (it == w->end() || !it->is_number_integer()) return false;
            const long long v = it->get<long long>();
            if (v < -100000 || v > 100000) return false;
            out = static_cast<int>(v);
            return true;
        };
        if (number("x", g.x) && number("y", g.y) && number("width", g.width) && number("height", g.height) &&
            g.width > 0 && g.height > 0)
            d.window = g;
    }
    return d;
}

void DisplaySettings::Write(SettingsFile& file) const {
    file.Set(kSection, "fullscreen", fullscreen);
    file.Set(kSection, "vsync", vsync);
    file.Set(kSection, "frameCap", frameCap);
    file.Set(kSection, "renderScale", renderScale);
    if (window)
        file.Set(kSection, "window",
                 nlohmann::json{{"x", window->x}, {"y", window->y}, {"width", window->width}, {"height", window->height}});
}

int DisplaySettings::NextFrameCap(int cap, int step) {
    constexpr int n = static_cast<int>(std::size(kFrameCaps));
    int i = static_cast<int>(std::find(std::begin(kFrameCaps), std::end(kFrameCaps), cap) - std::begin(kFrameCaps));
    // An unknown cap counts as index 2 (60), so a step of 1 from it gives 120.
    if (i == n) i = 2;  // the default
    // The second modulo keeps negative steps in range: from 30 with step -1, -1 % 5 is -1, plus 5
    // is 4, which is the entry 0.
    return kFrameCaps[((i + step) % n + n) % n];
}

const char* DisplaySettings::FrameCapLabel(int cap) {
    switch (cap) {
        case 30: return "30 fps";
        case 45: return "45 fps";
        case 60: return "60 fps";
        case 120: return "120 fps";
        default: return "No limit";
    }
}

void DisplaySettings::Apply() const {
    // The stored 0 for no cap becomes -1 here.
    Application::targetFrameRate = frameCap > 0 ? frameCap : -1;
    QualitySettings::vSyncCount = vsync ? 1 : 0;
    QualitySettings::renderScale = std::clamp(renderScale, kMinRenderScale, kMaxRenderScale) / 100.f;
}

}  // namespace engine
