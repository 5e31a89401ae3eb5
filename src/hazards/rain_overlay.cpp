/*
 * Fades the rain's alpha on each storm push and switches the object on and off around it.
 */
#include "hazards/rain_overlay.h"

#include "hazards/storm_controller.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

void RainOverlay::Awake() { render = gameObject().GetComponent<engine::Renderer>(); }

void RainOverlay::Start() {
    if (StormController* storm = StormController::main.get().get())
        storm->OnStormChanged.Subscribe(this, [this](float stormValue) { StormChanged(stormValue); });
}

void RainOverlay::StormChanged(float stormValue) {
    // LateUpdate may have switched the object off, so it is turned on before the new fade starts.
    gameObject().SetActive(true);
    // Without this, an unfinished fade would compete with the new one for the same alpha.
    fade_.Cancel();
    // With limits 0 and 0.5, an amount of 0.6 fades to 0.3.
    fade_ = engine::Tween::Alpha(render, engine::Mathf::Lerp(minAlpha, maxAlpha, stormValue), kFadeTime);
}

void RainOverlay::LateUpdate() {
    if (render && render->material()->color().a <= kOffAlpha) gameObject().SetActive(false);
    transform().SetRotation(engine::Quaternion::identity);
}
