/*
 * Sets up the one live player on its spline rig and runs its frame. Awake claims `main`, or marks
 * itself a duplicate, and then Start and Update do nothing. Update handles the touch prompt,
 * tunnel state and animator flag even when time is all but stopped; the rest waits for running
 * time. Movement comes first there, because the estimates, banking and follow targets are worked
 * out from the new local position. Chased birds watch the boost and trick states kept here.
 */
#include "chase/chaser_player.h"

#include <cmath>

#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "chase/chase_host_calls.h"
#include "chase/chaser_player_flock.h"
#include "chase/chaser_spline_rig.h"
#include "chase/transform_history.h"
#include "flight/flying_bird_animator.h"
#include "framework/so_values.h"
#include "hazards/large_tunnel_fx_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/trail_renderer.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

// The names are hashed once here, so Update can set the animator flag each frame without a string
// lookup.
ChaserPlayer::ChaserPlayer()
    : stunnedHash(engine::Animator::StringToHash("stunned")), _boostingHash(engine::Animator::StringToHash("isBoosting")) {}

engine::Transform* ChaserPlayer::orientationTransform() const {
    return birdAnim ? birdAnim->sideTurnTransform.get() : nullptr;
}

void ChaserPlayer::Stun(float duration) {
    if (_stunImmunity && _stunImmunity->_bool) return;
    // Stuns add up: 1 and then 0.5 store 1.5. Immunity refuses the new stun but leaves the stored
    // time.
    if (_stunDurration) _stunDurration->_float += duration;
}

void ChaserPlayer::Cawk() { AudioMan::Play(AudioEvent::HeroBird_Squack, gameObject()); }

void ChaserPlayer::ExitSpeedBoost() {
    if (LargeTunnelFXController* large = LargeTunnelFXController::_instance.get().get()) large->FadeOutLarge();
}

void ChaserPlayer::Awake() {
    if (ChaserPlayer* live = main.get().get(); live && live != this) {
        _duplicate = true;
        engine::Destroy(&gameObject());
        return;
    }
    main = this;
    // A value assigned before waking is lost here; only one set between Awake and Start reaches
    // the rig.
    startAtOffset = 0;
    _levelLoadTime = Time::time;

    flock = GetComponent<ChaserPlayerFlock>();
    transformHistory = GetComponent<TransformHistory>();
    if (!transformHistory) transformHistory = gameObject().AddComponent<TransformHistory>();

    splineRig = GetComponentInParent<ChaserSplineRig>();
    if (!splineRig) {
        engine::Transform& self = transform();
        auto* rigObject = engine::GameObject::Create(gameObject().name + " SplineRig", self.parent());
        splineRig = rigObject->AddComponent<ChaserSplineRig>();
        rigObject->transform().SetPositionAndRotation(self.position(), self.rotation());
        self.SetParent(&rigObject->transform());
    }

    // Read after the rig is settled, so the follow targets become siblings of the player and share
    // its local space, which FollowTargets relies on.
    engine::Transform* rail = transform().parent();
    smoothedTransform = &engine::GameObject::Create("SmoothedPlayerTransform", rail)->transform();
    smoothedTransform2 = &engine::GameObject::Create("SmoothedPlayerTransform2", rail)->transform();

    if (playerMesh) originalMat = playerMesh->material();
    if (trickModeTrail) trickModeTrail->emitting = false;
    if (trickModeGlow) trickModeGlow->gameObject().SetActive(false);

    auto* cube = engine::CreatePrimitive(engine::PrimitiveType::Cube, "debugCube1");
    debugCube1 = cube->GetComponent<engine::MeshRenderer>();
    if (!debug) engine::Destroy(cube);
}

void ChaserPlayer::Start() {
    if (_duplicate) return;
    if (_stunDurration) _stunDurration->_float = 0;
    splineRig->SetOffset(startAtOffset);
    Invoke([this] { TurnOnTouchPopup(); }, 1);
}

void ChaserPlayer::Update() {
    if (_duplicate) return;
    const float dt = Time::deltaTime;
    TouchPrompt();
    UpdateTunnelState(dt);
    if (_birdAnimator) _birdAnimator->SetBool(_boostingHash, isBoosting() || isGlobalSpeedTricking);
    // The dt test also protects MotionEstimates, which divides by it.
    if (Time::timeScale < 0.05f || dt <= 0) return;

    MovementStep(dt);
    DetectContrails(dt);
    wasTouching = isTouching;
    MotionEstimates(dt);
    AnimationStep(dt);
    FollowTargets(dt);
    TrickWindow(dt);
    TrailAndGlow(dt);
    if (playerMesh) playerMesh->material()->SetFloat("_BoostGlow", boostGlow);
}

void ChaserPlayer::TouchPrompt() {
    // Presses in the first 2 seconds are ignored: with a level loaded at 10, one counts only after
    // 12. The latch then keeps the menus from being dismissed again on every frame of the press.
    if (Time::time - _levelLoadTime > 2 && engine::Input::GetMouseButton(0) && !_touched) {
        _touched = true;
        chase_host::DeactivateMenus();
    }
}

void ChaserPlayer::MotionEstimates(float dt) {
    const Vector3 local = transform().localPosition;
    const Vector3 v = (local - lastLocalPos) / dt;
    // During a barrel roll the change in speed counts as zero, so the roll does not bank the bird.
    // The velocity is still recorded below, so no jump appears when the roll ends.
    const Vector3 a = barrellingTimer > 0 ? Vector3::zero : v - lastInstantVelocity;
    smoothedInstantAccel = Vector3::Lerp(smoothedInstantAccel, a, dt * 20);
    lastInstantVelocity = v;
    smoothedVelocity = Vector3::Lerp(smoothedVelocity, v, dt * 20);
    lastLocalPos = local;
}

void ChaserPlayer::AnimationStep(float dt) {
    if (dt < 0.01f) return;
    barrellingTimer -= dt;
    // The timer gains 0.5 a second, so from 0 it needs 0.6 seconds to reach 0.3; until then the
    // blend target stays 0 even while gliding.
    const bool rampDone = driftingTimer >= 0.3f;
    driftingTimer = Mathf::Clamp(driftingTimer + 0.5f * dt, 0.f, 1.f);
    const bool gliding = isBarrelling() || isDrafting;
    const float target = rampDone && gliding ? 1.f : 0.f;
    flapGlideBlend = Mathf::Lerp(flapGlideBlend, target, (gliding ? 10.f : 5.f) * dt);
    // A NaN would survive every later Lerp, so it is cleared before it reaches the banking.
    if (std::isnan(smoothedInstantAccel.x)) smoothedInstantAccel = Vector3::zero;
    if (birdAnim) {
        birdAnim->SetFlapGlideBlend(flapGlideBlend);
        birdAnim->SetBanking(smoothedInstantAccel.x * 180);
    }
}

void ChaserPlayer::FollowTargets(float dt) {
    const Vector3 local = transform().localPosition;
    // Dividing pulls the target towards the rail: with the player at x = 3 this one settles at
    // 2.5, the second at about 2.86.
    if (smoothedTransform)
        smoothedTransform->localPosition = Vector3::Lerp(smoothedTransform->localPosition, local / 1.2f, dt * 20);
    if (smoothedTransform2)
        smoothedTransform2->localPosition = Vector3::Lerp(smoothedTransform2->localPosition, local / 1.05f, dt * 20);
}

void ChaserPlayer::TrickWindow(float dt) {
    if (!isGlobalSpeedTricking) return;
    if (globalSpeedTrickTimer > 0) globalSpeedTrickTimer -= dt;
    // Tested after the countdown, so 0.01 left and a dt of 0.016 end the trick in this same frame.
    // A window opened with no time on it closes at once.
    if (globalSpeedTrickTimer <= 0) {
        globalSpeedTrickTimer = 0;
        isGlobalSpeedTricking = false;
    }
}

void ChaserPlayer::TrailAndGlow(float dt) {
    const bool emit = isBoosting();
    if (trickModeTrail) trickModeTrail->emitting = emit;
    if (emit) {
        float widthMultiplier = 0;
        if (trickModeTrail) {
            trickModeTrail->widthMultiplier = Mathf::Lerp(trickModeTrail->widthMultiplier, 0, dt);
            widthMultiplier = trickModeTrail->widthMultiplier;
        }
        // The glow follows the shrinking trail: a width of 1 aims at 6, a width of 0.4 at 3, and
        // no trail at 1.
        boostGlow = Mathf::Lerp(boostGlow, widthMultiplier * 5 + 1, dt * 5);
    } else if (isInRollZone) {
        boostGlow = Mathf::Lerp(boostGlow, 8, dt * 5);
    } else {
        boostGlow = Mathf::Lerp(boostGlow, 1, dt * 2);
    }
}
