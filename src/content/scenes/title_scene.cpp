// The title scene: the title menu on its canvas, the camera gliding between the menu's and the
// settings' focal points, and the testers' hidden corner button.
//
//   TitleCanvas
//     TitleBackdrop: a dusk sky gradient, sun, hills, a far flock
//     TitleMenu (TitleMenuController): ContinueButton, NewGameButton, TitleSettingsButton, CreditsButton
//     LowerLeftButton (transparent, bottom-left corner) and EaseyButton
// The erase confirmation is the host's ConfirmDialog; the settings are the host's SettingsMenu.
#include "content/scene_basics.h"
#include "content/scenes/scenes.h"
#include "content/ui_kit.h"
#include "platform/camera/camera.h"
#include "platform/motion/smooth_follow.h"
#include "platform/ui/shadow.h"
#include "ui/easey_button.h"
#include "ui/haptic_button.h"
#include "ui/block_pause_menu.h"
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

engine::Button* TitleButton(engine::Transform* parent, const char* name, const char* label, engine::Vector2 at,
                            engine::Color color, float width = 700) {
    auto* button = ui::Button(parent, name, label, at, {width, 150}, color);
    button->gameObject().AddComponent<HapticButton>();
    return button;
}

// A calm dusk drawn from shapes: the sky warms towards the horizon, a low sun, two rows of
// rolling hills and a flock far away.
void Backdrop(engine::Transform* canvas) {
    using engine::Color;
    using engine::Image;
    auto* root = ui::FullRect(canvas, "TitleBackdrop");
    ui::Image(root, Color{0.16f, 0.24f, 0.42f, 1})->raycastTarget = false;
    auto shape = [&](const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 offset,
                     engine::Vector2 size, Color color, Image::Shape kind) {
        auto* image = ui::Image(ui::Rect(root, name, anchorMin, anchorMax, offset, size), color, kind);
        image->raycastTarget = false;
        return image;
    };
    // The sky warms towards the horizon.
    auto* sky = shape("Sky", {0, 0.25f}, {1, 1}, {0, 0}, {0, 0}, Color{0.93f, 0.58f, 0.45f, 1}, Image::Shape::Solid);
    sky->useGradient = true;
    sky->gradientEnd = Color{0.12f, 0.2f, 0.4f, 1};
    const engine::Vector2 sun{0.74f, 0.6f};
    for (int i = 0; i < 6; ++i)
        shape("SunHalo", sun, sun, {0, 0}, {330.f + 70 * i, 330.f + 70 * i}, Color{1, 0.85f, 0.65f, 0.06f}, Image::Shape::Circle);
    shape("Sun", sun, sun, {0, 0}, {280, 280}, Color{1, 0.88f, 0.64f, 1}, Image::Shape::Circle);
    // Hills: the tops of huge discs below the screen, the far row hazier.
    shape("FarHill0", {0.2f, 0}, {0.2f, 0}, {0, -150}, {1700, 1700}, Color{0.36f, 0.46f, 0.52f, 1}, Image::Shape::Circle);
    shape("FarHill1", {0.95f, 0}, {0.95f, 0}, {0, -250}, {1800, 1800}, Color{0.32f, 0.43f, 0.5f, 1}, Image::Shape::Circle);
    shape("NearHill0", {0.85f, 0}, {0.85f, 0}, {0, -850}, {2200, 2200}, Color{0.18f, 0.36f, 0.3f, 1}, Image::Shape::Circle);
    shape("NearHill1", {0.05f, 0}, {0.05f, 0}, {0, -1050}, {2300, 2300}, Color{0.14f, 0.3f, 0.25f, 1}, Image::Shape::Circle);
    const struct {
        engine::Vector2 at;
        float size;
    } flock[] = {{{0.27f, 0.63f}, 150}, {{0.42f, 0.67f}, 105}, {{0.14f, 0.68f}, 90}, {{0.5f, 0.6f}, 75}};
    for (const auto& b : flock) {
        auto* bird = ui::Icon(ui::Rect(root, "FarFlock", b.at, b.at, {0, 0}, {b.size, b.size}), "icon_flock",
                              Color{0.1f, 0.12f, 0.2f, 0.75f});
        bird->raycastTarget = false;
    }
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
    // Nothing to pause on the title: its own menu has settings and a way out.
    canvas->gameObject().AddComponent<BlockPauseMenu>();
    Backdrop(&canvas->transform());
    auto* menuRect = ui::FullRect(&canvas->transform(), "TitleMenu");
    auto* title = menuRect->gameObject().AddComponent<TitleMenuController>();
    title->canvasGroup = menuRect->gameObject().AddComponent<engine::CanvasGroup>();
    title->smoothFollow = follow;
    title->mainMenuFocal = mainFocal;
    title->settingsMenuFocal = settingsFocal;

    engine::Transform* area = &menuRect->transform();
    // The logo hangs at four fifths of the height: high on the phone, just above the buttons on a
    // short landscape window.
    const engine::Vector2 logoAnchor{0.5f, 0.8f};
    auto* logo = ui::Label(ui::Rect(area, "TitleLogo", logoAnchor, logoAnchor, {0, 0}, {1000, 220}), "<b>Flockchase</b>", 150);
    logo->gameObject().AddComponent<engine::Shadow>()->effectDistance = {6, -7};
    ui::Label(ui::Rect(area, "TitleTagline", logoAnchor, logoAnchor, {0, -130}, {1000, 80}),
              "Chase the wild flock. Bring them home.", 46, engine::Color{0.93f, 0.9f, 0.86f, 1})
        ->gameObject()
        .AddComponent<engine::Shadow>();
    ui::Icon(ui::Rect(area, "TitleBird", logoAnchor, logoAnchor, {330, 155}, {170, 170}), "icon_robin");
    title->continueButton = TitleButton(area, "ContinueButton", "Continue", {0, 100}, kAction);
    title->newGameButton = TitleButton(area, "NewGameButton", "New game", {0, -90}, kAction);
    title->settingsButton = TitleButton(area, "TitleSettingsButton", "Settings", {0, -280}, kQuiet);
    // Credits and Quit share the last row.
    title->creditsButton = TitleButton(area, "CreditsButton", "Credits", {-180, -470}, kQuiet, 340);
    title->quitButton = TitleButton(area, "QuitButton", "Quit", {180, -470}, kQuiet, 340);
    ui::Label(ui::Rect(area, "TitleVersion", {1, 0}, {1, 0}, {-30, 40}, {400, 60}), "v" FLOCKCHASE_VERSION, 40,
              engine::Color{0.93f, 0.9f, 0.86f, 0.8f}, engine::TextAnchor::LowerRight)
        ->rectTransform()
        ->pivot = {1, 0};

    auto* corner = ui::Rect(&canvas->transform(), "LowerLeftButton", {0, 0}, {0, 0}, {90, 90}, {180, 180});
    ui::Image(corner, engine::Color{0, 0, 0, 0});
    auto* easey = engine::GameObject::Create("EaseyButton")->AddComponent<EaseyButton>();
    easey->lowerLeft = corner->gameObject().AddComponent<engine::Button>();
    easey->lowerLeft->navigable = false;  // the testers' secret, not a menu entry
}

}  // namespace content
