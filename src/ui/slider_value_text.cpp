/*
 * Rewrites a label on every late update from its slider's normalised value.
 */
#include "ui/slider_value_text.h"

#include <algorithm>
#include <cmath>
#include <string>

std::string SliderValueText::Describe(float v, bool onOff) {
    if (onOff) return v > 0.5f ? "On" : "Off";
    // Rounds to the nearest percent: 0.697 gives 70.
    return std::to_string(static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 100))) + " %";
}

void SliderValueText::LateUpdate() {
    if (slider && text) text->text = Describe(slider->normalizedValue(), onOff);
}
