/*
 * Drives the "_Fade" value of one material toward 0 or 1. The two fade calls only set a target and
 * raise a flag; LateUpdate then advances the fade each frame until a step reports that it is done.
 */
#include "hazards/large_tunnel_fx_controller.h"

#include "hazards/tunnel_fade.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace {
int FadeId() {
    static const int id = engine::Shader::PropertyToID("_Fade");
    return id;
}
}  // namespace

void LargeTunnelFXController::Awake() { _instance = this; }

void LargeTunnelFXController::Start() { TurnEverythingOff(); }

void LargeTunnelFXController::OnDisable() { TurnEverythingOff(); }

void LargeTunnelFXController::FadeInLarge() {
    _alphaTarget_Large = 1;
    _transition_Large = true;
}

void LargeTunnelFXController::FadeOutLarge() {
    // A fade-in still under way turns round from its current value, as the tracker is left alone.
    _alphaTarget_Large = 0;
    _transition_Large = true;
}

void LargeTunnelFXController::HandleFading_Large() {
    const tunnel_fade::Step step = tunnel_fade::Advance(_alphaTracker_Large, _alphaTarget_Large, engine::Time::deltaTime);
    _alphaTracker_Large = step.fade;
    if (_tunnelMat_Large) _tunnelMat_Large->SetFloat(FadeId(), step.fade);
    if (step.done) _transition_Large = false;
}

void LargeTunnelFXController::LateUpdate() {
    if (_transition_Large) HandleFading_Large();
}

void LargeTunnelFXController::TurnEverythingOff() {
    _transition_Large = false;
    // The tracker follows the material, so a later fade starts from what is shown.
    _alphaTracker_Large = 0;
    // The value is kept on the material, not only in the tracker, so it has to be written here
    // too.
    if (_tunnelMat_Large) _tunnelMat_Large->SetFloat(FadeId(), 0);
}
