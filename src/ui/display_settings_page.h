#pragma once
// DisplaySettingsPage: the desktop display options on the settings panel — full screen, vertical
// sync, the frame-rate cap and the render scale. Each change takes effect at once (the window
// switches, the pacing and render scale follow) and is written to the settings file, so the next
// start opens the same way. F11 and Alt+Enter switch full screen too; the page shows the window's
// real state.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class DisplaySettingsPage : public engine::Behaviour {
public:
    engine::Ref<engine::Button> fullscreenButton;
    engine::Ref<engine::Text> fullscreenValue;
    engine::Ref<engine::Button> vsyncButton;
    engine::Ref<engine::Text> vsyncValue;
    engine::Ref<engine::Button> frameCapDownButton, frameCapUpButton;
    engine::Ref<engine::Text> frameCapValue;
    engine::Ref<engine::Button> renderScaleDownButton, renderScaleUpButton;
    engine::Ref<engine::Text> renderScaleValue;

    static constexpr int kRenderScaleStep = 10;

    void ToggleFullScreen();
    void ToggleVSync();
    void StepFrameCap(int step);
    void StepRenderScale(int step);

    void Start() override;
    void Update() override;

private:
    void Refresh();
};
