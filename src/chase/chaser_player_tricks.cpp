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
    // 1.
    const SwipeDir side = right ? SwipeDir::Right : SwipeDir::Left;
    const SwipeDir wanted = _boostDataSO ? _boostDataSO->_dir : SwipeDir::Omni;
    const bool valid = isInRollZone && !isBoosting() && !isGlobalSpeedTricking && (wanted == side || wanted == SwipeDir::Omni);
    if (!valid) {
        if (birdAnim) birdAnim->DoHalfRoll(right);
        return;
    }
    // 2-4. An any-swipe tunnel plays the burst but no barrel roll.
    Swiped.Invoke();
    if (wanted == side)
        Invoke([this, right] {
            if (birdAnim) birdAnim->DoBarrelRoll(right, true);
        }, 0.25f);
    if (trickModeTrail) trickModeTrail->widthMultiplier = 2;
    Invoke([this] {
        if (birdAnim) birdAnim->DoBurstFX();
    }, 0.05f);
    // 5-6.
    if (_boostDataSO && _boostDataSO->_isTrick) {
        GlobalSpeedTrick();
    } else {
        SpeedTrick();
    }
    (right ? OnBarreledRight : OnBarreledLeft).Invoke();
}

void ChaserPlayer::SpeedTrick() {
    // 1.
    AnalyticsMan::LogSuccessTunnel(SceneName());
    OnBoost.Invoke();
    chase_host::DeactivateMenus();
    // 2. Behind a wild bird the boost holds its fuel until a bird is reached.
    if (targetBird && targetBird->GetComponent<ChaseWildBird>()) _isBoostingAfterWildBird = true;
    // 3. Ends a pending swipe wait in success.
    isGlobalSpeedTricking = true;
    globalSpeedTrickTimer = _globalSpeedTrickBoostDurration;
    waitForBoost = false;
    // 4.
    FadeOutSmallTunnel();
    if (LargeTunnelFXController* large = LargeTunnelFXController::_instance.get().get()) large->FadeInLarge();
    // 5.
    barrellingTimer = 2;
    flapGlideBlend = 1;
    speedBoostBurnTank = speedBoostFuelTank;
    speedBoostAddOverTime = 0;
    // 6-7.
    HapticMan::SwipeSuccess();
    AudioMan::Play(AudioEvent::HeroBird_Trick, gameObject());
    SpeedAnticipation();
}

void ChaserPlayer::GlobalSpeedTrick() {
    // 1.
    const float tf = splineRig ? splineRig->GetCurrentTF() : 0.f;
    AnalyticsMan::LogHazardSuccess(SceneName() + " TF: " + gesture_text::General(tf));
    // 2.
    AudioMan::Play(AudioEvent::HeroBird_Squack, gameObject());
    FadeOutSmallTunnel();
    // 3. Ends a pending trick wait in success.
    isGlobalSpeedTricking = true;
    globalSpeedTrickTimer = _globalSpeedTrickBoostDurration;
    waitForTrick = false;
    // 4.
    OnBoost.Invoke();
    chase_host::DeactivateMenus();
    // 5-7. No fuel: only the speed window and the stun immunity.
    barrellingTimer = 2;
    flapGlideBlend = 1;
    AudioMan::Play(AudioEvent::HeroBird_Trick, gameObject());
    SpeedAnticipation();
}
