/*
 * Start turns the scene's placement of the camera into an offset in the bird's space and a base
 * field of view, and LateUpdate works from both. The damped position is kept apart from the
 * transform, so the drift added on writing never feeds back into the damping.
 */
#include "flight/hero_bird_chase_camera.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;

void HeroBirdChaseCamera::SetParticles(bool active) {
    auto* particles = boostParticles.get();
    if (!particles) return;
    if (active && !particles->isPlaying()) particles->Play();
    if (!active && particles->isPlaying()) particles->Stop();
}

void HeroBirdChaseCamera::Start() {
    _offset = _target->InverseTransformPoint(transform().position());
    // Needs _offset from the line above, since the raised offset is built on it.
    _highModeOffset = HighModeOffset();
    fovBase = cam->fieldOfView;
}

void HeroBirdChaseCamera::LateUpdate() {
    const float dt = Time::deltaTime;
    engine::Transform& bird = *_target;

    const Vector3 goal = bird.TransformPoint(FollowedOffset());
    smoothedCamPos = Vector3::SmoothDamp(smoothedCamPos, goal, _refVelocity, _damping, _maxSpeed, dt);

    const Vector3 lookPoint = bird.position() + bird.forward().normalized() * _lookLeadingAmount;
    const Quaternion look = Quaternion::LookRotation(lookPoint - smoothedCamPos, Vector3::up);
    // The turn starts from the shown rotation, last frame's shake included.
    const Quaternion rotation = Quaternion::Slerp(transform().rotation(), look, dt * 10);

    // The boost dies away by a share each frame, so whatever raises it need not lower it again.
    fovBoostAmount = Mathf::Lerp(fovBoostAmount, 0, dt * fovSpeedSmoothing);
    cam->fieldOfView = fovBase + fovBoostAmount * fovBoostPower;

    ambientNoise.Step();
    boostNoise.Step();
    transform().SetRotation(rotation * boostNoise.Rotation(fovBoostAmount * 0.25f));
    transform().SetPosition(smoothedCamPos + ambientNoise.Vector() * 0.2f);

    // Stops the speed lines once, in the frame the timer passes below zero.
    if (particleTimer > 0) {
        particleTimer -= dt;
        if (particleTimer < 0) SetParticles(false);
    }
}
