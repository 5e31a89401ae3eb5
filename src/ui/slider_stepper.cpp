/*
 * Turns a button click into a slider change: one step up or down, or a jump between the range's
 * ends.
 */
#include "ui/slider_stepper.h"

#include "ui/host_links.h"

void SliderStepper::Awake() { menus::OnClick(GetComponent<engine::Button>(), this, [this] { Press(); }); }

void SliderStepper::Press() {
    engine::Slider* s = slider.get();
    if (!s) return;
    if (toggle) {
        // Above the midpoint goes to the minimum; exactly 0.5 still goes to the maximum.
        s->SetValue(s->normalizedValue() > 0.5f ? s->minValue : s->maxValue);
    } else {
        s->SetValue(s->value() + step);
    }
}
