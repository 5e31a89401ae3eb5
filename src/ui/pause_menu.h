#pragma once
// PauseMenu: the pause button, the pause panel with its close, level-select, main-menu, settings,
// restart and skip-cutscene buttons, and the listener fade while paused. A service of the host.
//
// The pause key (Esc, P, Start) presses the pause button while the game runs and the close button
// while it is paused; resuming a chase counts 3-2-1 before it moves again. When the controller in
// use is unplugged mid-chase, the game pauses and the panel says so.
// Sending the application to the background, or losing window focus, pauses when pausing is
// allowed (no visible BlockPauseMenu and not paused yet); nothing unpauses on return.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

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
    // Why the game paused itself (a controller went away); empty otherwise. May be empty.
    engine::Ref<engine::Text> noticeText;
    // The 3-2-1 shown after resuming a chase. May be empty.
    engine::Ref<engine::Text> countdownText;
    bool isPaused = false;
    // Seconds of unscaled time before a resumed chase moves again (0: not counting down).
    float resumeCountdown = 0;
    static constexpr float kResumeCountdown = 3;

    // The panel's resting scale while hidden.
    static constexpr float kHiddenPanelScale = 0.96f;

    void Pause();
    void UnPause();
    void FadeInPanel();
    void FadeOutPanel();
    // Pausing is allowed: no visible BlockPauseMenu and not paused already.
    bool PauseAllowed() const;
    // A chase is being played (not won or lost yet).
    static bool InChase();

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
    void CountDown();
    void StopCountdown();
};
