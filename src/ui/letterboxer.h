#pragma once
// Letterboxer: the cinematic bars at the top and bottom of the screen. They grow and shrink in
// height with a smoothstep, in unscaled time, so they also move while the game is paused.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic.h"

class Letterboxer : public engine::Behaviour {
public:
    // The target state.
    bool showing = false;
    engine::Ref<engine::Graphic> top;
    engine::Ref<engine::Graphic> bottom;
    // 0 hidden .. 1 shown.
    float lerp = 0;
    // Change of lerp per second.
    float transitionSpeed = 1;

    void Show() { showing = true; }
    void Hide() { showing = false; }
    void InstantHide() {
        showing = false;
        lerp = 0;
    }

    void Update() override;
};
