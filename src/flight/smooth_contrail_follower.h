#pragma once
// SmoothContrailFollower: carries a trail behind a moving object without being its child, so the
// ribbon is not jerked by the object's own wobble. It removes itself once the object is gone.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class SmoothContrailFollower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> follow;  // its parent, taken before the first frame
    float smoothSpeed = 10;                 // not used
    bool turnOff = false;

    void TurnOff();

    void Start() override;
    void LateUpdate() override;
};
