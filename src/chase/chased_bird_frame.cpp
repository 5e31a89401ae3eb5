// ChasedBird's per-frame work: tunnel growth, watching the player's trick, the lead limit, noise,
// height and wander while free; then the motion estimates, the animation and the boost.
#include <cmath>

#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "flight/flying_bird_animator.h"
#include "flight/wingtip_contrail.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/motion/brownian_motion.h"
#include "platform/render/particle_system.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

// The free-flight steps stop once the bird is flocked, but EndTunnel still runs, so a bird
// recruited during its tunnel loses the rail lock when the time is up. The last three steps wait
// for a dt above 0 because MotionEstimates divides by it.
void ChasedBird::Update() {
    if (!_woke || Time::timeScale < 0.01f) return;
    const float dt = Time::deltaTime;
    if (!isFlocked()) {
        GrowTunnel();
        float gap = 0;
        if (ChaserPlayer* player = ChaserPlayer::main.get().get()) {
            WatchPlayerTrick(*player);
            gap = LeadLimit(*player);
        }
        Noise(dt);
        Height(dt);
        Wander(gap, dt);
    }
    EndTunnel();
    if (dt > 0) {
        MotionEstimates(dt);
        AnimationStep(dt);
        BoostStep(dt);
    }
}

// Runs after Update, where AnimationStep still needs last frame's `lastPos` to find the direction
// of travel.
void ChasedBird::LateUpdate() {
    if (!_woke) return;
    const Vector3 position = transform().position();
    if (position != lastPos) calculatedForward = position - lastPos;
    lastLocalPos = transform().localPosition;
    lastPos = position;
}

void ChasedBird::GrowTunnel() {
    if (!_hasTimeToFart()) return;
    _wasInFartWindow = true;
    // A hazard's stretch refuses the end: the tunnel stops there.
    if (_boostRange && splineRig && !_boostRange->SetEndDN(splineRig->GetCurrentDN(0))) _fartTimmer = _maxFartDurration;
}

void ChasedBird::WatchPlayerTrick(ChaserPlayer& player) {
    if (player.isBoosting() || player.isGlobalSpeedTricking) {
        // Only a global trick sets the flag; an ordinary boost merely stops the swipe particles. A
        // boost that outlasts the trick delays the branch below until both are over.
        if (player.isGlobalSpeedTricking) _wasGlobalSpeedBoosting = true;
        if (swipeDirectionParticles_Right) swipeDirectionParticles_Right->Stop();
        if (swipeDirectionParticles_Left) swipeDirectionParticles_Left->Stop();
    } else if (_wasGlobalSpeedBoosting) {
        // After every trick window the player can call out to the bird again.
        _wasGlobalSpeedBoosting = false;
        listeningForCallOut = true;
    }
}

float ChasedBird::LeadLimit(ChaserPlayer& player) {
    if (!splineRig || !player.splineRig) return 0;
    float& own = splineRig->splineDist;
    const float theirs = player.splineRig->splineDist;
    const float gap = Mathf::Abs(own - theirs);
    // The gap is absolute, so a bird far behind gets here too, and Min leaves it alone. With a
    // limit of 20 and the player at 100, a bird at 125 is pulled back to 120 and one at 70 stays.
    if (gap >= maximumDistanceFromPlayer) own = Mathf::Min(own, theirs + maximumDistanceFromPlayer);
    return gap;
}

void ChasedBird::Noise(float dt) {
    if (brownianNoiseWrapper)
        brownianNoiseWrapper->positionAmplitude = Mathf::Lerp(brownianNoiseWrapper->positionAmplitude, noiseAmount, dt * 5);
}

void ChasedBird::Height(float dt) {
    Vector3 local = transform().localPosition;
    // The speed is the height itself, capped at 5: from 8 units the bird sinks at 5 a second, from
    // 2 at 2, slowing as it nears 0.
    local.y = Mathf::MoveTowards(local.y, 0, Mathf::Min(5.f, Mathf::Abs(local.y)) * dt);
    transform().localPosition = local;
}

void ChasedBird::Wander(float gap, float dt) {
    // With no gap, or no player, the rate is 0.5; at a gap of 2.5 it is halfway to `_panSpeed`.
    const float pan = Mathf::Lerp(0.5f, _panSpeed, gap / 5);
    _xTargetTimmer += dt;
    if (_xTargetTimmer > _xTargetSwitchDelay) NewWanderTarget();
    // Two filters in a row, target to driver to position, make a new lane start softly. The lock
    // aims the driver at 0, the rail, while wander targets go on being drawn.
    _xDriver = Mathf::Lerp(_xDriver, _lockXForFarting ? 0.f : _xTarget, dt * 5);
    Vector3 local = transform().localPosition;
    local.x = Mathf::Lerp(local.x, _xDriver, pan * dt);
    transform().localPosition = local;
}

void ChasedBird::NewWanderTarget() {
    _xTargetTimmer = 0;
    // With a lane width of 1 the draw is -1.49 to 1.49 and rounds to -1, 0 or 1; the 0.49 gives
    // the outer lanes nearly a full share without reaching lane 2.
    _xTarget = engine::Random::Range(-0.49f - _laneWidth, _laneWidth + 0.49f);
    // Mostly whole lanes (halves go to the even lane).
    if (engine::Random::value() > 0.1f) _xTarget = Mathf::Round(_xTarget);
    _xTargetSwitchDelay = engine::Random::Range(_minChangeLaneTime, _maxChangeLaneTime);
}

void ChasedBird::EndTunnel() {
    if (_wasInFartWindow && !_hasTimeToFart()) {
        _lockXForFarting = false;
        _wasInFartWindow = false;
    }
}

void ChasedBird::MotionEstimates(float dt) {
    const Vector3 local = transform().localPosition;
    const Vector3 v = (local - lastLocalPos) / dt;
    const Vector3 a = v - lastInstantVelocity;
    smoothedInstantAccel = Vector3::Lerp(smoothedInstantAccel, a, dt * 5);
    lastInstantVelocity = v;
    smoothedVelocity = Vector3::Lerp(smoothedVelocity, v, dt * 5);
    lastLocalPos = local;
}

void ChasedBird::AnimationStep(float dt) {
    contrailTimer -= dt;
    // At this rate the blend passes 0.8 about 0.4 seconds into a glide, and only then do the
    // wingtips trail.
    flapGlideBlend = Mathf::Lerp(flapGlideBlend, contrailTimer > 0 ? 1.f : 0.f, dt * 4);
    if (birdAnim) birdAnim->SetFlapGlideBlend(flapGlideBlend);
    if (wingtipContrail) wingtipContrail->SetContrailsActive(flapGlideBlend > 0.8f);
    if (std::isnan(smoothedInstantAccel.x)) smoothedInstantAccel = Vector3::zero;
    if (birdAnim) birdAnim->SetBanking(smoothedInstantAccel.x * 100);
    if (!autoRotation) return;
    const Vector3 moved = transform().position() - lastPos;
    if (moved == Vector3::zero) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(moved, Vector3::up);
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), look, dt * 10));
}

void ChasedBird::BoostStep(float dt) {
    if (speedBoostBurnTank <= 0) return;
    // With the default tank of 3, rate of 1 and speed of 7, a boost lasts about 3 seconds and adds
    // about 21 units. LeadLimit trims any excess lead on the next frame while the bird is free.
    speedBoostBurnTank -= dt * speedBoostBurnRate;
    if (splineRig) splineRig->splineDist += speedBoostSpeed * dt;
}
