#pragma once
// TitleMenuController: the title screen — continue, new game (with an erase confirmation when a
// save exists), settings and credits. The camera glides between the menu's and the settings'
// focal objects, and its view settles from 20 degrees wider when the scene starts.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace engine {
class Animator;
class SmoothFollow;
}  // namespace engine
class PopupConfirmDialog;

class TitleMenuController : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> bird;  // optional
    // The erase confirmation; the host's dialog when not set.
    engine::Ref<PopupConfirmDialog> newgameConfirmPanel;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> newGameButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> creditsButton;
    // Ends the program (the desktop title has one; a phone leaves the app its own way). May be empty.
    engine::Ref<engine::Button> quitButton;
    engine::Ref<engine::SmoothFollow> smoothFollow;
    engine::Ref<engine::GameObject> mainMenuFocal;
    engine::Ref<engine::GameObject> settingsMenuFocal;
    // The camera's resting field of view, taken from the camera when the scene starts.
    float fov = 50;

    void Show();
    void Hide();

    void Start() override;
    void Update() override;

private:
    void OnContinuePressed();
    void OnNewGamePressed(bool newSave);
    void OnConfirmYes();
    void OnConfirmNo();
    void OnSettingsPressed();
    void OnCreditsPressed();
    void SetCameraTarget(const engine::Ref<engine::GameObject>& focal);
};
