#pragma once
// DisplaySettings: the desktop display options kept in the "display" section of the settings file,
// and how they reach the engine's frame pacing and render settings.
//
//   fullscreen   desktop full screen (F11 / Alt+Enter toggle it)
//   vsync        present on the vertical blank
//   frameCap     30, 45, 60, 120 or 0 for none (default 60)
//   renderScale  percent of the window's pixels the 3-D view is drawn at, 50..100 (default 100);
//                the UI is always drawn at the window's full size
//   window       the windowed size and position, remembered between runs (absent until known)
//
// Values out of their range read as the nearest allowed one, a frame cap that is not offered as
// the default.
#include <optional>

#include "platform/core/settings_file.h"

namespace engine {

struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowGeometry&) const = default;
};

struct DisplaySettings {
    static constexpr const char* kSection = "display";
    static constexpr int kFrameCaps[] = {30, 45, 60, 120, 0};
    static constexpr int kMinRenderScale = 50, kMaxRenderScale = 100;

    bool fullscreen = false;
    bool vsync = true;
    int frameCap = 60;
    int renderScale = 100;
    std::optional<WindowGeometry> window;

    static DisplaySettings Read(const SettingsFile& file);
    void Write(SettingsFile& file) const;

    // The next frame cap in kFrameCaps after `cap` (wrapping), for a stepper.
    static int NextFrameCap(int cap, int step = 1);
    // "60 fps" or "No limit".
    static const char* FrameCapLabel(int cap);

    // Frame pacing and render scale for the engine: Application::targetFrameRate,
    // QualitySettings::vSyncCount and QualitySettings::renderScale.
    void Apply() const;
};

}  // namespace engine
