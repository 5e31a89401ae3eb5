#pragma once
// SettingsMenuPanel: the music, sound-effects and haptics settings. A service of the host, opened
// over the title menu or the pause menu; whoever opens it sets onClose.
//
// The sliders run 0..1. They change the save in memory; the back button writes it to disk.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"

class SimpleLerper;

class SettingsMenuPanel : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool showing = false;
    engine::Ref<SimpleLerper> panelScaleLerper;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Slider> sfxSlider;
    engine::Ref<engine::Slider> musicSlider;
    // Used as an on/off switch: 0 or 1.
    engine::Ref<engine::Slider> hapticSlider;
    // Both hidden when the panel starts.
    engine::Ref<engine::Button> veltraButton;
    engine::Ref<engine::Button> storeButton;
    // Run after the back button has saved and hidden the panel.
    std::function<void()> onClose;

    static constexpr float kHiddenPanelScale = 0.96f;

    // The mixer level for a slider value: silence (-80 dB) at 0.1 and below, else 7 ln(val) dB,
    // which is 0 dB at full.
    static float VolumeToDecibels(float val);

    void Show();
    void Hide();

    void OnMusicSliderChanged(float val);
    void OnSfxSliderChanged(float val);
    void OnHapticSliderChanged(float val);
    void OnBackPressed();

    void Start() override;
};
