#pragma once
// PauseMenu: the pause button, the pause panel with its close, level-select, main-menu, settings,
// restart and skip-cutscene buttons, and the listener fade while paused. A service of the host.
//
// The pause key (Esc, P, Start) presses the pause button while the game runs and the close button
// while it is paused.
// Sending the application to the background, or losing window focus, pauses when pausing is
// allowed (no visible BlockPauseMenu and not paused yet); nothing unpauses on return.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

class SimpleLerper;

class PauseMenu : public engine::Behaviour {
public:
    // Each of these two buttons carries a SimpleLerper on its object that pops it in and out.
    engine::Ref<engine::Button> closePauseButton;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<SimpleLerper> panelScaleLerper;
    engine::Ref<engine::Button> skipCutsceneButton;
    engine::Ref<engine::Button> levelSelectButton;
    engine::Ref<engine::Button> menuButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> restartLevelButton;
    engine::Ref<engine::CanvasGroup> cGroup;
    bool isPaused = false;

    // The panel's resting scale while hidden.
    static constexpr float kHiddenPanelScale = 0.96f;

    void Pause();
    void UnPause();
    void FadeInPanel();
    void FadeOutPanel();
    // Pausing is allowed: no visible BlockPauseMenu and not paused already.
    bool PauseAllowed() const;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void OnPausePressed();
    void OnClosePressed();
    void OnLevelSelectPressed();
    void OnMainMenuPressed();
    void OnSettingsPressed();
    void OnRestartPressed();
    void OnSkipCutscenePressed();
    void AnimateCloseButtonIn();
    void AnimateCloseButtonOut();
    void ShowLevelButtons();
};
