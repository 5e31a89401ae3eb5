// The title scene: the title menu on its canvas, the camera gliding between the menu's and the
// settings' focal points, and the testers' hidden corner button.
//
//   TitleCanvas
//     TitleMenu (TitleMenuController): ContinueButton, NewGameButton, TitleSettingsButton, CreditsButton
//     LowerLeftButton (transparent, bottom-left corner) and EaseyButton
// The erase confirmation is the host's ConfirmDialog; the settings are the host's SettingsMenu.
#include "content/scene_basics.h"
#include "content/scenes/scenes.h"
#include "content/ui_kit.h"
#include "platform/camera/camera.h"
#include "platform/motion/smooth_follow.h"
#include "ui/easey_button.h"
#include "ui/haptic_button.h"
#include "ui/title_menu_controller.h"

namespace content {

namespace {

const engine::Color kAction{0.18f, 0.55f, 0.85f, 1.f};
const engine::Color kQuiet{0.30f, 0.36f, 0.44f, 1.f};

engine::GameObject* Focal(const char* name, engine::Vector3 position, engine::Vector3 lookAt) {
    auto* go = engine::GameObject::Create(name);
    go->transform().localPosition = position;
    go->transform().LookAt(lookAt);
    return go;
}

engine::Button* TitleButton(engine::Transform* parent, const char* name, const char* label, float y, engine::Color color) {
    auto* button = ui::Button(parent, name, label, {0, y}, {700, 150}, color);
    button->gameObject().AddComponent<HapticButton>();
    return button;
}

}  // namespace

void BuildTitleScene(engine::Scene) {
    AddSceneBasics();
    auto* mainFocal = Focal("MainMenuFocal", {0, 3, -12}, {0, 2, 0});
    auto* settingsFocal = Focal("SettingsMenuFocal", {5, 2.5f, -7}, {0, 2.5f, 0});

    auto* camera = AddMainCamera({0, 3, -12}, {0, 2, 0});
    camera->GetComponent<engine::Camera>()->fieldOfView = 50;
    auto* follow = camera->AddComponent<engine::SmoothFollow>();
    follow->target = &mainFocal->transform();

    auto* canvas = ui::Canvas(nullptr, "TitleCanvas", 0);
    auto* menuRect = ui::FullRect(&canvas->transform(), "TitleMenu");
    auto* title = menuRect->gameObject().AddComponent<TitleMenuController>();
    title->canvasGroup = menuRect->gameObject().AddComponent<engine::CanvasGroup>();
    title->smoothFollow = follow;
    title->mainMenuFocal = mainFocal;
    title->settingsMenuFocal = settingsFocal;

    engine::Transform* area = &menuRect->transform();
    ui::Label(ui::CentredRect(area, "TitleLogo", {0, 700}, {1000, 260}), "<b>Flockchase</b>", 150);
    title->continueButton = TitleButton(area, "ContinueButton", "Continue", 100, kAction);
    title->newGameButton = TitleButton(area, "NewGameButton", "New game", -90, kAction);
    title->settingsButton = TitleButton(area, "TitleSettingsButton", "Settings", -280, kQuiet);
    title->creditsButton = TitleButton(area, "CreditsButton", "Credits", -470, kQuiet);

    auto* corner = ui::Rect(&canvas->transform(), "LowerLeftButton", {0, 0}, {0, 0}, {90, 90}, {180, 180});
    ui::Image(corner, engine::Color{0, 0, 0, 0});
    auto* easey = engine::GameObject::Create("EaseyButton")->AddComponent<EaseyButton>();
    easey->lowerLeft = corner->gameObject().AddComponent<engine::Button>();
}

}  // namespace content
