/*
 * Each component here does its whole job in a short Update, with Start capturing the initial pose
 * where one is needed. Apart from the optional unscaled clock of the delay and the follower,
 * motion runs on scaled time and stops when the time scale is 0.
 */
#include "framework/small_components.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"

using engine::Time;

void SimpleDelay::Update() {
    if (delay <= 0) return;
    delay -= Time::unscaledDeltaTime;
    if (delay < 0) action.Invoke();
}

void Rotator::Update() {
    engine::Quaternion turn = engine::Quaternion::Euler(euler * Time::deltaTime * rotationSpeed);
    if (isLocal) {
        transform().localRotation = transform().localRotation * turn;
    } else {
        transform().SetRotation(transform().rotation() * turn);
    }
}

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    // The angle is accumulated here and never read back, so rotation written by other code is
    // overwritten on the next frame.
    angle.y += Time::deltaTime * 100;
    transform().SetEulerAngles(angle);
}

void ScaleTo::Start() { _originalScale = transform().localScale; }

void ScaleTo::Update() {
    // Also keeps a zero duration away from the division below.
    if (_timmer >= _durration) return;
    _timmer += Time::deltaTime;
    float k = engine::Mathf::Clamp01(_scaleCurve.Evaluate(_timmer / _durration));
    transform().localScale = engine::Vector3::Lerp(_originalScale, _scaleDestination, k);
}

void MoveForward::Update() { transform().SetPosition(transform().position() + transform().forward() * Time::deltaTime * _speed); }

void LerpFollow::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    // Covers a share of the remaining gap: speed 5 at 0.02 s closes a tenth of it.
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), lerpTarget->position(), dt * lerpSpeed));
}
