#pragma once
// FartZoneUI: the full-screen vignette shown while a swipe or trick wait runs. It fades in quickly
// and, when hidden, fades out while it grows.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"

class FartZoneUI : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> vignetteGroup;
    bool showing = false;

    // Each does nothing when the vignette is already in that state.
    void Show();
    void Hide();
    void SetFartZoneActive(bool isActive) { isActive ? Show() : Hide(); }

    void Awake() override;
};
