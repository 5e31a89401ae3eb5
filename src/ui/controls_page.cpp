/*
 * Edits the shared control settings and shows them, with a small listening state for rebinding. A
 * click on a binding calls Listen, which notes the action and device; Update then runs Capture
 * each frame until a key is bound, cleared or refused with Escape. Changes to the settings end in
 * Changed, which applies and saves them. The labels are redrawn by Update alone, when a snapshot
 * of what they show differs from the last one.
 */
#include "ui/controls_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/input.h"
#include "platform/core/settings_file.h"
#include "platform/ui/ui_navigation.h"

using engine::Input;
using engine::KeyCode;

void ControlsPage::Start() {
    for (Row& row : rows) {
        // Copied out of the row so the click handlers hold the action itself and not a reference
        // into `rows`, which could move if the list grew.
        const ControlAction a = row.action;
        if (row.keys) row.keys->onClick.Subscribe(this, [this, a] { Listen(a, BindingDevice::Keyboard); });
        if (row.pad) row.pad->onClick.Subscribe(this, [this, a] { Listen(a, BindingDevice::Gamepad); });
    }
    auto wire = [this](engine::Ref<engine::Button>& b, auto fn) {
        if (b) b->onClick.Subscribe(this, fn);
    };
    wire(resetButton, [this] { ResetToDefaults(); });
    wire(sensitivityDown, [this] { StepSensitivity(-1); });
    wire(sensitivityUp, [this] { StepSensitivity(1); });
    wire(deadZoneDown, [this] { StepDeadZone(-1); });
    wire(deadZoneUp, [this] { StepDeadZone(1); });
    wire(invertButton, [this] { ToggleInvert(); });
}

void ControlsPage::Listen(ControlAction action, BindingDevice device) {
    listening_ = true;
    // Restarts the count Capture uses to let one call pass before it reads any key.
    listenFrames_ = 0;
    action_ = action;
    device_ = device;
    // Keeps the pressed keys from also moving through the menu; PauseMenu reads the same flag and
    // ignores its pause key. StopListening must clear it again.
    engine::UiNavigation::Current().suspended = true;
}

void ControlsPage::StopListening() {
    listening_ = false;
    if (engine::UiNavigation* nav = engine::UiNavigation::Find()) nav->suspended = false;
}

void ControlsPage::OnDisable() {
    // A hidden page gets no more updates to end the listening, which would leave menu navigation
    // suspended.
    if (listening_) StopListening();
}

void ControlsPage::Capture() {
    // The press that started listening is not the key to bind.
    if (++listenFrames_ < 2) return;
    // Escape and Delete are tested before the search below, so neither can be bound from this
    // page, whichever column is listening.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        StopListening();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Delete)) {
        Controls::Bind(action_, device_, 0, KeyCode::None);
        Controls::Bind(action_, device_, 1, KeyCode::None);
        StopListening();
        Changed();
        return;
    }
    for (int k = 1; k < engine::kKeyCount; ++k) {
        const auto key = static_cast<KeyCode>(k);
        // A key of the other device is passed over and the page goes on listening. If two fitting
        // keys go down in one frame, the lower key code wins.
        if (!Input::GetKeyDown(key) || engine::IsPadKey(key) != (device_ == BindingDevice::Gamepad)) continue;
        // Only slot 0 is given the key. A key that another action already uses is not refused
        // here; Refresh marks the conflict instead.
        Controls::Bind(action_, device_, 0, key);
        StopListening();
        Changed();
        return;
    }
}

void ControlsPage::ResetToDefaults() {
    Controls::settings = ControlSettings::Defaults();
    Changed();
}

void ControlsPage::StepSensitivity(int steps) {
    auto& s = Controls::settings.get();
    // Rounds to quarters, which also pulls an odd stored value onto the grid: 1.1 plus one step is
    // 1.35, times 4 is 5.4, rounded to 5, giving 1.25. The clamp comes last so the result stays
    // within the limits.
    s.steeringSensitivity = std::clamp(std::round((s.steeringSensitivity + steps * 0.25f) * 4) / 4, ControlSettings::kMinSensitivity,
                                       ControlSettings::kMaxSensitivity);
    Changed();
}

void ControlsPage::StepDeadZone(int steps) {
    auto& s = Controls::settings.get();
    // The same with twentieths: 0.12 plus one step is 0.17, times 20 is 3.4, rounded to 3, giving
    // 0.15 before the clamp.
    s.padDeadZone = std::clamp(std::round((s.padDeadZone + steps * 0.05f) * 20) / 20, ControlSettings::kMinDeadZone,
                               ControlSettings::kMaxDeadZone);
    Changed();
}

void ControlsPage::ToggleInvert() {
    Controls::settings->invertSteering = !Controls::settings->invertSteering;
    Changed();
}

void ControlsPage::Changed() {
    Controls::Apply();
    auto& file = engine::SettingsFile::Shared();
    file.SetSection("controls", Controls::ToJson(Controls::settings.get()));
    file.Save();
}

void ControlsPage::Update() {
    if (listening_) Capture();
    // Holds a copy of the settings, since the handlers change the shared ones in place and a
    // reference would always compare equal.
    const Shown now{Controls::settings.get(), listening_, action_, device_, normalColour, conflictColour};
    if (shown_ && Same(*shown_, now)) return;
    Refresh();
    shown_ = now;
}

// Must compare everything Refresh draws from: a value added to the labels but not to Shown and
// this test would leave its label stale.
bool ControlsPage::Same(const Shown& a, const Shown& b) {
    for (size_t i = 0; i < a.settings.bindings.size(); ++i)
        if (a.settings.bindings[i].keys != b.settings.bindings[i].keys || a.settings.bindings[i].pad != b.settings.bindings[i].pad)
            return false;
    return a.settings.steeringSensitivity == b.settings.steeringSensitivity &&
           a.settings.invertSteering == b.settings.invertSteering && a.settings.padDeadZone == b.settings.padDeadZone &&
           a.listening == b.listening && a.action == b.action && a.device == b.device && a.normal == b.normal &&
           a.conflict == b.conflict;
}

void ControlsPage::Refresh() {
    const ControlSettings& s = Controls::settings.get();
    const std::vector<BindingConflict> conflicts = Controls::Conflicts(s);
    auto inConflict = [&](ControlAction a, BindingDevice d) {
        return std::ranges::any_of(conflicts, [&](const BindingConflict& c) {
            // A conflict names one key, and that key tells which column it belongs to, so a clash
            // on the keyboard does not mark the controller's binding.
            return (c.first == a || c.second == a) && engine::IsPadKey(c.key) == (d == BindingDevice::Gamepad);
        });
    };
    for (Row& row : rows) {
        for (BindingDevice d : {BindingDevice::Keyboard, BindingDevice::Gamepad}) {
            engine::Text* text = (d == BindingDevice::Keyboard ? row.keysText : row.padText).get();
            if (!text) continue;
            // The waiting prompt replaces the binding's text, but the colour below still follows
            // the conflict.
            const bool waiting = listening_ && action_ == row.action && device_ == d;
            const bool clash = inConflict(row.action, d);
            text->text = waiting ? (d == BindingDevice::Keyboard ? "Press a key" : "Press a button")
                                 : (clash ? "! " : "") + Controls::PromptFor(row.action, d);
            text->color = clash ? conflictColour : normalColour;
        }
    }
    if (sensitivityValue) sensitivityValue->text = fmt::format("{} %", static_cast<int>(std::lround(s.steeringSensitivity * 100)));
    if (deadZoneValue) deadZoneValue->text = fmt::format("{} %", static_cast<int>(std::lround(s.padDeadZone * 100)));
    if (invertValue) invertValue->text = s.invertSteering ? "Inverted: On" : "Inverted: Off";
    if (status) {
        // Listening help comes before conflicts, and only the first conflict is named even when
        // several bindings are marked.
        if (listening_) {
            status->text = "Esc stops listening, Delete clears";
        } else if (!conflicts.empty()) {
            const BindingConflict& c = conflicts.front();
            status->text = fmt::format("! {} is on both {} and {}", engine::KeyLabel(c.key), Controls::ActionName(c.first),
                                       Controls::ActionName(c.second));
        } else {
            status->text = "";
        }
    }
}
