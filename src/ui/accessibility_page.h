#pragma once
// AccessibilityPage: the settings page for colours, text size, flashes and pausing on focus loss.
// Every change applies at once and is written to the desktop settings file. The palette colours
// the cues from the next level on.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class AccessibilityPage : public engine::Behaviour {
public:
    engine::Ref<engine::Button> paletteButton, textDownButton, textUpButton, flashesButton, focusPauseButton;
    engine::Ref<engine::Text> paletteValue, textValue, flashesValue, focusPauseValue;

    void NextPalette();
    void StepTextScale(int steps);  // by 10 %
    void ToggleReduceFlashes();
    void TogglePauseOnFocusLoss();

    void Start() override;
    void Update() override;

private:
    void Changed();
};
