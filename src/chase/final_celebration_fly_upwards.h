#pragma once
// FinalCelebrationFlyUpwards: the player's fly-off at the win. Over 2 s the object turns from its
// heading to 90 % of the way towards straight up, flying on at the speed it had on the spline.
#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

class FinalCelebrationFlyUpwards : public engine::Behaviour {
public:
    engine::Vector3 fwd{0, 0, 0};  // heading at the start
    float t = 0;
    float speed = 0;  // units per second, set by whoever adds the component

    void Start() override;
    void Update() override;
};
