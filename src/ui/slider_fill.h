#pragma once
// SliderFill: shows a slider's value as the filled share of an image (the slider control itself
// draws nothing).
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

class SliderFill : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    // A Filled image; its fillAmount follows the slider's normalised value.
    engine::Ref<engine::Image> fill;

    void LateUpdate() override;
};
