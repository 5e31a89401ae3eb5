/*
 * Passes the value through Constrain both when it is stored and when it is read, so changed limits
 * apply without a new set.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace engine {

float Slider::Constrain(float v) const {
    // The limits may be given in reverse order, and NaN becomes the lower one.
    const float lo = Mathf::Min(minValue, maxValue), hi = Mathf::Max(minValue, maxValue);
    v = std::isnan(v) ? lo : Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float before = value();
    value_ = Constrain(v);
    // Compares constrained values: setting 5 on a 0..1 slider already at 1 raises nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

}  // namespace engine
