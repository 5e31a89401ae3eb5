// ChaserPlayer and the tunnels: the roll zone, stun immunity around tricks, missed tunnels and the
// tunnel glow; and, at the end of every movement step, calling out to and reaching chased birds.
#include "analytics/analytics_man.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "flight/flying_bird_animator.h"
#include "framework/so_values.h"
#include "haptics/haptic_man.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

using engine::Vector3;

void ChaserPlayer::UpdateTunnelState(float dt) {
    // Once entered, the roll zone holds while the player's distance stays inside the window,
    // even if the bird drifts out of the radius.
    const bool w = _boostDataSO && splineRig && _boostDataSO->IsInWindow(splineRig->GetCurrentDN(0));
    if (w) {
        if (!isBoosting() && !isGlobalSpeedTricking && InTunnelRadius()) isInRollZone = true;
    } else {
        isInRollZone = false;
    }

    // Immune during a boost or trick window and for 2 s after.
    if (isBoosting() || isGlobalSpeedTricking) {
        if (_stunImmunity) _stunImmunity->_bool = true;
        _unImmuneDelay = 2;
    } else if (_stunImmunity && _stunImmunity->_bool) {
        _unImmuneDelay -= dt;
        if (_unImmuneDelay < 0) _stunImmunity->_bool = false;
    }

    // Edges of the roll zone, for the haptics, the miss check and the onboarding.
    insideFartWindow = w;
    justEnteredRollZone = isInRollZone && !wasInRollZoneLastFrame;
    justExitedRollZone = wasInRollZoneLastFrame && !isInRollZone;
    wasInRollZoneLastFrame = isInRollZone;

    // Entering arms the miss; a boost disarms it; leaving the window armed is a miss.
    if (justEnteredRollZone) {
        HapticMan::EnterTunnel();
        missingFartWindow = true;
        if (draftingTarget) draftingTarget->Cawk();
        OnEnteredFartZone.Invoke();
    }
    if (isBoosting()) missingFartWindow = false;
    if (!insideFartWindow && missingFartWindow) {
        missingFartWindow = false;
        if (OnMissedFartZone.HasListeners()) {
            engine::Debug::Log("Missed fart zone");
            AnalyticsMan::LogMissedTunnel(engine::SceneManager::GetActiveScene().name());
            OnMissedFartZone.Invoke();
        }
    }

    // The trick glow fades in inside the roll zone and out after it.
    if (trickModeGlow) {
        engine::Material* glow = trickModeGlow->material();
        engine::Color color = glow->color();
        color.a = engine::Mathf::Lerp(color.a, isInRollZone ? 1.f : 0.f, dt * 0.5f);
        glow->SetColor(color);
        // Hidden when waking, the glow shows for as long as it is not faded out.
        const bool visible = color.a > kGlowVisibleAlpha;
        if (trickModeGlow->gameObject().activeSelf() != visible) trickModeGlow->gameObject().SetActive(visible);
    }
}

void ChaserPlayer::ReachBirds() {
    if (!_triggerFarts) return;
    // A copy: recruiting may change the list.
    const auto birds = ChasedBird::list.get();
    const Vector3 here = transform().position();
    const float a = splineRig ? splineRig->GetCurrentTF() : 0.f;
    for (const auto& ref : birds) {
        ChasedBird* bird = ref.get();
        if (!bird || !bird->gameObject().activeInHierarchy()) continue;
        if (!bird->listeningForCallOut && !bird->listeningForReachMe) continue;
        const float d = Vector3::Distance(bird->transform().position(), here);
        const float b = bird->splineRig ? bird->splineRig->GetCurrentTF() : 0.f;
        // Passing a bird along the spline reaches it, however far to the side.
        if (bird->listeningForReachMe && (a > b || d < bird->reachDistance)) {
            bird->PlayerReachedMe(this);
            _isBoostingAfterWildBird = false;
            speedBoostBurnTank = 0;
            speedBoostAddOverTime = 0;
            if (birdAnim) birdAnim->DoBarrelRoll(true, false);
            OnPickUpWildBird.Invoke(bird);
        } else if ((a > b || d < ChasedBird::callDist()) && bird->listeningForCallOut) {
            bird->PlayerCalledOut(this);
        }
    }
}
