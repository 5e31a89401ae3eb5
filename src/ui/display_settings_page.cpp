/*
 * Changes the display options through the settings file, keeping no copy of its own. Each handler
 * takes the options from Current, changes one, and passes them to Store, which writes and applies
 * them. The labels are then refreshed from the file, except full screen, which is read from the
 * window because it can change without this page.
 */
#include "ui/display_settings_page.h"

#include <algorithm>
#include <string>

#include "platform/core/display_settings.h"
#include "platform/core/screen.h"
#include "platform/core/settings_file.h"
#include "ui/host_links.h"

namespace {

// A full-screen switch asked for this frame counts at once, before the window has made it.
bool FullScreenNow() {
    return engine::Screen::hasFullScreenRequest() ? engine::Screen::requestedFullScreenMode() : engine::Screen::fullScreen();
}

engine::DisplaySettings Current() {
    engine::DisplaySettings d = engine::DisplaySettings::Read(engine::SettingsFile::Shared());
    // The window's state replaces the stored one. Otherwise changing another option after F11
    // could apply and save an outdated full-screen value.
    d.fullscreen = FullScreenNow();
    return d;
}

void Store(const engine::DisplaySettings& d) {
    auto& file = engine::SettingsFile::Shared();
    d.Write(file);
    d.Apply();
    if (file.dirty()) file.Save();
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    // Assigns only a changed string, as Update comes through here every frame.
    if (engine::Text* t = text.get(); t && t->text != value) t->text = value;
}

}  // namespace

void DisplaySettingsPage::Start() {
    menus::OnClick(fullscreenButton, this, [this] { ToggleFullScreen(); });
    menus::OnClick(vsyncButton, this, [this] { ToggleVSync(); });
    menus::OnClick(frameCapDownButton, this, [this] { StepFrameCap(-1); });
    menus::OnClick(frameCapUpButton, this, [this] { StepFrameCap(1); });
    menus::OnClick(renderScaleDownButton, this, [this] { StepRenderScale(-1); });
    menus::OnClick(renderScaleUpButton, this, [this] { StepRenderScale(1); });
    Refresh();
}

// F11 may change the window while the page is open.
void DisplaySettingsPage::Update() { SetText(fullscreenValue, FullScreenNow() ? "On" : "Off"); }

void DisplaySettingsPage::ToggleFullScreen() {
    engine::DisplaySettings d = Current();
    d.fullscreen = !d.fullscreen;
    // Asked for before Store and Update, so FullScreenNow already reports the new mode when the
    // label is written.
    engine::Screen::SetFullScreen(d.fullscreen);
    Store(d);
    Update();
}

void DisplaySettingsPage::ToggleVSync() {
    engine::DisplaySettings d = Current();
    d.vsync = !d.vsync;
    Store(d);
    Refresh();
}

void DisplaySettingsPage::StepFrameCap(int step) {
    engine::DisplaySettings d = Current();
    d.frameCap = engine::DisplaySettings::NextFrameCap(d.frameCap, step);
    Store(d);
    Refresh();
}

void DisplaySettingsPage::StepRenderScale(int step) {
    engine::DisplaySettings d = Current();
    // Moves by ten points without snapping to tens: 75 goes to 85, not 80, where the limits allow
    // it. A step past a limit stops at it.
    d.renderScale = std::clamp(d.renderScale + step * kRenderScaleStep, engine::DisplaySettings::kMinRenderScale,
                               engine::DisplaySettings::kMaxRenderScale);
    Store(d);
    Refresh();
}

void DisplaySettingsPage::Refresh() {
    Update();
    // Reading the file is enough here: Store has just written the options, and Update has already
    // set the full-screen label.
    const engine::DisplaySettings d = engine::DisplaySettings::Read(engine::SettingsFile::Shared());
    SetText(vsyncValue, d.vsync ? "On" : "Off");
    SetText(frameCapValue, engine::DisplaySettings::FrameCapLabel(d.frameCap));
    SetText(renderScaleValue, std::to_string(d.renderScale) + " %");
}
