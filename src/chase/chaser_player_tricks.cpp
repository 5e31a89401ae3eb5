// ChaserPlayer's swipes and tricks: a swipe in the roll zone that the tunnel accepts barrel-rolls
// and starts a speed trick (speed window and boost fuel) or, in a trick tunnel, a global speed
// trick (speed window only); any other swipe only tips the bird halfway over.
#include <fmt/format.h>

#include "analytics/analytics_man.h"
#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "chase/chase_host_calls.h"
#include "chase/chase_sequence.h"
#include "chase/chase_wild_bird.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "flight/flying_bird_animator.h"
#include "haptics/haptic_man.h"
#include "hazards/large_tunnel_fx_controller.h"
#include "hazards/small_tunnel_controller.h"
#include "hazards/so_tunnel_zones.h"
#include "input/gesture_records.h"
#include "platform/core/scene_manager.h"
#include "platform/render/trail_renderer.h"

namespace {

std::string SceneName() { return engine::SceneManager::GetActiveScene().name(); }

void FadeOutSmallTunnel() {
    if (SmallTunnelController* small = SmallTunnelController::_instance.get().get()) small->FadeOutSmall();
}

void SpeedAnticipation() {
    if (ChaseSequence* chase = ChaseSequence::main.get().get()) chase->SpeedAnticipationAnimation();
}

}  // namespace

void ChaserPlayer::OnSwipeLeft() { Swipe(false); }
void ChaserPlayer::OnSwipeRight() { Swipe(true); }

void ChaserPlayer::Swipe(bool right) {
    const SwipeDir side = right ? SwipeDir::Right : SwipeDir::Left;
    // A ring's wait is answered by the swipe it asks for wherever the bird is, boosting or not: a
    // tutorial wait holds the world still, so nothing else would end it.
    const bool answersWait = (waitForBoost || waitForTrick) &&
                             (waitForBoostIsDirectional == side || waitForBoostIsDirectional == SwipeDir::Omni);
    const SwipeDir wanted = answersWait ? waitForBoostIsDirectional : _boostDataSO ? _boostDataSO->_dir : SwipeDir::Omni;
    // Otherwise a swipe outside the roll zone, during a boost or the wrong way only rolls the bird halfway.
    const bool valid = answersWait ||
                       (isInRollZone && !isBoosting() && !isGlobalSpeedTricking && (wanted == side || wanted == SwipeDir::Omni));
    if (!valid) {
        if (birdAnim) birdAnim->DoHalfRoll(right);
        return;
    }
    // An any-swipe tunnel plays the burst but no barrel roll.
    Swiped.Invoke();
    if (wanted == side)
        Invoke([this, right] {
            if (birdAnim) birdAnim->DoBarrelRoll(right, true);
        }, 0.25f);
    if (trickModeTrail) trickModeTrail->widthMultiplier = 2;
    Invoke([this] {
        if (birdAnim) birdAnim->DoBurstFX();
    }, 0.05f);
    // A trick tunnel grants the speed window only; an ordinary one a fuelled boost.
    if (answersWait ? waitForTrick : _boostDataSO && _boostDataSO->_isTrick) {
        GlobalSpeedTrick();
    } else {
        SpeedTrick();
    }
    (right ? OnBarreledRight : OnBarreledLeft).Invoke();
}

void ChaserPlayer::SpeedTrick() {
    AnalyticsMan::LogSuccessTunnel(SceneName());
    OnBoost.Invoke();
    chase_host::DeactivateMenus();
    // Behind a wild bird the boost holds its fuel until a bird is reached.
    if (targetBird && targetBird->GetComponent<ChaseWildBird>()) _isBoostingAfterWildBird = true;
    // Ends a pending swipe wait in success.
    isGlobalSpeedTricking = true;
    globalSpeedTrickTimer = _globalSpeedTrickBoostDurration;
    waitForBoost = false;
    FadeOutSmallTunnel();
    if (LargeTunnelFXController* large = LargeTunnelFXController::_instance.get().get()) large->FadeInLarge();
    // A full tank and a fresh speed ramp.
    barrellingTimer = 2;
    flapGlideBlend = 1;
    speedBoostBurnTank = speedBoostFuelTank;
    speedBoostAddOverTime = 0;
    HapticMan::SwipeSuccess();
    AudioMan::Play(AudioEvent::HeroBird_Trick, gameObject());
    SpeedAnticipation();
}

void ChaserPlayer::GlobalSpeedTrick() {
    // Logged with where on the spline the trick happened.
    const float tf = splineRig ? splineRig->GetCurrentTF() : 0.f;
    AnalyticsMan::LogHazardSuccess(SceneName() + " TF: " + gesture_text::General(tf));
    AudioMan::Play(AudioEvent::HeroBird_Squack, gameObject());
    FadeOutSmallTunnel();
    // Ends a pending trick wait in success.
    isGlobalSpeedTricking = true;
    globalSpeedTrickTimer = _globalSpeedTrickBoostDurration;
    waitForTrick = false;
    OnBoost.Invoke();
    chase_host::DeactivateMenus();
    // No fuel: only the speed window and the stun immunity.
    barrellingTimer = 2;
    flapGlideBlend = 1;
    AudioMan::Play(AudioEvent::HeroBird_Trick, gameObject());
    SpeedAnticipation();
}
