/*
 * Turns requests from other code into animator states, roll clips and a smoothed bank. The setters
 * mostly store targets, and Update eases toward them each frame. Banking has two sources: a
 * reference transform's sideways motion, which wins when present, or springs chasing the target
 * angle. Both keep their previous position in lastPos, as a local position in the first case and a
 * world position in the second.
 */
#include "flight/flying_bird_animator.h"

#include <cmath>

#include "chase/chased_bird.h"
#include "flight/barrel_roll_fx_controller.h"
#include "flight/burst_ring_fx.h"
#include "flight/wingtip_contrail.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;

std::string_view ToString(FlyingBirdAnimator::State state) {
    return state == FlyingBirdAnimator::State::Perched ? "Perched" : "Flying";
}

void FlyingBirdAnimator::SetFly() {
    ChangeState(State::Flying, 0.2f);
    targetFlapSpeed = 1;
}

void FlyingBirdAnimator::SetPerched() { ChangeState(State::Perched, 0.2f); }

// Landing stays in the Flying state and differs from SetFly only by its higher flap speed target.
void FlyingBirdAnimator::SetLanding() {
    ChangeState(State::Flying, 0.2f);
    targetFlapSpeed = 3;
}

// The state starts as Flying, so the call in Start plays nothing unless the bird was perched
// before it.
void FlyingBirdAnimator::ChangeState(State wanted, float crossFade) {
    // Asking for the state the bird is already in plays nothing.
    if (wanted != _currentState) _animator->CrossFade(ToString(wanted), crossFade);
    _currentState = wanted;
}

void FlyingBirdAnimator::SetFlapGlideBlend(float blend) {
    // While mirroring, the caller's value is ignored in favour of the other bird's blend.
    if (mirroring) blend = mirroring->flappingBlend;
    flappingBlend = blend;
    if (_animator) _animator->SetFloat(FlapGlideBlendParam, flappingBlend);
    if (contrailController) contrailController->SetContrailsActive(flappingBlend > 0.95f);
}

void FlyingBirdAnimator::SetBanking(float bank) {
    if (std::isnan(bank)) {
        engine::Debug::Log("nan");
        bank = 0;
    }
    // The sign flips and the limit applies after scaling: at power 1.1, a bank of 50 gives -55,
    // while 100 gives -110, held to -70.
    _targetBankingAngle = Mathf::Clamp(-(bank * bankingPower), -70.0f, 70.0f);
}

void FlyingBirdAnimator::SetPitching(float /*pitch*/) {}

void FlyingBirdAnimator::DoHalfRoll(bool rightRoll) { _animator->Play(rightRoll ? "HalfRoll_R" : "HalfRoll_L"); }

void FlyingBirdAnimator::DoBarrelRoll(bool rightRoll, bool doFX) {
    _animator->Play(rightRoll ? "Barrel_R" : "Barrel_L");
    if (barrelRollFX && doFX) barrelRollFX->Play(rightRoll);
    // Listeners hear of the roll even when doFX suppresses the coil; half rolls do not raise this
    // event.
    OnRoll.Invoke();
}

void FlyingBirdAnimator::DoBigBarrelRoll() {
    barrelRollAnimator->Play("RollLeftBig");
    OnRoll.Invoke();
}

void FlyingBirdAnimator::DoBurstFX() {
    if (burstFX) burstFX->Play();
}

void FlyingBirdAnimator::OnFlapAnimEvent() {}

void FlyingBirdAnimator::Start() {
    // A component found on this object replaces one assigned earlier; an assigned one remains only
    // when none is found here.
    if (auto* c = GetComponent<WingtipContrailController>()) contrailController = c;
    if (auto* a = GetComponent<engine::Animator>()) _animator = a;
    ChangeState(State::Flying, 0.2f);
    targetFlapSpeed = 1;
    if (!xPosRefTransform) {
        // Finding a ChasedBird above selects the reference path in Update, so the springs and the
        // SetBanking target no longer drive the bank.
        if (auto* bird = GetComponentInParent<ChasedBird>()) xPosRefTransform = &bird->transform();
    }
}

void FlyingBirdAnimator::Update() {
    // A paused game freezes the bank and the flap speed.
    if (Time::timeScale < 0.1f) return;
    const float dt = Time::deltaTime;

    if (mirroring) {
        flapSpeed = mirroring->flapSpeed;
        flappingBlend = mirroring->flappingBlend;
    }

    if (xPosRefTransform) {
        BankFromReference(dt);
    } else if (bankingTransform && Time::timeScale >= 0.1f) {
        BankWithSprings(dt);
    }

    // At a dt of 0.02 this closes a tenth of the gap: from 0 toward 1, the first step gives 0.1.
    flapSpeed = Mathf::Lerp(flapSpeed, targetFlapSpeed, dt * 5);
}

void FlyingBirdAnimator::BankFromReference(float dt) {
    const Vector3 local = xPosRefTransform->localPosition;
    // A sideways step of 0.2 units in a frame already counts as full. A step of 0.1 gives 0.5,
    // which settles at a bank of -35 degrees if it persists.
    const float sideways = Mathf::Clamp((local.x - lastPos.x) * 5, -1.0f, 1.0f);
    bankingTracker = Mathf::Lerp(bankingTracker, sideways, dt * 10);
    bankingTransform->SetLocalEulerAngles({0, 0, bankingTracker * -70});
    lastPos = local;
}

void FlyingBirdAnimator::BankWithSprings(float dt) {
    const Vector3 here = transform().position();
    const Vector3 motion = here - lastPos;
    pitchTweener.Step(_targetPitchAngle, dt);

    if (sideTurnTransform) {
        engine::Transform* parent = sideTurnTransform->parent();
        // Using the parent's up keeps the turned model upright relative to its parent rather than
        // to the world. The motion threshold below is a squared length, so it means about 0.00001
        // units.
        const Vector3 up = parent ? parent->up() : Vector3::up;
        // Without motion there is no heading to face: the turn holds where it is.
        const Quaternion facing = motion.sqrMagnitude() > 1e-10f ? Quaternion::LookRotation(motion, up) : sideTurnTransform->rotation();
        sideTurnTransform->SetRotation(sideTurnTweener.Step(facing, dt));
    }

    const Quaternion bank = bankingTweener.Step(Quaternion::Euler(_targetPitchAngle, 0, _targetBankingAngle), dt);
    if (std::isnan(bank.x)) {
        // Skip this frame, and start the spring over: a NaN would otherwise stay in it for good.
        bankingTweener.Snap(Quaternion::identity);
        // Leaving here keeps the old lastPos, so the next frame's motion covers both frames.
        return;
    }
    bankingTransform->localRotation = bank;
    lastPos = here;
}
