/*
 * Turns button presses into changes of the shared accessibility settings, which live in
 * Accessibility rather than in the page. Each handler edits them in place and then calls Changed,
 * which applies and saves them. Update works separately: it copies the settings into the labels,
 * so no handler has to touch a label.
 */
#include "ui/accessibility_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/settings_file.h"
#include "ui/accessibility.h"

void AccessibilityPage::Start() {
    auto wire = [this](engine::Ref<engine::Button>& b, auto fn) {
        if (b) b->onClick.Subscribe(this, fn);
    };
    wire(paletteButton, [this] { NextPalette(); });
    wire(textDownButton, [this] { StepTextScale(-1); });
    wire(textUpButton, [this] { StepTextScale(1); });
    wire(flashesButton, [this] { ToggleReduceFlashes(); });
    wire(focusPauseButton, [this] { TogglePauseOnFocusLoss(); });
}

void AccessibilityPage::NextPalette() {
    auto& s = Accessibility::settings.get();
    // Wraps from the last palette to the first: Tritanopia is 3 of 4, so (3 + 1) % 4 gives 0,
    // Default.
    s.palette = static_cast<ColourVision>((static_cast<int>(s.palette) + 1) % kColourVisionCount);
    Changed();
}

void AccessibilityPage::StepTextScale(int steps) {
    auto& s = Accessibility::settings.get();
    // Counts in whole percent so repeated steps gather no float error: 1.1 becomes 110, one step
    // up makes 120, stored as 1.2. At 150 a further step up is clamped back to 150.
    const int percent = static_cast<int>(std::lround(s.textScale * 100)) + steps * 10;
    s.textScale = std::clamp(percent, 100, 150) / 100.f;
    Changed();
}

void AccessibilityPage::ToggleReduceFlashes() {
    Accessibility::settings->reduceFlashes = !Accessibility::settings->reduceFlashes;
    Changed();
}

void AccessibilityPage::TogglePauseOnFocusLoss() {
    Accessibility::settings->pauseOnFocusLoss = !Accessibility::settings->pauseOnFocusLoss;
    Changed();
}

void AccessibilityPage::Changed() {
    Accessibility::Apply();
    auto& file = engine::SettingsFile::Shared();
    file.SetSection("accessibility", Accessibility::ToJson(Accessibility::settings.get()));
    file.Save();
}

void AccessibilityPage::Update() {
    const AccessibilitySettings& s = Accessibility::settings.get();
    if (paletteValue) paletteValue->text = std::string(Accessibility::PaletteName(s.palette));
    if (textValue) textValue->text = std::to_string(static_cast<int>(std::lround(s.textScale * 100))) + " %";
    if (flashesValue) flashesValue->text = s.reduceFlashes ? "On" : "Off";
    if (focusPauseValue) focusPauseValue->text = s.pauseOnFocusLoss ? "On" : "Off";
}
