#pragma once
// HeroBirdChaseCamera: what the two chase cameras of the hero bird share. The camera smooth-damps
// to an offset in the bird's local space, looks a little ahead of the bird, widens its field of view
// by a decaying boost amount, and shakes with two noise generators (a slow drift of its position,
// and a fast rotation shake that grows with the boost). It moves after all per-frame updates.
//
// smoothedCamPos starts at the origin, so a camera placed elsewhere flies in on its first frames.
#include "flight/hero_bird_camera_base.h"
#include "platform/math/vector3.h"
#include "platform/motion/noise_generator.h"
#include "platform/render/particle_system.h"

class HeroBirdChaseCamera : public HeroBirdCameraBase {
public:
    engine::Ref<engine::Transform> _target;  // the bird followed
    float _damping = 0;            // smooth time of the position, seconds
    float _maxSpeed = 0;           // speed limit of the smooth-damp
    float _lookLeadingAmount = 0;  // how far ahead of the bird the camera looks
    engine::Vector3 _refVelocity{0, 0, 0};
    engine::Vector3 _offset{0, 0, 0};          // the camera in the bird's local space at start
    engine::Vector3 _highModeOffset{0, 0, 0};  // a raised offset worked out at start
    engine::Vector3 smoothedCamPos{0, 0, 0};
    float fovBase = 0;
    float fovBoostAmount = 0;  // decays toward 0
    float fovBoostPower = 1;   // field-of-view degrees per unit of boost amount
    float fovSpeedSmoothing = 1;
    engine::Ref<engine::ParticleSystem> boostParticles;  // speed lines; optional
    engine::NoiseGenerator ambientNoise{0.2f, 1};
    engine::NoiseGenerator boostNoise{4.0f, 2};
    float particleTimer = 0.1f;

    // Plays the speed lines if asked and not playing; stops them if not asked and playing.
    void SetParticles(bool active);

    void Start() override;
    void LateUpdate() override;

protected:
    // The raised offset, from the start offset and the bird's pose.
    virtual engine::Vector3 HighModeOffset() const = 0;
    // The offset this camera follows.
    virtual const engine::Vector3& FollowedOffset() const = 0;
};
