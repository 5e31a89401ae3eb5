/*
 * Each frame the bird eases its offset toward the latest random one, damps its position toward
 * that point in the leader's space, and turns toward the leader's rotation. The bank comes last,
 * because it measures how far this frame's rotation moved the forward direction. Random offsets
 * and a random bank speed keep members of a flock from moving alike.
 */
#include "flock/ai_bird.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Random;
using engine::Vector3;

Vector3 AIBird::RandomOffset() const {
    // The point is drawn before the radius.
    const Vector3 direction = Random::insideUnitSphere();
    return direction * Random::Range(_minFlockRange, _maxFlockRange);
}

void AIBird::Start() {
    _bankTransitionSpeed = Random::Range(_bankSpeedMin, _bankSpeedMax);
    if (engine::GameObject* target = engine::GameObject::FindWithTag(TargetTag))
        _target = &target->transform();
    else
        engine::Debug::LogWarning("AIBird '" + gameObject().name + "' found nothing tagged " + TargetTag + " to follow");
    const float r = Random::Range(_minFlockRange, _maxFlockRange);
    // Both offsets start equal, so the bird holds one place until the timer first runs out. The
    // radius is drawn before the direction here, and swapping the two changes the random sequence.
    _offsetPosition = _newOffsetPosition = Random::insideUnitSphere() * r;
}

void AIBird::Update() {
    // Without a leader there is nothing to follow (warned once in Start).
    engine::Transform* target = _target.get();
    if (!target) return;
    const float dt = engine::Time::deltaTime;
    engine::Transform& self = transform();

    _offsetTimmer += dt;
    if (_offsetTimmer > _flockingFrequency) {
        _offsetTimmer = 0;
        _newOffsetPosition = RandomOffset();
    }

    // Positive when diving, negative when climbing; a dive of about 6 degrees already gives 1.
    if (auto* animator = _controller.get()) animator->SetFloat("Blend", Vector3::Dot(self.forward(), Vector3::down) * 10);

    _offsetPosition = Vector3::Slerp(_offsetPosition, _newOffsetPosition, _flockingSpeed * dt);
    self.SetPosition(Vector3::SmoothDamp(self.position(), target->TransformPoint(_offsetPosition), _refVelocity,
                                         _speedDampening, _maxSpeed, dt));
    self.SetRotation(Quaternion::Slerp(self.rotation(), target->rotation(), _followRotationSpeed * dt));

    const Vector3 forward = self.forward();
    const float turn = Vector3::Angle(forward, _lastDirection);
    // Angle has no sign, so the cross product supplies it: turning from +z toward +x gives a
    // negative value.
    const float a = Vector3::Dot(Vector3::Cross(forward, _lastDirection), Vector3::up) > 0 ? turn : -turn;
    _smoothedDeltaAngle = Mathf::Lerp(_smoothedDeltaAngle, a, _bankTransitionSpeed * dt);
    // With _bankingMax at 30, a smoothed turn of 0.5 degrees banks by 15, and 1 degree or more
    // reaches the full 30.
    _zular = Mathf::Clamp(_smoothedDeltaAngle * _bankingMax, -_bankingMax, _bankingMax);
    if (auto* bank = _zularCtl.get()) bank->localRotation = Quaternion::Euler(0, 0, _zular);
    _lastDirection = forward;
}
