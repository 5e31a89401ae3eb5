/*
 * Stops and resumes the game and runs the buttons of the pause panel. The pause button, the pause
 * key, a lost controller and the application's pause and focus events all end in Pause, which
 * freezes time through TimeMan::pauseTimescale and opens the panel. Closing goes through UnPause,
 * and in a running chase a countdown then holds time still a little longer. `isPaused` is the
 * state the rest follows: Update fades the sound by it and shows or hides the pause button. Fades
 * and the countdown use unscaled time, since game time stands still.
 */
#include "ui/pause_menu.h"

#include <cmath>
#include <string>

#include "analytics/analytics_man.h"
#include "chase/chase_sequence.h"
#include "audio/audio_man.h"
#include "framework/simple_lerper.h"
#include "framework/time_man.h"
#include "input/controls.h"
#include "levels/scene_loaders.h"
#include "levels/zorlan_levels.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/input.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_navigation.h"
#include "ui/accessibility.h"
#include "ui/black_panel.h"
#include "ui/block_pause_menu.h"
#include "ui/host_links.h"
#include "ui/settings_menu_panel.h"

using engine::AudioListener;
using engine::Vector3;

namespace {

// Null for an empty button or one without a lerper. SetLerperScale accepts null, so callers can
// chain the two without a test.
SimpleLerper* LerperOf(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.get();
    return b ? b->GetComponent<SimpleLerper>() : nullptr;
}

void SetLerperScale(SimpleLerper* lerper, float scale) {
    if (lerper) lerper->localScaleTarget = Vector3{scale, scale, scale};
}

void ShowBlackPanel() {
    if (BlackPanel* panel = menus::HostBlackPanel()) panel->Show();
}

void HideBlackPanel() {
    if (BlackPanel* panel = menus::HostBlackPanel()) panel->Hide();
}

}  // namespace

void PauseMenu::Start() {
    menus::OnClick(pauseButton, this, [this] { OnPausePressed(); });
    menus::OnClick(closePauseButton, this, [this] { OnClosePressed(); });
    menus::OnClick(menuButton, this, [this] { OnMainMenuPressed(); });
    menus::OnClick(levelSelectButton, this, [this] { OnLevelSelectPressed(); });
    menus::OnClick(settingsButton, this, [this] { OnSettingsPressed(); });
    menus::OnClick(restartLevelButton, this, [this] { OnRestartPressed(); });
    menus::OnClick(skipCutsceneButton, this, [this] { OnSkipCutscenePressed(); });
    // Sets the closed state, including blocked clicks and the close button. The alpha is then put
    // to 0 directly, so the panel does not show while the fade-out runs.
    FadeOutPanel();
    if (cGroup) cGroup->alpha = 0;
    SetLerperScale(panelScaleLerper.get(), kHiddenPanelScale);
}

void PauseMenu::Update() {
    // The sound fades out over 0.5 s on pause and back in on resume.
    AudioListener::volume = engine::Mathf::MoveTowards(AudioListener::volume, isPaused ? 0.f : 1.f,
                                                       engine::Time::unscaledDeltaTime * 2);
    // The listener stops only once the fade has reached silence, as it must run for the fade to be
    // heard. This sets the flag every frame, so what Pause and UnPause put there lasts until the
    // next Update.
    AudioListener::pause = AudioListener::volume.get() <= 0;

    // Checked every third frame, so the button may follow a change up to two frames late.
    if (engine::Time::frameCount % 3 == 0 && pauseButton) pauseButton->gameObject().SetActive(PauseAllowed());

    // The pause key presses the pause button while the game runs and the close button while it is
    // paused, unless the back key (often the same key) has just closed a dialog, or a controls
    // screen is listening for a key to bind.
    const engine::UiNavigation* nav = engine::UiNavigation::Find();
    const bool keyTaken = nav && (nav->cancelHandled() || nav->suspended);
    if (Controls::Pressed(ControlAction::Pause) && !keyTaken) {
        const engine::Ref<engine::Button>& button = isPaused ? closePauseButton : pauseButton;
        // Clicking the button sends the key through the same handler as the pointer, with its
        // logging and its CanPause test.
        if (button) button->Click();
    }

    // The controller in use went away mid-chase: stop the chase and say why.
    if (engine::Input::State().activePadLostThisFrame() && InChase()) {
        // Calls Pause directly, without the tests a button press has to pass. During a resume
        // countdown `isPaused` is already false, so this stops the game again; if the menu is
        // open, only the notice is added.
        if (!isPaused) Pause();
        if (noticeText) noticeText->text = "Controller disconnected.\nReconnect it, or play on with the keyboard or mouse.";
    }
    CountDown();
}

bool PauseMenu::InChase() {
    ChaseSequence* chase = ChaseSequence::main.get().get();
    return chase && chase->gameObject().activeInHierarchy() && !chase->winned && !chase->failed;
}

void PauseMenu::CountDown() {
    // Zero means no countdown is running, so time is left alone on ordinary frames.
    if (resumeCountdown <= 0) return;
    resumeCountdown -= engine::Time::unscaledDeltaTime;
    if (resumeCountdown <= 0) {
        resumeCountdown = 0;
        TimeMan::pauseTimescale = 1.f;
    }
    // Rounds up so each number stands for the second it counts: 2.4 left shows 3, 0.3 left shows
    // 1, and the text empties at 0.
    if (countdownText) countdownText->text = resumeCountdown > 0 ? std::to_string(static_cast<int>(std::ceil(resumeCountdown))) : "";
}

// Leaves the time scale alone; Pause and UnPause each set their own after calling this.
void PauseMenu::StopCountdown() {
    resumeCountdown = 0;
    if (countdownText) countdownText->text = "";
}

// True during the resume countdown, because `isPaused` is false by then, so losing focus at that
// moment pauses the game again.
bool PauseMenu::PauseAllowed() const { return !BlockPauseMenu::AnyVisible() && !isPaused; }

void PauseMenu::OnApplicationPause(bool paused) {
    if (paused && PauseAllowed()) Pause();
}

// Unlike the application's pause event, this one depends on the player's setting. Neither event
// resumes the game when the player comes back.
void PauseMenu::OnApplicationFocus(bool focused) {
    if (!focused && Accessibility::settings->pauseOnFocusLoss && PauseAllowed()) Pause();
}

void PauseMenu::Pause() {
    // A countdown left running would set the time scale back to 1 behind the open menu.
    StopCountdown();
    if (pauseButton) {
        pauseButton->interactable = false;
        // Jumps to one and a half times its size and then heads for 0, so the press is seen before
        // the button goes. UnPause does the reverse, from 0 to 1.
        pauseButton->transform().localScale = Vector3{1.5f, 1.5f, 1.5f};
        SetLerperScale(LerperOf(pauseButton), 0);
    }
    isPaused = true;
    TimeMan::pauseTimescale = 0.f;
    AudioListener::pause = true;
    FadeInPanel();
    ShowLevelButtons();
    ShowBlackPanel();
}

void PauseMenu::UnPause() {
    if (pauseButton) {
        pauseButton->interactable = true;
        pauseButton->transform().localScale = Vector3{0, 0, 0};
        SetLerperScale(LerperOf(pauseButton), 1);
    }
    AnimateCloseButtonOut();
    StopCountdown();
    if (noticeText) noticeText->text = "";
    isPaused = false;
    TimeMan::pauseTimescale = 1.f;
    FadeOutPanel();
    HideBlackPanel();
    AudioListener::pause = false;
}

void PauseMenu::FadeInPanel() {
    SetLerperScale(panelScaleLerper.get(), 1);
    if (cGroup) {
        // Ends a fade still under way, so that opening and closing quickly does not leave two
        // tweens pulling the alpha in opposite directions.
        engine::Tween::Cancel(cGroup);
        engine::Tween::Alpha(cGroup, 1, 0.2f).SetUnscaled();
        cGroup->blocksRaycasts = true;
    }
    ShowBlackPanel();
    AnimateCloseButtonIn();
}

// Only hides the panel and leaves `isPaused` and the time scale as they are. OnSettingsPressed
// relies on this to keep the game stopped behind the settings.
void PauseMenu::FadeOutPanel() {
    if (cGroup) {
        engine::Tween::Cancel(cGroup);
        engine::Tween::Alpha(cGroup, 0, 0.2f).SetUnscaled();
        cGroup->blocksRaycasts = false;
    }
    HideBlackPanel();
    AnimateCloseButtonOut();
    SetLerperScale(panelScaleLerper.get(), kHiddenPanelScale);
}

void PauseMenu::AnimateCloseButtonIn() {
    if (!closePauseButton) return;
    closePauseButton->transform().localScale = Vector3{0, 0, 0};
    closePauseButton->interactable = true;
    SetLerperScale(LerperOf(closePauseButton), 1);
}

void PauseMenu::AnimateCloseButtonOut() {
    if (!closePauseButton) return;
    closePauseButton->interactable = false;
    SetLerperScale(LerperOf(closePauseButton), 0);
}

void PauseMenu::ShowLevelButtons() {
    const ZorlanLevel* current = ZorlanLevels::GetCurrent();
    // Without a current level the buttons stay as they were.
    if (!current) return;
    // Both load buttons follow the level's flag both ways, so a level that hid them does not
    // leave them hidden for the rest of the run.
    const bool blockLoads = current->cutsceneBlockPauseMenuLevelLoad;
    menus::SetButtonActive(levelSelectButton, current != ZorlanLevels::LevelSelect() && !blockLoads);
    // Follows its own flag, so a level that blocks the load buttons can still offer the skip.
    menus::SetButtonActive(skipCutsceneButton, current->skippableCutscene);
    menus::SetButtonActive(menuButton, !blockLoads);
}

void PauseMenu::OnPausePressed() {
    if (isPaused) return;
    // Logged before the CanPause test, so a press that is then refused is counted too.
    AnalyticsMan::LogButtonPress("Pause");
    if (menus::CanPause()) Pause();
}

void PauseMenu::OnClosePressed() {
    if (!isPaused) return;
    AnalyticsMan::LogButtonPress("UnPause");
    if (!menus::CanPause()) return;
    const bool chase = InChase();
    UnPause();
    if (chase) {
        // The chase stays still for a 3-2-1, so the player has their hands back on the controls.
        resumeCountdown = kResumeCountdown;
        // Must come after UnPause, which has just cleared the countdown and set the time scale to
        // 1. The panel is already closing and the sound coming back while the chase waits.
        TimeMan::pauseTimescale = 0.f;
        // Shows the first number at once instead of on the next Update.
        CountDown();
    }
}

void PauseMenu::OnLevelSelectPressed() {
    // Keeps a second press from starting another load while one is running; the main menu and skip
    // handlers do the same.
    if (ZorlanLevels::IsLoading()) return;
    AnalyticsMan::LogButtonPress("Pause/LevelSelect");
    ZorlanLevels::LoadWithFade(ZorlanLevels::LevelSelect(), Fade::Black);
    AudioMan::PlayMusic(&MusicTrack::None);
}

void PauseMenu::OnMainMenuPressed() {
    if (ZorlanLevels::IsLoading()) return;
    AnalyticsMan::LogButtonPress("Pause/MainMenu");
    ZorlanLevels::LoadWithFade(ZorlanLevels::Title(), Fade::Black);
}

void PauseMenu::OnSettingsPressed() {
    AnalyticsMan::LogButtonPress("Pause/Settings");
    FadeOutPanel();
    if (SettingsMenuPanel* settings = menus::HostSettings()) {
        // Holds a Ref and tests it when called, because the settings panel belongs to the
        // persistent host and may close after this menu is gone. It is set before Show so the
        // panel has its way back from the start.
        settings->onClose = [self = engine::Ref<PauseMenu>(this)] {
            if (PauseMenu* menu = self.get()) menu->FadeInPanel();
        };
        settings->Show();
    }
}

void PauseMenu::OnRestartPressed() {
    // Loads the active scene again by name, directly and without the black fade the other buttons
    // ask for.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void PauseMenu::OnSkipCutscenePressed() {
    if (ZorlanLevels::IsLoading()) return;
    AnalyticsMan::LogButtonPress("Pause/SkipCutscene");
    // Only the pre-loading cutscene counts its timer down; the plain one would ignore it, so the
    // skip loads the next level itself there.
    auto* delay = engine::FindObjectOfType<LoadNextLevelDelay>();
    if (delay && delay->async) {
        delay->timer = 0;  // it loads on its next check
    } else {
        ZorlanLevels::LoadNextLevel(Fade::Black);
    }
}
