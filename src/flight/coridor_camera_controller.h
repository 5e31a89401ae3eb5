#pragma once
// CoridorCameraController: a corridor camera that slides sideways only, to stay level with its target
// in x. The farther the target is from the screen centre, the faster it may slide (the movement curve
// maps 0 at the centre .. 1 at an edge to a share of _camSpeed).
#include "platform/camera/camera.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/animation_curve.h"
#include "platform/math/vector3.h"

class CoridorCameraController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _target;
    engine::AnimationCurve _movementCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::Camera> _cam;
    engine::Vector3 _desiredPosition{0, 0, 0};
    engine::Vector3 _camVelocity{0, 0, 0};
    float _movePower = 0;
    float _camSpeed = 0;    // speed limit at the curve's value 1
    float _camDamping = 0;  // smooth time, seconds

    void LateUpdate() override;
};
