/*
 * Steers a chase's virtual cameras through their priorities, look-at points and lenses, once per
 * frame in LateUpdate. Other code leaves targets, timers and flags here, and the update turns them
 * into camera settings. The timed looks and the look-ahead point come first, then the tilt, which
 * also copies the gameplay camera's look-at to the intro and boost cameras, and last the distance
 * and field of view. The player must be set before Start, or the follow targets and the recruit
 * event are not wired up.
 */
#include "chase/chase_sequence_cam.h"

#include <cmath>

#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "chase/final_celebration_cam.h"
#include "framework/time_man.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/composer.h"
#include "platform/camera/framing_transposer.h"
#include "platform/camera/impulse.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/render/particle_system.h"

using engine::Mathf;
using engine::Vector3;

namespace {
void SetActive(const engine::Ref<engine::VirtualCamera>& cam, bool active) {
    if (cam) cam->gameObject().SetActive(active);
}
}  // namespace

void ChaseSequenceCam::SetSpeedBoostCamTarget(ChasedBird* bird) { chaseBird = bird; }

void ChaseSequenceCam::SetTimedLookAt(engine::GameObject* target, float camTimer) {
    timedLookTarget = target;
    timedLookTimer = camTimer;
}

void ChaseSequenceCam::SetTimedLookAt_Hazard(engine::GameObject* target, float camTimer) {
    timedLookTarget_hazard = target;
    timedLookTimer_hazard = camTimer;
}

void ChaseSequenceCam::SwipeParticles(bool isRight) {
    if (downParticles) downParticles->Play();
    if (isRight) {
        if (rightParticles) rightParticles->Play();
    } else if (leftParticles) {
        leftParticles->Play();
    }
}

void ChaseSequenceCam::PlayFinalCelebrationCamera() {
    isInFinalCelebration = true;
    finalCelebrationTimer = 0;
    if (finalCelebrationCam) {
        finalCelebrationCam->blend = 1;
        finalCelebrationCam->gameObject().SetActive(true);
        finalCelebrationCam->Initialise(*this);
    }
    // Damping this high makes the gameplay camera answer very slowly, so it hardly follows the
    // player during the final shot.
    if (baseGameplayFraming) {
        baseGameplayFraming->xDamping = 40;
        baseGameplayFraming->yDamping = 40;
        baseGameplayFraming->zDamping = 40;
    }
}

void ChaseSequenceCam::ScreenShake_1() {
    if (screenShake1) screenShake1->GenerateImpulse();
}

void ChaseSequenceCam::ScreenShake_Rumble() {
    if (screenShakeRumble) screenShakeRumble->GenerateImpulse();
}

void ChaseSequenceCam::StartSpeedAnticipationAnimation() {
    anticipationFovAnimIsRunning = true;
    anticipationFovAnimTimer = 0;
}

void ChaseSequenceCam::Awake() { brain = GetComponentInChildren<engine::CameraBrain>(); }

void ChaseSequenceCam::Start() {
    if (player) {
        if (speedBoostCam) speedBoostCam->follow = player->smoothedTransform2;
        if (baseGameplayCam) baseGameplayCam->follow = player->smoothedTransform;
        if (lookBossCam) lookBossCam->follow = &player->transform();
        if (hazardCam) hazardCam->follow = &player->transform();
        // Each pick-up restarts the one-second celebration that UpdateFraming counts down;
        // pick-ups in quick succession prolong it and do not add up.
        player->OnPickUpWildBird.Subscribe(this, [this](ChasedBird* bird) {
            celebrationTimer = 1;
            celebrationBird = bird;
        });
    }
    if (baseGameplayCam) {
        baseGameplayFraming = baseGameplayCam->GetComponent<engine::FramingTransposer>();
        baseGameplayComposer = baseGameplayCam->GetComponent<engine::Composer>();
    }
    // A separate object serves as the look-at point, so UpdateLookAhead can place it on the course
    // independently of the player's own transform.
    auto* forward = engine::GameObject::Create("ChaseSequenceCamPlayerFwd");
    if (player) forward->transform().SetPosition(player->transform().position());
    playerForward = forward;

    SetActive(introCam, true);
    Invoke([this] { SetActive(introCam, false); }, 1);

    // Switching off and then on leaves both cameras active whatever state they were in before.
    SetActive(hazardCam, false);
    SetActive(hazardCam, true);
    SetActive(baseGameplayCam, false);
    SetActive(baseGameplayCam, true);
}

void ChaseSequenceCam::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    if (isInFinalCelebration && finalCelebrationCam) {
        finalCelebrationTimer += dt;
        // The blend loses the fraction dt of itself each frame, so it fades towards 0 without a
        // fixed end: about 0.37 is left after one second.
        finalCelebrationCam->blend = Mathf::Lerp(finalCelebrationCam->blend, 0, dt);
        finalCelebrationCam->StepShot();
    }
    if (baseGameplayCam && playerForward) baseGameplayCam->lookAt = &playerForward->transform();
    UpdateLooks(dt);
    UpdateLookAhead();
    UpdateTilt(dt);
    UpdateFraming(dt);
    // A frame with dt 0, as when time is stopped, would divide by zero; the velocity then keeps
    // its last value.
    if (dt > 0 && brain) {
        const Vector3 position = brain->transform().position();
        camVelocity = (position - camPositionLast) / dt;
        camPositionLast = position;
    }
}

void ChaseSequenceCam::UpdateLooks(float dt) {
    if (timedLookTimer > 0) {
        if (timedLookTarget && lookBossCam) lookBossCam->lookAt = &timedLookTarget->transform();
        timedLookTimer -= dt;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) ScreenShake_Rumble();
    if (timedLookTimer_hazard > 0) {
        if (timedLookTarget_hazard && hazardCam) hazardCam->lookAt = &timedLookTarget_hazard->transform();
        timedLookTimer_hazard -= dt;
    }
    // 25 outranks the 20 that UpdateTilt gives the boost camera, so a timed look wins even during
    // a boost. When the timer runs out only the priority drops; the look-at target stays as it
    // was.
    if (lookBossCam) lookBossCam->priority = timedLookTimer > 0 ? 25 : 0;
    if (hazardCam) hazardCam->priority = timedLookTimer_hazard > 0 ? 25 : 0;
}

void ChaseSequenceCam::UpdateLookAhead() {
    if (!player || !player->splineRig || !playerForward) return;
    const ChaserSplineRig& rig = *player->splineRig;
    // While the rig is enabled the point lies ahead on the spline and so bends with the course.
    // Once the win routine has disabled the rig, the point lies 5 units straight ahead of it.
    const Vector3 ahead = rig.enabled() ? rig.GetOffsetDistOnSpline(10)
                                        : rig.transform().position() + 5.f * rig.transform().forward();
    playerForward->transform().SetPosition(ahead);
}

void ChaseSequenceCam::UpdateTilt(float dt) {
    const bool speeding = player && (player->isBoosting() || player->isGlobalSpeedTricking);
    // The player's `movement` never changes, so this settles at no tilt.
    const float movementX = player ? player->movement.x : 0.f;
    // Maps sideways movement to an opposite tilt, clamped at 20 degrees: 0 gives 0, 25 gives -10,
    // and 50 or more gives -20.
    movementDutch = Mathf::Lerp(movementDutch, Mathf::Lerp(20, -20, Mathf::InverseLerp(-50, 50, movementX)), dt * 4);
    // The shake is zero unless the player is boosting or tricking; then it swings by 0.25 degrees
    // on the gameplay camera and three times that on the boost camera.
    const float wobble = std::sin(engine::Time::time * 60.f) * 0.1f * (speeding ? 2.5f : 0.f);
    if (baseGameplayCam) baseGameplayCam->lens.dutch = wobble + movementDutch;
    if (speedBoostCam) speedBoostCam->lens.dutch = 3 * wobble + 2 * movementDutch;
    if (baseGameplayCam) {
        if (introCam) introCam->lookAt = baseGameplayCam->lookAt;
        if (speedBoostCam) speedBoostCam->lookAt = baseGameplayCam->lookAt;
    }
    if (speedBoostCam) {
        int priority = speeding ? 20 : 0;
        // Past 2 on the boost timer the camera gives way, dropping below even its idle priority of
        // 0, though the boost may still be running.
        if (player && player->speedBoostTimer > 2) priority = -1;
        speedBoostCam->priority = priority;
    }
}

void ChaseSequenceCam::UpdateFraming(float dt) {
    // The camera moves closer as the target bird gets nearer: a distance of 20 or more gives 4, 10
    // gives 3 and 0 gives 2. Without a player or a target it uses 10, the middle of that range.
    const float d = (player && chaseBird) ? Vector3::Distance(player->transform().position(), chaseBird->transform().position()) : 10.f;
    float k = Mathf::Lerp(4, 2, Mathf::InverseLerp(20, 0, d));
    float f = 75;
    if (player && player->isDrafting) {
        k = Mathf::Lerp(k, 0.8f * k, player->draftingBlend);
        f = 100;
    }
    // Applied on top of drafting: a distance of 3 becomes 2.4 with a full draft, then 2.16 in a
    // duel, with a field of view of 102.
    if (player && player->inDuelZone) {
        k *= 0.9f;
        f += 2;
    }
    float omega = 3;
    if (TimeMan::anticipationTimescale < 1) {
        const float t = player ? player->speedBoostTimer : 0.f;
        // Replaces the drafting and duel field of view with an ease-out from 135 to 90: 135 at
        // time 0, 112.5 at 0.1 and close to 90 by 1. The doubled omega lets the spring keep up
        // with it.
        f = 135 + (90 - 135) * (1 - std::pow(2.f, -10 * t));
        omega = 6;
    }
    float framingScreenY = 0.6f, composerScreenY = 0.5f;
    // Comes after the anticipation step so that its 15 degrees of narrowing apply there too.
    if (celebrationTimer > 0) {
        celebrationTimer -= dt;
        f -= 15;
        framingScreenY = 0.7f;
        composerScreenY = 0.4f;
    }
    _distanceTarget = k;
    _fovTarget = f;
    if (baseGameplayFraming) {
        baseGameplayFraming->cameraDistance = Mathf::Lerp(baseGameplayFraming->cameraDistance, k, dt * 3);
        baseGameplayFraming->screenY = Mathf::Lerp(baseGameplayFraming->screenY, framingScreenY, dt * 2);
    }
    if (baseGameplayComposer)
        baseGameplayComposer->screenY = Mathf::Lerp(baseGameplayComposer->screenY, composerScreenY, dt * 3);
    // The spring runs on unscaled time, so the view keeps changing while the game is slowed,
    // unlike the distance and screen offsets above. With a plain goal of 75 it settles at 80.
    fovTween.Step(f + 5, omega, engine::Time::unscaledDeltaTime);
    if (baseGameplayCam) baseGameplayCam->lens.fieldOfView = fovTween.position;
}
