#pragma once
// SimpleSplineRig: carries its object along a spline at a constant speed, taking the spline's
// position and orientation; past the end it loops (or clamps, or ping-pongs, as clampMode says).
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/spline/spline.h"

class SimpleSplineRig : public engine::Behaviour {
public:
    engine::Ref<engine::Spline> spline;
    float speed = 5;  // world units per second along the spline
    float dist = 0;   // distance travelled
    engine::SplineClamp clampMode = engine::SplineClamp::Loop;

    void Update() override;
};
