#pragma once
// Tiny scene components that move, turn or scale an object, follow a target, or fire a delayed action.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

class SimpleDelay : public engine::Behaviour {
public:
    float delay = 0;  // seconds of unscaled time; 0 or less never fires
    engine::Event<> action;
    bool playOnStart = true;  // not read
    void Update() override;
};

class Rotator : public engine::Behaviour {
public:
    bool isLocal = true;
    engine::Vector3 euler{0, 0, 0};  // degrees per second
    float rotationSpeed = 1;
    void Update() override;
};

class Rotate : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 angle{0, 0, 0};
};

class ScaleTo : public engine::Behaviour {
public:
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _timmer = 0;
    float _durration = 0;
    engine::Vector3 _scaleDestination{1, 1, 1};
    engine::Vector3 _originalScale{1, 1, 1};
    void Start() override;
    void Update() override;
};

class MoveForward : public engine::Behaviour {
public:
    float _speed = 0;
    void Update() override;
};

class LerpFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> lerpTarget;
    float lerpSpeed = 5;
    bool useUnscaledTime = false;
    void Update() override;
};

// An editor marker; nothing in the game.
class HasGizmo : public engine::Behaviour {
public:
    int _type = 0;
    float _gizmoSize = 1;
    engine::Color _gizmoColor = engine::Color::white;
};
