/*
 * Turns the shared tunnel record and the fade requests into shader properties on one material.
 * FadeInSmall and FadeOutSmall set a target and raise a flag; LateUpdate then advances the fade
 * each frame until it lands. The window's ends are copied over only when the record is dirty, and
 * LateUpdate lowers that flag afterwards. Without a material the writes are skipped, but the fade
 * state still advances.
 */
#include "hazards/small_tunnel_controller.h"

#include "hazards/so_tunnel_zones.h"
#include "hazards/tunnel_fade.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace {
int FadeId() {
    // The id is looked up on the first call and kept in the static.
    static const int id = engine::Shader::PropertyToID("_Fade");
    return id;
}
int StartId() {
    static const int id = engine::Shader::PropertyToID("_Start");
    return id;
}
int EndId() {
    static const int id = engine::Shader::PropertyToID("_End");
    return id;
}
int IsDirectionalId() {
    static const int id = engine::Shader::PropertyToID("_IsDirectional");
    return id;
}
int ReverseDirectionId() {
    static const int id = engine::Shader::PropertyToID("_ReverseDirection");
    return id;
}
}  // namespace

void SmallTunnelController::Awake() { _instance = this; }

void SmallTunnelController::Start() {
    SetStart(0);
    TurnEverythingOff();
}

void SmallTunnelController::OnDisable() { TurnEverythingOff(); }

void SmallTunnelController::SetStart(float _dn) {
    // The shader gets the distance flipped: a start of 0.2 is written as 0.8.
    if (_tunnelMat_Small) _tunnelMat_Small->SetFloat(StartId(), 1 - _dn);
}

void SmallTunnelController::SetEnd(float _dn) {
    if (_tunnelMat_Small) _tunnelMat_Small->SetFloat(EndId(), 1 - _dn);
}

void SmallTunnelController::FadeInSmall() {
    const SwipeDir dir = _boostRange ? _boostRange->_dir : SwipeDir::Omni;
    if (_tunnelMat_Small) {
        _tunnelMat_Small->SetInt(IsDirectionalId(), dir != SwipeDir::Omni ? 1 : 0);
        // Right and Omni both write 1; for Omni the direction flag above is already 0.
        _tunnelMat_Small->SetInt(ReverseDirectionId(), dir != SwipeDir::Left ? 1 : 0);
    }
    _transition_Small = true;
    _alphaTarget_Small = 1;
}

void SmallTunnelController::FadeOutSmall() {
    _transition_Small = true;
    _alphaTarget_Small = 0;
}

void SmallTunnelController::HandleFading_Small() {
    const tunnel_fade::Step step = tunnel_fade::Advance(_alphaTracker_Small, _alphaTarget_Small, engine::Time::deltaTime);
    _alphaTracker_Small = step.fade;
    if (_tunnelMat_Small) _tunnelMat_Small->SetFloat(FadeId(), step.fade);
    if (step.done) _transition_Small = false;
}

void SmallTunnelController::LateUpdate() {
    if (_transition_Small) HandleFading_Small();
    if (_boostRange && _boostRange->_isDirty) {
        SetStart(_boostRange->_startDN);
        SetEnd(_boostRange->_endDN);
        _boostRange->_isDirty = false;
    }
}

void SmallTunnelController::TurnEverythingOff() {
    _transition_Small = false;
    SetStart(0);
    SetEnd(0);
    // Dropping the flag keeps the next LateUpdate from writing the record's window back over the
    // empty one.
    if (_boostRange) _boostRange->_isDirty = false;
    // The tracker follows the material, so a later fade starts from what is shown.
    _alphaTracker_Small = 0;
    if (_tunnelMat_Small) {
        _tunnelMat_Small->SetFloat(FadeId(), 0);
        _tunnelMat_Small->SetInt(IsDirectionalId(), 0);
    }
}
