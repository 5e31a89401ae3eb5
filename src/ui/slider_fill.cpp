/*
 * Copies the slider's normalised value into the image every frame, after the regular updates have
 * run.
 */
#include "ui/slider_fill.h"

void SliderFill::LateUpdate() {
    if (slider && fill) fill->fillAmount = slider->normalizedValue();
}
