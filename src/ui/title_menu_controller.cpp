/*
 * Runs the title screen: Start wires the buttons and widens the camera's view, Update narrows it
 * again, and presses load a level, ask a question or swap the menu for the settings. The handlers
 * given to the dialog and the settings panel hold a Ref to this controller and test it when
 * called, because those panels can outlive the title. Opening settings hides the menu, and the
 * panel's onClose brings it back through Show.
 */
#include "ui/title_menu_controller.h"

#include "analytics/analytics_man.h"
#include "framework/zorlan_singletons.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_controller.h"
#include "platform/camera/camera.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/motion/smooth_follow.h"
#include "platform/tween/tween.h"
#include "ui/easey_button.h"
#include "ui/host_links.h"
#include "ui/popup_confirm_dialog.h"
#include "ui/settings_menu_panel.h"

namespace {

// Every title button does nothing while a level load runs.
template <class Fn>
auto UnlessLoading(Fn fn) {
    // The check runs at each press, not when the handler is built, so handlers wired once in Start
    // also respect loads that begin later.
    return [fn] {
        if (!ZorlanLevels::IsLoading()) fn();
    };
}

}  // namespace

void TitleMenuController::Start() {
    // The title is a fresh start: a completion the map never showed is not replayed after it.
    LevelSelectController::animateToNext = false;
    menus::OnClick(startButton, this, UnlessLoading([] { ZorlanLevels::LoadNextLevel(Fade::Black); }));

    if (engine::Camera* camera = engine::Camera::main()) {
        // The resting view is read before the widening, so Update has a value to settle to: a
        // camera at 50 starts at 70 and returns to 50.
        fov = camera->fieldOfView;
        camera->fieldOfView += 20;
    }

    if (ZorlanSingletons* registry = menus::Registry(); registry && !newgameConfirmPanel)
        newgameConfirmPanel = registry->GetComponentInChildren<PopupConfirmDialog>(true);
    // Read once: the new-game handler keeps this answer by value, so a later change to the save
    // does not alter whether it asks.
    const bool newSave = SaveMan::CurrentSave().isNew;
    if (newSave) menus::SetButtonActive(continueButton, false);
    menus::OnClick(newGameButton, this, UnlessLoading([this, newSave] { OnNewGamePressed(newSave); }));

    menus::OnClick(continueButton, this, UnlessLoading([this] { OnContinuePressed(); }));
    menus::OnClick(settingsButton, this, UnlessLoading([this] { OnSettingsPressed(); }));
    menus::OnClick(creditsButton, this, UnlessLoading([this] { OnCreditsPressed(); }));
    menus::OnClick(quitButton, this, UnlessLoading([] {
        AnalyticsMan::LogButtonPress("Title/Quit");
        engine::Application::Quit();
    }));
}

void TitleMenuController::Update() {
    // Closes a share of the remaining gap each frame: at a deltaTime of 0.02 that is 1%, so a gap
    // of 20 degrees becomes 19.8. The movement slows as it nears fov.
    if (engine::Camera* camera = engine::Camera::main())
        camera->fieldOfView = engine::Mathf::Lerp(camera->fieldOfView, fov, engine::Time::deltaTime * 0.5f);

    // Testers' shortcut: every level already in the save counts as completed.
    if (EaseyButton::LowerLeftWasPressed) {
        for (ZorlanSaveData::Level& level : SaveMan::CurrentSave().levels) {
            level.completed = true;
            level.lastRating = 1;
        }
    }
}

void TitleMenuController::Show() {
    SetCameraTarget(mainMenuFocal);
    // Comes before the group check, so the object is activated even when no canvas group is set.
    gameObject().SetActive(true);
    if (!canvasGroup) return;
    canvasGroup->gameObject().SetActive(true);
    // A fade-out left running by Hide would compete with this fade-in for the same alpha.
    engine::Tween::Cancel(canvasGroup);
    engine::Tween::Alpha(canvasGroup, 1, 0.2f);
    canvasGroup->blocksRaycasts = true;
}

void TitleMenuController::Hide() {
    if (!canvasGroup) return;
    engine::Tween::Cancel(canvasGroup);
    engine::Tween::Alpha(canvasGroup, 0, 0.2f);
    // Takes effect at once rather than after the 0.2 s fade, so a disappearing menu stops catching
    // clicks.
    canvasGroup->blocksRaycasts = false;
}

void TitleMenuController::SetCameraTarget(const engine::Ref<engine::GameObject>& focal) {
    engine::SmoothFollow* follow = smoothFollow.get();
    engine::GameObject* target = focal.get();
    // Only the follow target changes here; if either reference is empty, the previous target
    // stays.
    if (follow && target) follow->target = &target->transform();
}

void TitleMenuController::OnContinuePressed() {
    AnalyticsMan::LogButtonPress("Title/Continue");
    ZorlanLevels::LoadNextLevel(Fade::Black);
}

void TitleMenuController::OnNewGamePressed(bool newSave) {
    if (newSave || !newgameConfirmPanel) {
        ZorlanLevels::LoadNextLevel(Fade::Black);
        return;
    }
    AnalyticsMan::LogButtonPress("Title/NewGame");
    PopupConfirmDialog& dialog = *newgameConfirmPanel;
    engine::Ref<TitleMenuController> self = this;
    // Answers come through the dialog's buttons, not the title's, so they need their own loading
    // check.
    dialog.onYes = UnlessLoading([self] {
        if (TitleMenuController* title = self.get()) title->OnConfirmYes();
    });
    dialog.onNo = UnlessLoading([self] {
        if (TitleMenuController* title = self.get()) title->OnConfirmNo();
    });
    dialog.Show();
}

void TitleMenuController::OnConfirmYes() {
    AnalyticsMan::LogButtonPress("Title/NewGame/Confirm");
    if (ZorlanSingletons* registry = menus::Registry(); registry && registry->saveMan) registry->saveMan->ClearSave();
    // A fresh game has nothing on the map to animate to.
    LevelSelectController::animateToNext = false;
    ZorlanLevels::LoadNextLevel(Fade::Black);
    // The dialog belongs to the host and outlives the title: left up, it would cover the map.
    if (newgameConfirmPanel) newgameConfirmPanel->Hide();
}

void TitleMenuController::OnConfirmNo() {
    AnalyticsMan::LogButtonPress("Title/NewGame/Cancel");
    if (newgameConfirmPanel) newgameConfirmPanel->Hide();
}

void TitleMenuController::OnSettingsPressed() {
    AnalyticsMan::LogButtonPress("Title/Settings");
    SetCameraTarget(settingsMenuFocal);
    Hide();
    if (SettingsMenuPanel* settings = menus::HostSettings()) {
        engine::Ref<TitleMenuController> self = this;
        // The pause menu opens this same panel, so onClose is set on each opening. Show also
        // points the camera back at the menu's focal object.
        settings->onClose = [self] {
            if (TitleMenuController* title = self.get()) title->Show();
        };
        settings->Show();
    }
}

void TitleMenuController::OnCreditsPressed() {
    AnalyticsMan::LogButtonPress("Title/Credits");
    ZorlanLevels::LoadWithFade(ZorlanLevels::Credits(), Fade::Black);
}
