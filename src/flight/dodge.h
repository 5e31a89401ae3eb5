#pragma once
// Dodge: steers an object away from what lies ahead and lifts it over it. Each physics step a ray
// along the look direction picks a turn away from the surface it meets (faster when the obstacle is
// very close) and a climb; a longer ray alone only asks for the climb. The turn and the climb ease
// toward those targets every frame.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/layer_mask.h"

class Dodge : public engine::Behaviour {
public:
    float _dodgeSpeed = 0;        // yaw rate away from an obstacle, degrees per second
    float _dangerDodgeSpeed = 0;  // yaw rate when it is nearer than _dangerClose
    float _close = 0;             // reach of the obstacle ray
    float _dangerClose = 0;
    float _pitchUpDistance = 0;  // reach of the climb ray
    float _pitchUpSpeed = 0;     // climb speed, units per second
    float _smoothingSpeed = 0;
    engine::LayerMask _collisionLayerMask;
    engine::Ref<engine::Transform> _pitchTransform;  // its forward is the look direction

    float _activeTurnSpeed = 0;
    float _turnTarget = 0;
    float _activePitchSpeed = 0;
    float _pitchTarget = 0;

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
};
