/*
 * Probes ahead in the physics step and sets turn and climb targets, which Update eases the active
 * speeds toward. Update applies the turn itself, but the climb it eases is applied in LateUpdate.
 * With nothing in reach both targets are zero, so the motion dies out gradually.
 */
#include "flight/dodge.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/physics/physics.h"

using engine::Mathf;
using engine::Physics;
using engine::Time;
using engine::Vector3;

void Dodge::FixedUpdate() {
    const Vector3 look = _pitchTransform->forward();
    const Vector3 origin = transform().position();
    // Cleared every step, unlike the turn target, which survives while only the longer ray hits.
    _pitchTarget = 0;

    engine::RaycastHit hit;
    if (Physics::Raycast(origin, look, hit, _close, _collisionLayerMask)) {
        _pitchTarget = _pitchUpSpeed;
        const float speed = hit.distance < _dangerClose ? _dangerDodgeSpeed : _dodgeSpeed;
        // Turn the way the surface faces: that is the way around it.
        _turnTarget = transform().InverseTransformDirection(hit.normal).x > 0 ? speed : -speed;
    } else if (Physics::Raycast(origin, look, _pitchUpDistance, _collisionLayerMask)) {
        _pitchTarget = _pitchUpSpeed;  // far off: climb, and keep the turn we had
    } else {
        _turnTarget = 0;
    }
}

void Dodge::Update() {
    const float dt = Time::deltaTime;
    _activeTurnSpeed = Mathf::Lerp(_activeTurnSpeed, _turnTarget, _smoothingSpeed * dt);
    transform().Rotate(Vector3::up, _activeTurnSpeed * dt, engine::Space::World);
    _activePitchSpeed = Mathf::Lerp(_activePitchSpeed, _pitchTarget, _smoothingSpeed * dt);
}

void Dodge::LateUpdate() {
    // Adds height to the position as Update left it, so sideways and forward movement are kept.
    transform().SetPosition(transform().position() + Vector3::up * (_activePitchSpeed * Time::deltaTime));
}
