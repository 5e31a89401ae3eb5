#pragma once
// AIBird: a flock member. It follows the object tagged "playerzrotation" at an offset in that
// object's local space which wanders (a new random point every _flockingFrequency seconds, eased
// toward by _flockingSpeed), turns toward that object's rotation, and banks _zularCtl with the turn
// of each frame (so the bank grows with the turn per frame, not per second).
#include "platform/animation/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class AIBird : public engine::Behaviour {
public:
    static constexpr const char* TargetTag = "playerzrotation";

    engine::Ref<engine::Transform> _target;  // found by its tag before the first frame
    engine::Ref<engine::Animator> _controller;
    engine::Ref<engine::Transform> _zularCtl;  // the banked child

    float _zular = 0;               // bank angle given, degrees
    float _smoothedDeltaAngle = 0;  // smoothed turn of one frame, degrees
    float _offsetTimmer = 0;
    float _bankTransitionSpeed = 0;  // drawn before the first frame
    engine::Vector3 _offsetPosition{0, 0, 0};
    engine::Vector3 _newOffsetPosition{0, 0, 0};
    engine::Vector3 _refVelocity{0, 0, 0};
    engine::Vector3 _lastDirection{0, 0, 0};

    // Set per scene.
    float _maxSpeed = 0;
    float _speedDampening = 0;  // smooth time, seconds
    float _bankSpeedMin = 0;
    float _bankSpeedMax = 0;
    float _bankingMax = 0;  // largest bank angle, and the gain from turn to bank
    float _followRotationSpeed = 0;
    float _flockingSpeed = 0;
    float _flockingFrequency = 0;  // seconds between new offsets
    float _minFlockRange = 0;
    float _maxFlockRange = 0;

    void Start() override;
    void Update() override;

private:
    engine::Vector3 RandomOffset() const;
};
