// ChasedBird's tunnels: the speed farts its kinds ask for and the trick farts of the hazards. Each
// writes the tunnel's stretch into the shared record; the end then follows the bird for
// _maxFartDurration seconds (see GrowTunnel).
#include <fmt/format.h>

#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "chase/smoke_boost_ring.h"
#include "flight/flying_bird_animator.h"
#include "hazards/small_tunnel_controller.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"

namespace {

std::string_view DirName(SwipeDir dir) {
    switch (dir) {
        case SwipeDir::Omni: return "Omni";
        case SwipeDir::Left: return "Left";
        case SwipeDir::Right: return "Right";
    }
    return "Omni";
}

void FadeInSmallTunnel() {
    if (SmallTunnelController* small = SmallTunnelController::_instance.get().get()) small->FadeInSmall();
}

}  // namespace

engine::GameObject& ChasedBird::FartEmitter() { return boostRing ? boostRing->gameObject() : gameObject(); }

void ChasedBird::SpeedFart() {
    FadeInSmallTunnel();
    _fartTimmer = engine::Time::time;
    Invoke([] { AudioMan::Play(AudioEvent::RoamingBird_Trick); }, 0.2f);
    // The start is the bird's distance over (length - 5): just beyond the end, so the window opens
    // once the bird has moved on and the growing end passes it.
    if (_boostRange && splineRig) {
        _boostRange->SetStartDN(splineRig->GetCurrentDN(-5));
        _boostRange->SetEndDN(splineRig->GetCurrentDN(0));
        _boostRange->SetIsTrick(false);
        _boostRange->SetFartRadius(_fartRadius);
    }
    if (trickModeParticles) trickModeParticles->Play();
    if (birdAnim) birdAnim->DoBurstFX();
    AudioMan::Play(AudioEvent::FartCloud_Emit, FartEmitter());
}

void ChasedBird::WildBird_SpeedFart(bool) {
    if (!isClearToFart()) return;
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    if (player && player->splineRig && splineRig && splineRig->splineDist - player->splineRig->splineDist > 12) return;
    if (_boostRange) _boostRange->SetDir(SwipeDir::Omni);
    SpeedFart();
}

void ChasedBird::BossBird_SpeedFart(SwipeDir _incDir, bool) {
    if (!isClearToFart()) return;
    if (_boostRange) _boostRange->SetDir(_incDir);
    if (_incDir != SwipeDir::Omni) {
        engine::Debug::Log(fmt::format("SwipeDir is + {}", DirName(_incDir)));
        BarrelRoll(_incDir == SwipeDir::Right);
        if (_incDir == SwipeDir::Right && swipeDirectionParticles_Right) swipeDirectionParticles_Right->Play();
        if (_incDir == SwipeDir::Left && swipeDirectionParticles_Left) swipeDirectionParticles_Left->Play();
    }
    SpeedFart();
}

void ChasedBird::DelayedTrickFart() {
    if (isClearToFart()) _lockXForFarting = true;
    Invoke([this] { SharedTrickFart(); }, 1);
}

void ChasedBird::SharedTrickFart() {
    engine::Debug::Log("doing a trick fart");
    FadeInSmallTunnel();
    _fartTimmer = engine::Time::time;
    Invoke([] { AudioMan::Play(AudioEvent::RoamingBird_Trick); }, 0.2f);
    // No direction: the record keeps the last tunnel's.
    if (_boostRange && splineRig) {
        _boostRange->SetStartDN(splineRig->GetCurrentDN(-5));
        _boostRange->SetEndDN(splineRig->GetCurrentDN(0));
        _boostRange->SetIsTrick(true);
        _boostRange->SetFartRadius(_fartRadius);
    }
    if (birdAnim) birdAnim->DoBurstFX();
    if (trickModeParticles) trickModeParticles->Play();
    AudioMan::Play(AudioEvent::TrickCloud_Emit, FartEmitter());
}
