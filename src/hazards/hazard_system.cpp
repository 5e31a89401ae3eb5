/*
 * Runs one hazard frame by frame: an optional wait for the preceder, then movement, the trick
 * trigger and the hit test, in that order. Update is the gate for all of it, and the flags
 * didPreced, _farted and _hazzardTriggred decide how far a frame gets. Stun time and immunity live
 * in shared value objects, while the spline stretch claimed in Start is withdrawn when the object
 * is disabled.
 */
#include "hazards/hazard_system.h"

#include <fmt/format.h>

#include "analytics/analytics_man.h"
#include "chase/chase_sequence.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chased_bird.h"
#include "framework/so_values.h"
#include "haptics/haptic_man.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/spline/spline.h"

using engine::Vector3;

void HazardSystem::OnEnable() {
    _hazzardTriggred = false;
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    _playerTransform = player ? &player->transform() : nullptr;
    // The timer restarts at 0 below, so the zone goes back to the origin to match.
    if (_shouldMove && _dangerZoneTransform && _originTransform)
        _dangerZoneTransform->SetPosition(_originTransform->position());
    _pongState = false;
    _timmer = 0;
}

void HazardSystem::Start() { RegisterHazzardToTunnels(); }

void HazardSystem::OnDisable() {
    if (_tunnelZoneData) _tunnelZoneData->RemoveHazardFromZones(this);
}

void HazardSystem::Update() {
    if (_usesPreceder && !didPreced) {
        if (_playerTransform && _precederTransform &&
            Vector3::Distance(_playerTransform->position(), _precederTransform->position()) < _starterRange)
            EnableHazzard();
        // Waiting for the preceder: no movement, no fart trigger, no hit this frame.
        return;
    }
    if (_shouldMove) DangerZoneMovement();
    // A spent hazard goes on moving but no longer looks for birds or the player.
    if (_hazzardTriggred) return;
    // Must come before the immunity test: it can clear _stunImmunity, and the player is then open
    // to a hit in this same frame.
    BirdFartChecker();
    if (_stunImmunity && _stunImmunity->_bool) return;
    if (PlayerInsideDangerZone()) TriggerHazzard();
}

bool HazardSystem::PlayerInsideDangerZone() const {
    if (!_playerTransform || !_dangerZoneTransform) return false;
    const Vector3 player = _playerTransform->position();
    Vector3 zone = _dangerZoneTransform->position();
    // Only the local copy changes. With the player 10 above the zone and 3 to the side, a size of
    // 5 hits here, but would not with the height counted, at a distance of about 10.4.
    if (_ignoreY) zone.y = player.y;
    // Strictly inside: the rim itself does not hit.
    return Vector3::Distance(player, zone) < _dangerZoneSize;
}

void HazardSystem::RegisterHazzardToTunnels() {
    if (!_isActiveGesture) return;
    if (!_levelSpline) {
        engine::GameObject* tagged = engine::GameObject::FindWithTag("elevationspline");
        _levelSpline = tagged ? tagged->GetComponent<engine::Spline>() : nullptr;
        if (!_levelSpline) {
            engine::Debug::LogWarning("No Spline detected in Hazard system");
            return;
        }
    }
    if (!_dangerZoneTransform || !_tunnelZoneData) return;
    // The spline is set by now, so GetRawTF cannot call back into this method and the two do not
    // recurse endlessly.
    const float tf = GetRawTF(_dangerZoneTransform->position());
    // The TF is turned into a distance so that the zone's size can be added to it. At 200 along a
    // spline of length 1000, a size of 10 claims 0.19 to 0.21; at 5 along, it claims -0.005 to
    // 0.015.
    const float a = _levelSpline->TFToDistance(tf, engine::SplineClamp::Clamp);
    const float length = _levelSpline->TFToDistance(1, engine::SplineClamp::Clamp);
    if (length <= 0) return;
    // Not clamped to 0..1: a hazard near an end claims past it.
    _tunnelZoneData->AddDangerZone(this, (a - _dangerZoneSize) / length, (a + _dangerZoneSize) / length);
}

float HazardSystem::GetRawTF(const Vector3& incWorldPos) {
    if (!_levelSpline) {
        RegisterHazzardToTunnels();
        return 0;
    }
    return _levelSpline->GetNearestPointTF(_levelSpline->ToLocalPosition(incWorldPos));
}

void HazardSystem::EnableHazzard() {
    // The event and the arming come before the camera checks, so both happen even without a camera
    // target. Listeners run while didPreced is still false.
    _onPrecederTriggred.Invoke();
    didPreced = true;
    if (!_precederCamTarget) return;
    engine::Debug::Log("Trying to trigger camera");
    ChaseSequence* chase = ChaseSequence::main.get().get();
    if (ChaseSequenceCam* cam = chase ? chase->cam.get() : nullptr)
        cam->SetTimedLookAt_Hazard(&_precederCamTarget->gameObject(), _precederCamDurration);
}

void HazardSystem::DangerZoneMovement() {
    if (!_dangerZoneTransform || !_originTransform || !_destinationTransform) return;
    _timmer += engine::Time::deltaTime;
    // A zero travel time arrives at once.
    const float t = _travelDurration > 0 ? engine::Mathf::Clamp01(_timmer / _travelDurration) : 1.f;
    // The ends are read every frame: they may move too.
    const Vector3 origin = _originTransform->position();
    const Vector3 destination = _destinationTransform->position();
    // On the way back t still runs from 0 to 1 with the ends swapped: at t 0.25 the zone is a
    // quarter of the way from destination to origin.
    if (_pingPong && _pongState) {
        _dangerZoneTransform->SetPosition(Vector3::Lerp(destination, origin, t));
    } else {
        _dangerZoneTransform->SetPosition(Vector3::Lerp(origin, destination, t));
    }
    // Without ping-pong the zone rests at the destination while the timer runs on.
    if (t == 1 && _pingPong) {
        // Time past the end is dropped, so the next leg starts its timing from 0. With a zero
        // travel time t is 1 every frame, and the zone jumps to the other end each frame.
        _timmer = 0;
        _pongState = !_pongState;
    }
}

void HazardSystem::BirdFartChecker() {
    if (!_isActiveGesture || _farted || !_fartTriggerTransform) return;
    ChaseSequence* chase = ChaseSequence::main.get().get();
    if (!chase) return;
    const Vector3 trigger = _fartTriggerTransform->position();
    for (const engine::Ref<ChasedBird>& entry : chase->chasedBirds) {
        ChasedBird* bird = entry.get();
        if (!bird) continue;
        // The first bird in list order that is strictly within range is taken, not the nearest.
        if (Vector3::Distance(bird->transform().position(), trigger) >= _dangerZoneSize) continue;
        _farted = true;
        // A player still immune from an earlier boost has to trick through this one.
        if (_stunImmunity) _stunImmunity->_bool = false;
        bird->DelayedTrickFart();
        return;
    }
}

void HazardSystem::TriggerHazzard() {
    AnalyticsMan::LogHazardFailed(fmt::format("{} {}", engine::SceneManager::GetActiveScene().name(), gameObject().name));
    // Update stops at this flag, so the hit lands once until OnEnable clears it.
    _hazzardTriggred = true;
    // Added, not assigned: 1 s still pending plus a 2 s stun makes 3 s.
    if (_stunDurrationSOF) _stunDurrationSOF->_float += _stunDurration;
    HapticMan::EnterHazard();
}
