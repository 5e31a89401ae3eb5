/*
 * Ties three sliders to the save, the mixer and the haptics. Start() puts the saved values into
 * the sliders silently, then calls the change handlers itself so that the rest follows. Later
 * slider moves go through the same handlers, which update the save in memory and apply the value
 * at once. OnBackPressed() ends the visit by storing the save, hiding the panel and telling the
 * opener.
 */
#include "ui/settings_menu_panel.h"

#include <cmath>

#include "audio/audio_man.h"
#include "framework/simple_lerper.h"
#include "framework/zorlan_singletons.h"
#include "haptics/haptic_man.h"
#include "levels/save_man.h"
#include "platform/tween/tween.h"
#include "ui/black_panel.h"
#include "ui/host_links.h"

namespace {

AudioMan* HostAudioMan() {
    ZorlanSingletons* registry = menus::Registry();
    return registry ? registry->audioMan.get() : nullptr;
}

SaveMan* HostSaveMan() {
    ZorlanSingletons* registry = menus::Registry();
    return registry ? registry->saveMan.get() : nullptr;
}

void SetLerperScale(const engine::Ref<SimpleLerper>& lerper, float scale) {
    if (SimpleLerper* l = lerper.get()) l->localScaleTarget = engine::Vector3{scale, scale, scale};
}

void OnValueChanged(const engine::Ref<engine::Slider>& slider, const engine::Object* owner, std::function<void(float)> fn) {
    if (engine::Slider* s = slider.get()) s->onValueChanged.Subscribe(owner, std::move(fn));
}

void SetSilently(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.get()) s->SetValueWithoutNotify(value);
}

}  // namespace

// 0.5 gives about -4.9 dB and 0.2 about -11.3 dB. The cutoff also keeps zero and negative values
// away from the logarithm.
float SettingsMenuPanel::VolumeToDecibels(float val) { return val <= 0.1f ? -80.f : 7.f * std::log(val); }

void SettingsMenuPanel::Start() {
    if (canvasGroup) canvasGroup->alpha = 0;
    menus::OnClick(backButton, this, [this] { OnBackPressed(); });
    OnValueChanged(musicSlider, this, [this](float v) { OnMusicSliderChanged(v); });
    OnValueChanged(sfxSlider, this, [this](float v) { OnSfxSliderChanged(v); });
    OnValueChanged(hapticSlider, this, [this](float v) { OnHapticSliderChanged(v); });

    // The mixer and the haptics follow the save from the start.
    const ZorlanSaveData& save = SaveMan::CurrentSave();
    // Copied out because save refers to the same object the handlers below write to.
    const float sfx = save.sfxVolume, music = save.musicVolume, haptics = save.haptics;
    // Set without notifying, so each handler runs once, from the calls below, and runs even when
    // its slider is missing.
    SetSilently(sfxSlider, sfx);
    SetSilently(musicSlider, music);
    SetSilently(hapticSlider, haptics);
    OnMusicSliderChanged(music);
    OnSfxSliderChanged(sfx);
    OnHapticSliderChanged(haptics);

    menus::SetButtonActive(veltraButton, false);
    menus::SetButtonActive(storeButton, false);
    Hide();
}

void SettingsMenuPanel::OnMusicSliderChanged(float val) {
    // The save keeps the raw slider value, even with no AudioMan to apply it; only the mixer gets
    // decibels.
    SaveMan::CurrentSave().musicVolume = val;
    if (AudioMan* audio = HostAudioMan()) audio->SetMusicVolume(VolumeToDecibels(val));
}

void SettingsMenuPanel::OnSfxSliderChanged(float val) {
    SaveMan::CurrentSave().sfxVolume = val;
    if (AudioMan* audio = HostAudioMan()) audio->SetSFXVolume(VolumeToDecibels(val));
}

void SettingsMenuPanel::OnHapticSliderChanged(float val) {
    SaveMan::CurrentSave().haptics = std::round(val);
    HapticMan::hapticsEnabled = val > 0;
    HapticMan::ButtonPress();  // a tick, felt when haptics are now on
}

void SettingsMenuPanel::Show() {
    HapticMan::Clear();
    gameObject().SetActive(true);
    if (canvasGroup) {
        canvasGroup->gameObject().SetActive(true);
        // A fade-out from a recent Hide() may still be running and would work against this one.
        engine::Tween::Cancel(canvasGroup);
        // Unscaled: the panel also opens over the pause menu, while game time stands still.
        engine::Tween::Alpha(canvasGroup, 1, 0.2f).SetUnscaled();
        canvasGroup->blocksRaycasts = true;
    }
    showing = true;
    if (BlackPanel* panel = menus::HostBlackPanel()) panel->Show();
    if (backButton) {
        backButton->transform().localScale = engine::Vector3{0, 0, 0};
        // Unscaled as well, or the button would stay at zero scale when opened from the pause
        // menu.
        engine::Tween::Scale(&backButton->transform(), engine::Vector3{1, 1, 1}, 1).SetUnscaled().SetEase(engine::Ease::OutExpo);
    }
    SetLerperScale(panelScaleLerper, 1);
}

void SettingsMenuPanel::Hide() {
    if (canvasGroup) {
        engine::Tween::Cancel(canvasGroup);
        engine::Tween::Alpha(canvasGroup, 0, 0.2f).SetUnscaled();
        // Input stops at once, but the object stays active so that the fade can play out.
        canvasGroup->blocksRaycasts = false;
    }
    showing = false;
    if (BlackPanel* panel = menus::HostBlackPanel()) panel->Hide();
    SetLerperScale(panelScaleLerper, kHiddenPanelScale);
}

void SettingsMenuPanel::OnBackPressed() {
    if (SaveMan* saveMan = HostSaveMan()) saveMan->SaveToDisk();
    // Hide() has to precede onClose: it hides the shared black panel, which the pause menu's
    // callback shows again.
    Hide();
    // onClose stays set after the call, so each opener has to assign its own before Show().
    if (onClose) onClose();
}
