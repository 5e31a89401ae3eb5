#pragma once
// SliderValueText: says a slider's value in words: "70 %" for a volume, "On" or "Off" for a switch.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

class SliderValueText : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> text;
    bool onOff = false;

    // "0 %" .. "100 %", or "On" / "Off".
    static std::string Describe(float normalizedValue, bool onOff);
    void LateUpdate() override;
};
