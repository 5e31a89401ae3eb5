#pragma once
// SnapToSpline: an authoring aid that puts an object on the level's elevation spline. It never acts
// during play: the content code that places the object calls OnValidate() after setting it up, as an
// editor would after each change of its settings.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/spline/spline.h"

class SnapToSpline : public engine::Behaviour {
public:
    // Found on the object tagged "elevationspline" when not set.
    engine::Ref<engine::Spline> _mainSpline;
    bool _shouldSnap = false;   // move to the nearest point of the spline
    bool _shouldPlace = false;  // move to _tFPlacement instead (wins over snapping)
    float _tFPlacement = 0;
    float _tf = 0;  // where the last snap landed

    // Applies the settings: place at _tFPlacement, or snap to the nearest point.
    void OnValidate();
    // Turns the object to the spline's orientation at _tf.
    void Align();
};
