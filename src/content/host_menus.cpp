// The menus area of the persistent host. One screen-space canvas, drawn in this order:
//
//   MenuCanvas (sorting 800: above scene UI, below the sensor overlay and the fades)
//     Letterbox          Letterboxer: bars "LetterboxTop", "LetterboxBottom"
//     FartZoneVignette   FartZoneUI: four tinted edges, faded and grown as a group
//     BossBirdPanel      BossBirdUI: label "BossName"
//     PopUps             UIPopSystem: prompts "PopUp0".."PopUp6" (6 is the fail notice)
//     PauseButton        the pause button (Escape presses it while the game runs)
//     BlackPanel         BlackPanel: the dimming behind menus
//     PauseMenu          PauseMenu + its panel's group; box "PauseBox" with the buttons
//                        PauseSettingsButton, PauseRestartButton, PauseLevelSelectButton,
//                        PauseMainMenuButton, PauseSkipCutsceneButton
//     ClosePauseButton   the close button (Escape presses it while paused)
//     SettingsMenu       SettingsMenuPanel: sliders "MusicSlider", "SfxSlider", "HapticSlider",
//                        their buttons MusicDownButton/MusicUpButton, SfxDownButton/SfxUpButton,
//                        HapticToggleButton, and SettingsBackButton (VeltraButton, StoreButton hidden)
//     ConfirmDialog      PopupConfirmDialog: ConfirmYesButton, ConfirmNoButton
//     LoadingScreen      LoadingScreen on a UIPopFade panel
//
// Hidden panels keep blocksRaycasts off, so only what can be seen can be clicked.
#include <string>
#include <vector>

#include "chase/boss_bird_ui.h"
#include "chase/fart_zone_ui.h"
#include "content/host.h"
#include "content/ui_kit.h"
#include "framework/lean_anim.h"
#include "framework/simple_lerper.h"
#include "levels/loading_screen.h"
#include "platform/ui/slider.h"
#include "ui/black_panel.h"
#include "ui/haptic_button.h"
#include "ui/letterboxer.h"
#include "ui/pause_menu.h"
#include "ui/popup_confirm_dialog.h"
#include "ui/settings_menu_panel.h"
#include "ui/slider_fill.h"
#include "ui/slider_stepper.h"
#include "ui/ui_pop_fade.h"
#include "ui/ui_pop_system.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;

const Color kPanel{0.10f, 0.14f, 0.20f, 1.f};
const Color kAction{0.18f, 0.55f, 0.85f, 1.f};
const Color kQuiet{0.30f, 0.36f, 0.44f, 1.f};
const Color kTrack{0.05f, 0.07f, 0.10f, 1.f};
const Color kFill{0.95f, 0.75f, 0.25f, 1.f};
const Color kVignette{0.55f, 0.75f, 0.20f, 0.45f};
const Color kDim{0.f, 0.f, 0.f, 0.6f};

// A group that starts hidden and lets the pointer through.
engine::CanvasGroup* HiddenGroup(engine::GameObject& go) {
    auto* group = go.AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    return group;
}

// A lerper that pops its object's scale in unscaled time (menus open while the game is paused).
SimpleLerper* ScalePopper(engine::GameObject& go, float startScale) {
    auto* lerper = go.AddComponent<SimpleLerper>();
    lerper->localScaleControl = true;
    lerper->unscaledTime = true;
    lerper->localScaleSpeed = 10;
    lerper->localScaleTarget = {startScale, startScale, startScale};
    go.transform().localScale = {startScale, startScale, startScale};
    return lerper;
}

engine::Button* MenuButton(engine::Transform* parent, std::string name, std::string label, Vector2 offset,
                           Vector2 size = {640, 130}, Color color = kAction) {
    auto* button = ui::Button(parent, std::move(name), std::move(label), offset, size, color);
    button->gameObject().AddComponent<HapticButton>();
    return button;
}

void Letterbox(engine::Transform* canvas) {
    auto* root = ui::FullRect(canvas, "Letterbox");
    auto* letterboxer = root->gameObject().AddComponent<Letterboxer>();
    auto bar = [&](const char* name, float anchorY) {
        auto* rect = ui::Rect(&root->transform(), name, {0, anchorY}, {1, anchorY}, {0, 0}, {0, 260});
        rect->pivot = {0.5f, anchorY};
        rect->localScale = {1, 0, 1};
        auto* image = ui::Image(rect, Color::black);
        image->raycastTarget = false;
        return image;
    };
    letterboxer->top = bar("LetterboxTop", 1);
    letterboxer->bottom = bar("LetterboxBottom", 0);
}

void FartZoneVignette(engine::Transform* canvas) {
    auto* rect = ui::FullRect(canvas, "FartZoneVignette");
    auto* fartZone = rect->gameObject().AddComponent<FartZoneUI>();
    auto* group = HiddenGroup(rect->gameObject());
    group->interactable = false;
    fartZone->vignetteGroup = group;
    const struct {
        const char* name;
        Vector2 min, max;
    } edges[] = {{"VignetteTop", {0, 0.88f}, {1, 1}},
                 {"VignetteBottom", {0, 0}, {1, 0.12f}},
                 {"VignetteLeft", {0, 0.12f}, {0.12f, 0.88f}},
                 {"VignetteRight", {0.88f, 0.12f}, {1, 0.88f}}};
    for (const auto& edge : edges) ui::Image(ui::Rect(&rect->transform(), edge.name, edge.min, edge.max), kVignette)->raycastTarget = false;
}

void BossBirdPanel(engine::Transform* canvas) {
    auto* rect = ui::Rect(canvas, "BossBirdPanel", {0.5f, 1}, {0.5f, 1}, {0, -420}, {900, 200});
    auto* boss = rect->gameObject().AddComponent<BossBirdUI>();
    boss->cGroup = HiddenGroup(rect->gameObject());
    ui::Image(rect, kPanel, engine::Image::Shape::Rounded)->raycastTarget = false;
    boss->bossName = ui::Label(ui::FullRect(&rect->transform(), "BossName"), "", 80, kFill);
}

void PopUps(engine::Transform* canvas) {
    auto* root = ui::FullRect(canvas, "PopUps");
    auto* system = root->gameObject().AddComponent<UIPopSystem>();
    const std::vector<std::string> texts = {"Swipe your hand left", "Swipe your hand right", "Swipe your hand",
                                            "Drag to steer",        "Get ready!",             "Swipe for a trick!",
                                            "The flock got away"};
    for (size_t i = 0; i < texts.size(); ++i) {
        auto* rect = ui::CentredRect(&root->transform(), "PopUp" + std::to_string(i), {0, 520}, {900, 220});
        HiddenGroup(rect->gameObject());
        ui::Image(rect, kPanel, engine::Image::Shape::Rounded)->raycastTarget = false;
        ui::Label(ui::FullRect(&rect->transform(), "PopUp" + std::to_string(i) + "_Text"), texts[i], 72);
        auto* anim = rect->gameObject().AddComponent<LeanAnim>();
        anim->playOnAwake = false;
        anim->delay = 0;
        anim->time = 0.5f;
        anim->offset = {0, -120};
        auto* prompt = rect->gameObject().AddComponent<UIPopElement>();
        engine::Ref<LeanAnim> animRef = anim;
        prompt->_onPopUp.Subscribe(anim, [animRef] { animRef->AnimateIn(); });
        prompt->_onPopDown.Subscribe(anim, [animRef] { animRef->AnimateOut(); });
        system->_menus.push_back(prompt);
    }
}

// The pause button and the close button share the top-right corner: one shrinks as the other grows.
const Vector2 kCornerButton{430, 1030};

engine::Button* CornerButton(engine::Transform* canvas, std::string name, std::string label, float startScale) {
    auto* button = MenuButton(canvas, std::move(name), std::move(label), kCornerButton, {150, 150}, kQuiet);
    ScalePopper(button->gameObject(), startScale);
    return button;
}

void PauseMenuPanel(engine::Transform* canvas, engine::Button* pauseButton) {
    auto* root = ui::FullRect(canvas, "PauseMenu");
    auto* menu = root->gameObject().AddComponent<PauseMenu>();
    menu->pauseButton = pauseButton;
    menu->cGroup = HiddenGroup(root->gameObject());

    auto* box = ui::CentredRect(&root->transform(), "PauseBox", {0, 0}, {860, 1240});
    ui::Image(box, kPanel, engine::Image::Shape::Rounded);
    menu->panelScaleLerper = ScalePopper(box->gameObject(), PauseMenu::kHiddenPanelScale);
    ui::Label(ui::CentredRect(&box->transform(), "PauseTitle", {0, 500}, {760, 140}), "Paused", 96);
    engine::Transform* area = &box->transform();
    menu->settingsButton = MenuButton(area, "PauseSettingsButton", "Settings", {0, 300});
    menu->restartLevelButton = MenuButton(area, "PauseRestartButton", "Restart", {0, 140});
    menu->levelSelectButton = MenuButton(area, "PauseLevelSelectButton", "Level select", {0, -20});
    menu->menuButton = MenuButton(area, "PauseMainMenuButton", "Main menu", {0, -180});
    menu->skipCutsceneButton = MenuButton(area, "PauseSkipCutsceneButton", "Skip cutscene", {0, -340});
    menu->closePauseButton = CornerButton(canvas, "ClosePauseButton", "X", 0);
    menu->closePauseButton->interactable = false;
}

// A slider row: label, a track whose fill shows the value, and step buttons either side (an on/off
// row has a short track and one switch button instead).
engine::Slider* SliderRow(engine::Transform* box, const std::string& name, const std::string& label, float y,
                          bool onOff) {
    ui::Label(ui::CentredRect(box, name + "_Label", {0, y + 90}, {760, 70}), label, 52);
    auto* track = onOff ? ui::CentredRect(box, name, {-130, y}, {200, 60}) : ui::CentredRect(box, name, {0, y}, {460, 60});
    ui::Image(track, kTrack, engine::Image::Shape::Rounded);
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->wholeNumbers = onOff;
    auto* fill = ui::Image(ui::FullRect(&track->transform(), name + "_Fill"), kFill, engine::Image::Shape::Rounded);
    fill->type = engine::Image::Type::Filled;
    fill->raycastTarget = false;
    auto* shows = track->gameObject().AddComponent<SliderFill>();
    shows->slider = slider;
    shows->fill = fill;

    auto stepper = [&](const std::string& buttonName, const char* text, Vector2 offset, Vector2 size, float step) {
        auto* s = MenuButton(box, buttonName, text, offset, size, kQuiet)->gameObject().AddComponent<SliderStepper>();
        s->slider = slider;
        s->step = step;
        s->toggle = onOff;
    };
    const std::string stem = name.substr(0, name.size() - std::string("Slider").size());
    if (onOff) {
        stepper(stem + "ToggleButton", "On/Off", {130, y}, {220, 100}, 1);
    } else {
        stepper(stem + "DownButton", "-", {-300, y}, {100, 100}, -0.1f);
        stepper(stem + "UpButton", "+", {300, y}, {100, 100}, 0.1f);
    }
    return slider;
}

void SettingsPanel(engine::Transform* canvas) {
    auto* root = ui::FullRect(canvas, "SettingsMenu");
    auto* settings = root->gameObject().AddComponent<SettingsMenuPanel>();
    settings->canvasGroup = HiddenGroup(root->gameObject());

    auto* box = ui::CentredRect(&root->transform(), "SettingsBox", {0, 0}, {860, 1300});
    ui::Image(box, kPanel, engine::Image::Shape::Rounded);
    settings->panelScaleLerper = ScalePopper(box->gameObject(), SettingsMenuPanel::kHiddenPanelScale);
    engine::Transform* area = &box->transform();
    ui::Label(ui::CentredRect(area, "SettingsTitle", {0, 530}, {760, 140}), "Settings", 96);
    settings->musicSlider = SliderRow(area, "MusicSlider", "Music", 300, false);
    settings->sfxSlider = SliderRow(area, "SfxSlider", "Sound effects", 80, false);
    settings->hapticSlider = SliderRow(area, "HapticSlider", "Vibration", -140, true);
    settings->veltraButton = MenuButton(area, "VeltraButton", "Hand sensor", {0, -300}, {640, 110}, kQuiet);
    settings->storeButton = MenuButton(area, "StoreButton", "Rate the game", {0, -300}, {640, 110}, kQuiet);
    settings->backButton = MenuButton(area, "SettingsBackButton", "Back", {0, -500});
}

void ConfirmDialog(engine::Transform* canvas) {
    auto* root = ui::FullRect(canvas, "ConfirmDialog");
    auto* dialog = root->gameObject().AddComponent<PopupConfirmDialog>();
    dialog->canvasGroup = HiddenGroup(root->gameObject());
    ui::Image(ui::FullRect(&root->transform(), "ConfirmDim"), kDim);

    auto* box = ui::CentredRect(&root->transform(), "ConfirmBox", {0, 0}, {860, 620});
    box->gameObject().AddComponent<engine::CanvasGroup>();
    ui::Image(box, kPanel, engine::Image::Shape::Rounded);
    auto* anim = box->gameObject().AddComponent<LeanAnim>();
    anim->playOnAwake = false;
    anim->delay = 0;
    anim->time = 0.4f;
    anim->offset = {0, 150};
    dialog->anim = anim;
    ui::Label(ui::CentredRect(&box->transform(), "ConfirmMessage", {0, 130}, {780, 260}),
              "Start a new game?\nYour progress will be erased.", 56);
    dialog->yesButton = MenuButton(&box->transform(), "ConfirmYesButton", "Yes", {-200, -180}, {320, 130});
    dialog->noButton = MenuButton(&box->transform(), "ConfirmNoButton", "No", {200, -180}, {320, 130}, kQuiet);
}

void LoadingPanel(engine::Transform* canvas) {
    auto* rect = ui::FullRect(canvas, "LoadingScreen");
    auto* group = HiddenGroup(rect->gameObject());
    ui::Image(rect, kTrack)->raycastTarget = false;
    ui::Label(ui::CentredRect(&rect->transform(), "LoadingText", {0, 0}, {800, 160}), "Loading...", 72);
    auto* fade = rect->gameObject().AddComponent<UIPopFade>();
    fade->_group = group;
    fade->_startInvis = true;
    fade->_fadeInDurration = 0.5f;
    fade->_fadeOutDurration = 0.5f;
    rect->gameObject().AddComponent<LoadingScreen>()->_group = fade;
}

}  // namespace

void AddMenuManagers(engine::GameObject& hostRoot) {
    engine::Transform* canvas = &ui::Canvas(&hostRoot.transform(), "MenuCanvas", 800)->transform();
    Letterbox(canvas);
    FartZoneVignette(canvas);
    BossBirdPanel(canvas);
    PopUps(canvas);
    auto* pauseButton = CornerButton(canvas, "PauseButton", "II", 1);

    auto* dim = ui::FullScreenGroup(canvas, "BlackPanel", kDim, 0);
    dim->blocksRaycasts = false;
    dim->gameObject().AddComponent<BlackPanel>()->canvasGroup = dim;

    PauseMenuPanel(canvas, pauseButton);
    SettingsPanel(canvas);
    ConfirmDialog(canvas);
    LoadingPanel(canvas);
}

}  // namespace content
