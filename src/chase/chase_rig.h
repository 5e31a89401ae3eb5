#pragma once
// ChaseRig: moves its object straight ahead (local z) at a fixed speed.
#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

class ChaseRig : public engine::Behaviour {
public:
    float chaseSpeed = 9;
    float chaseSpeedTarget = 9;  // not read

    engine::Vector3 GetCenterPosition() const;

    void Update() override;
};
