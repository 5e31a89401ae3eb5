#pragma once
// Slider: a value between minValue and maxValue (0..1 unless set), moved by the player or by code.
//
// value() always reads inside the range (rounded with wholeNumbers). Setting a different value
// raises onValueChanged with it; SetValueWithoutNotify changes it silently.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return Constrain(value_); }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a share of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

private:
    float Constrain(float v) const;
    float value_ = 0;
};

}  // namespace engine
