// ChaserPlayer's movement step: the lane steering from the pointer and the forward advance
// (drafting, duel zone, boost, stun).
#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "framework/so_values.h"
#include "hazards/so_tunnel_zones.h"
#include "input/controls.h"
#include "platform/animation/animator.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

bool ChaserPlayer::InTunnelRadius() const {
    return _boostDataSO && _boostDataSO->_fartRadius > 0.001f &&
           Mathf::Abs(transform().localPosition.x) < _boostDataSO->_fartRadius;
}

void ChaserPlayer::Lane(float& centre, float& halfWidth) const {
    centre = 0;
    halfWidth = width;
    ChasedBird* target = targetBird.get();
    ChaseSequence* chase = ChaseSequence::main.get().get();
    if (!target || (chase && chase->winned) || !target->splineRig) return;
    // Level with the bird the lane is one unit either side of it; 4 units behind it, the full lane.
    const float t = Mathf::Clamp01((target->splineRig->splineDist - splineRig->splineDist) * 0.25f);
    centre = Mathf::SmoothStep(target->transform().localPosition.x, 0, t);
    halfWidth = Mathf::SmoothStep(1, width, t);
}

void ChaserPlayer::MovementStep(float dt) {
    // A boost that ran out last frame ends here, before its speed is counted again.
    if (_wasBoosing && !isBoosting()) ExitSpeedBoost();
    _wasBoosing = isBoosting();

    // The pointer is a horizontal joystick around joystickOrigin: its offset steers, a drag adds a kick,
    // and letting go springs the sideways speed back to zero. A held steering key or the stick is a
    // thumb held that far off the centre, so it steers with the same feel as a drag.
    isTouching = engine::Input::GetMouseButton(0);
    Vector2 p = engine::Input::mousePosition() / static_cast<float>(engine::Screen::width());
    if (const float keys = Controls::SteerAxis(); !isTouching && keys != 0) {
        isTouching = true;
        p = joystickOrigin + Vector2{keys * kKeySteerReach, 0};
    }
    p.x = joystickOrigin.x + Controls::ShapeSteer(p.x - joystickOrigin.x);
    const bool touchBegan = isTouching && !wasTouching;
    if (touchBegan) smoothedMousePos = joystickOrigin;
    smoothedMousePos = Vector2::Lerp(smoothedMousePos, isTouching ? p : joystickOrigin, dt * mouseSmoothingFactor);
    const float drag = smoothedMousePos.x - lastMousePos.x;
    const float offset = smoothedMousePos.x - joystickOrigin.x;
    xVelocity = Mathf::MoveTowards(xVelocity, offset * 15, dt * 10);
    if (!isTouching) {
        xVelocity = Mathf::MoveTowards(xVelocity, 0, dt * 8);
    } else if (wasTouching) {
        xVelocity += drag * 18;
    }

    // Stay in the lane, braking over the last 2 units before its edges.
    float c = 0, h = 0;
    Lane(c, h);
    Vector3 local = transform().localPosition;
    const float x = local.x;
    const float r = x - c;
    const float rightLimit = Mathf::Lerp(8, 0, Mathf::InverseLerp(h - 2, h, r));
    const float leftLimit = Mathf::Lerp(8, 0, Mathf::InverseLerp(-(h - 2), -h, r));
    xVelocity = Mathf::Clamp(xVelocity, -leftLimit, rightLimit);

    // Inside a tunnel the sideways speed is halved at the rail.
    if (InTunnelRadius() && isInRollZone) {
        const float k = Mathf::Clamp(Mathf::Abs(x), 0.f, 0.6f);
        if (k > 0) xVelocity += (1 - k / 0.6f) * -0.5f * xVelocity;
    }

    const float newX = Mathf::Clamp(x + dt * xVelocity, c - h, c + h);
    lastMousePos = smoothedMousePos;

    // Draft speed, none in the duel zone or while boosting; it builds up over a second.
    float s = draftingSpeed;
    float e = 0;
    if (ChasedBird* drafted = draftingTarget.get(); drafted && drafted->splineRig) {
        e = Mathf::Abs(splineRig->splineDist - drafted->splineRig->splineDist);
        s *= drafted->contrailSpeed;
    }
    inDuelZone = false;
    if (targetBird && !targetBird->listeningForCallOut && e < 7.5f) {
        inDuelZone = true;
        s = 0;
    }
    if (isBoosting()) s = 0;
    float advance = Mathf::Lerp(0, s, draftingTimer) * dt;

    // A boost burns fuel (except behind a wild bird) and speeds up the longer it lasts.
    if (isBoosting()) {
        speedBoostTimer += dt;
        if (!_isBoostingAfterWildBird) {
            speedBoostBurnTank -= dt * speedBoostBurnRate;
            speedBoostAddOverTime += dt;
        }
        const float power = targetBird ? targetBird->playerBoostPower : 1.f;
        advance += power * (speedBoostSpeed + speedBoostAddOverTime) * dt;
    } else {
        speedBoostTimer = 0;
    }

    // Stun, unless a trick window runs (which also holds the stun time).
    const bool stunned = _stunDurration && _stunDurration->_float > 0 && !isGlobalSpeedTricking;
    if (stunned) {
        _stunDurration->_float -= dt;
        advance = _speedWhileStunned * dt;
        splineRig->StunOverwrite();
    }
    if (_birdAnimator) _birdAnimator->SetBool(stunnedHash, stunned);

    splineRig->splineDist += advance;
    local.x = newX;
    transform().localPosition = local;
    ReachBirds();
}
