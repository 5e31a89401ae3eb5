#pragma once
// SliderStepper: a button that moves a slider by a step (or flips a 0/1 switch), so sliders can be
// set by keyboard-free clicks and scripts as well as by dragging.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"

class SliderStepper : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    // Added to the value on each press (the slider keeps it inside its range).
    float step = 0.1f;
    // Flip between the ends of the range instead of stepping.
    bool toggle = false;

    void Press();

    void Awake() override;
};
