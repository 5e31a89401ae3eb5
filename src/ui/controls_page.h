#pragma once
// ControlsPage: the settings page that rebinds every action for the keyboard and the controller,
// shows conflicts, resets to the defaults, and sets the steering sensitivity and direction and the
// controller's dead zone. Every change is written to the desktop settings file.
//
// Pressing a binding listens for the next key (or controller button, in the controller column):
// it takes the action's first slot. While listening no key moves or presses anything else; Esc
// stops listening, Delete empties the action's slots on that device.
#include <optional>
#include <vector>

#include "input/controls.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class ControlsPage : public engine::Behaviour {
public:
    struct Row {
        ControlAction action;
        engine::Ref<engine::Button> keys, pad;
        engine::Ref<engine::Text> keysText, padText;
    };
    std::vector<Row> rows;
    engine::Ref<engine::Button> resetButton, sensitivityDown, sensitivityUp, invertButton, deadZoneDown, deadZoneUp;
    engine::Ref<engine::Text> sensitivityValue, invertValue, deadZoneValue, status;

    // Colours of a binding: as usual, and in conflict.
    engine::Color normalColour = engine::Color::white;
    engine::Color conflictColour{1.f, 0.55f, 0.2f, 1};

    bool listening() const { return listening_; }
    void Listen(ControlAction action, BindingDevice device);
    void ResetToDefaults();
    void StepSensitivity(int steps);  // by 0.25
    void StepDeadZone(int steps);     // by 0.05
    void ToggleInvert();

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Capture();
    void StopListening();
    void Changed();
    void Refresh();

    // What the page shows now: Refresh runs again only when some of it changes, not every frame
    // while the page sits hidden in the settings menu.
    struct Shown {
        ControlSettings settings;
        bool listening;
        ControlAction action;
        BindingDevice device;
        engine::Color normal, conflict;
    };
    static bool Same(const Shown& a, const Shown& b);
    std::optional<Shown> shown_;

    bool listening_ = false;
    int listenFrames_ = 0;
    ControlAction action_ = ControlAction::SteerLeft;
    BindingDevice device_ = BindingDevice::Keyboard;
};
