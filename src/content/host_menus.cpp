// The menus area of the persistent host, on two screen-space canvases, drawn in this order:
//
//   MenuCanvas (sorting 800: above scene UI, below the sensor overlay and the fades)
//     Letterbox          Letterboxer: bars "LetterboxTop", "LetterboxBottom"
//     FartZoneVignette   FartZoneUI: four tinted edges fading inwards, faded and grown as a group
//     BossBirdPanel      BossBirdUI: caption "BossCaption", label "BossName"
//     PopUps             UIPopSystem: prompts "PopUp0".."PopUp6" (6 is the fail notice)
//     PauseButton        the pause button (Escape presses it while the game runs)
//     BlackPanel         BlackPanel: the dimming behind menus
//     PauseMenu          PauseMenu + its panel's group; box "PauseBox", its column "PauseButtons"
//                        (a LayoutGroup: the shown buttons stay centred) with PauseSettingsButton,
//                        PauseRestartButton, PauseLevelSelectButton, PauseMainMenuButton,
//                        PauseSkipCutsceneButton
//     ClosePauseButton   the close button (Escape presses it while paused)
//     SettingsMenu       SettingsMenuPanel, with SettingsTabs on "SettingsBox" over its pages:
//                        SettingsSoundPage (tab SettingsSoundTab): sliders "MusicSlider", "SfxSlider",
//                        "HapticSlider", their buttons MusicDownButton/MusicUpButton,
//                        SfxDownButton/SfxUpButton, HapticToggleButton (VeltraButton, StoreButton hidden);
//                        SettingsDisplayPage (tab SettingsDisplayTab, desktop only): DisplaySettingsPage
//                        with DisplayFullScreenButton, DisplayVSyncButton, DisplayFrameCapDown/UpButton,
//                        DisplayRenderScaleDown/UpButton; and SettingsBackButton
//     ConfirmDialog      PopupConfirmDialog: ConfirmYesButton, ConfirmNoButton
//   LoadingCanvas (sorting 1100: above the fades, since it shows while the screen is black)
//     LoadingScreen      LoadingScreen on a UIPopFade panel
//
// Hidden panels keep blocksRaycasts off, so only what can be seen can be clicked.
#include <string>
#include <vector>

#include "chase/boss_bird_ui.h"
#include "chase/fart_zone_ui.h"
#include "content/host.h"
#include "content/icons/icons.h"
#include "content/ui_kit.h"
#include "framework/lean_anim.h"
#include "framework/simple_lerper.h"
#include "levels/loading_screen.h"
#include "platform/core/screen.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/shadow.h"
#include "platform/ui/slider.h"
#include "input/controls.h"
#include "ui/accessibility_page.h"
#include "ui/black_panel.h"
#include "ui/controls_page.h"
#include "ui/haptic_button.h"
#include "ui/letterboxer.h"
#include "ui/pause_menu.h"
#include "ui/popup_confirm_dialog.h"
#include "ui/display_settings_page.h"
#include "ui/settings_menu_panel.h"
#include "ui/settings_tabs.h"
#include "ui/slider_fill.h"
#include "ui/slider_stepper.h"
#include "ui/slider_value_text.h"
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
const Color kVignette{0.55f, 0.75f, 0.20f, 0.7f};
const Color kDim{0.f, 0.f, 0.f, 0.6f};
// The corner buttons float over the game: see-through, so they hide little of the course.
const Color kQuietGlass{0.10f, 0.14f, 0.20f, 0.55f};
const Color kSoft{0.80f, 0.86f, 0.93f, 1.f};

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
                           Vector2 size = {640, 130}, Color color = kAction, std::string icon = {}) {
    auto* button = ui::Button(parent, std::move(name), std::move(label), offset, size, color, std::move(icon));
    button->gameObject().AddComponent<HapticButton>();
    return button;
}

engine::Button* MenuIconButton(engine::Transform* parent, std::string name, std::string icon, Vector2 offset, Vector2 size,
                               Color color = kQuiet) {
    auto* button = ui::IconButton(parent, std::move(name), std::move(icon), offset, size, color);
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
    // Each edge fades from the tint at the screen's edge to nothing inside; the corners, where
    // two edges meet, are the deepest.
    constexpr float kDepth = 0.13f, kSideDepth = 0.22f;  // of the screen's height and width
    const Color clear{kVignette.r, kVignette.g, kVignette.b, 0};
    const struct {
        const char* name;
        Vector2 min, max;
        bool horizontal, tintAtStart;  // the gradient's direction, and which end is the screen's edge
    } edges[] = {{"VignetteTop", {0, 1 - kDepth}, {1, 1}, false, false},
                 {"VignetteBottom", {0, 0}, {1, kDepth}, false, true},
                 {"VignetteLeft", {0, 0}, {kSideDepth, 1}, true, true},
                 {"VignetteRight", {1 - kSideDepth, 0}, {1, 1}, true, false}};
    for (const auto& edge : edges) {
        auto* image = ui::Image(ui::Rect(&rect->transform(), edge.name, edge.min, edge.max), edge.tintAtStart ? kVignette : clear);
        image->raycastTarget = false;
        image->useGradient = true;
        image->gradientHorizontal = edge.horizontal;
        image->gradientEnd = edge.tintAtStart ? clear : kVignette;
    }
}

void BossBirdPanel(engine::Transform* canvas) {
    auto* rect = ui::Rect(canvas, "BossBirdPanel", {0.5f, 1}, {0.5f, 1}, {0, -420}, {900, 230});
    auto* boss = rect->gameObject().AddComponent<BossBirdUI>();
    boss->cGroup = HiddenGroup(rect->gameObject());
    ui::Image(rect, kPanel, engine::Image::Shape::Rounded)->cornerRadius = 40;
    ui::Image(ui::Rect(&rect->transform(), "BossBirdPanel_Stripe", {0, 0}, {1, 0}, {0, 6}, {-80, 12}), kFill,
              engine::Image::Shape::Rounded)
        ->raycastTarget = false;
    ui::Label(ui::Rect(&rect->transform(), "BossCaption", {0, 1}, {1, 1}, {0, -45}, {0, 60}), "THE BOSS IS HERE", 38, kSoft);
    boss->bossName = ui::Label(ui::Rect(&rect->transform(), "BossName", {0, 0}, {1, 1}, {0, -22}, {0, -44}), "", 84, kFill);
    boss->bossName->fontStyle = engine::FontStyle::Bold;
}

void PopUps(engine::Transform* canvas) {
    auto* root = ui::FullRect(canvas, "PopUps");
    auto* system = root->gameObject().AddComponent<UIPopSystem>();
    const std::vector<std::string> texts = {"Swipe your hand left", "Swipe your hand right", "Swipe your hand",
                                            "Drag to steer",        "Get ready!",             "Swipe for a trick!",
                                            "The flock got away"};
    for (size_t i = 0; i < texts.size(); ++i) {
        auto* rect = ui::CentredRect(&root->transform(), "PopUp" + std::to_string(i), {0, 520}, {900, 220});
        rect->keepInsideParent = true;
        HiddenGroup(rect->gameObject());
        auto* card = ui::Image(rect, kPanel, engine::Image::Shape::Rounded);
        card->raycastTarget = false;
        card->cornerRadius = 40;
        ui::Image(ui::Rect(&rect->transform(), "PopUp" + std::to_string(i) + "_Stripe", {0, 0}, {1, 0}, {0, 6}, {-80, 12}), kFill,
                  engine::Image::Shape::Rounded)
            ->raycastTarget = false;
        ui::Label(ui::FullRect(&rect->transform(), "PopUp" + std::to_string(i) + "_Text"), texts[i], 72)->fontStyle =
            engine::FontStyle::Bold;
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

// The pause button and the close button share the window's top-right corner, whatever its shape:
// one shrinks as the other grows.
const Vector2 kCornerInset{-110, -110};

engine::Button* CornerButton(engine::Transform* canvas, std::string name, std::string icon, float startScale) {
    auto* button = MenuIconButton(canvas, std::move(name), std::move(icon), kCornerInset, {150, 150}, kQuietGlass);
    auto& rect = static_cast<engine::RectTransform&>(button->transform());
    rect.anchorMin = rect.anchorMax = {1, 1};
    ScalePopper(button->gameObject(), startScale);
    return button;
}

void PauseMenuPanel(engine::Transform* canvas, engine::Button* pauseButton) {
    auto* root = ui::FullRect(canvas, "PauseMenu");
    auto* menu = root->gameObject().AddComponent<PauseMenu>();
    menu->pauseButton = pauseButton;
    menu->cGroup = HiddenGroup(root->gameObject());

    auto* box = ui::CentredRect(&root->transform(), "PauseBox", {0, 0}, {860, 1180});
    ui::Image(box, kPanel, engine::Image::Shape::Rounded)->cornerRadius = 40;
    menu->panelScaleLerper = ScalePopper(box->gameObject(), PauseMenu::kHiddenPanelScale);
    ui::Label(ui::CentredRect(&box->transform(), "PauseTitle", {0, 455}, {760, 140}), "<b>Paused</b>", 96);
    // Why the game paused by itself, above the box.
    menu->noticeText = ui::Label(ui::CentredRect(&root->transform(), "PauseNotice", {0, 700}, {900, 160}), "", 44, kFill);
    // The buttons stack centred in what is left of the box, whichever of them the menu shows.
    auto* column = ui::CentredRect(&box->transform(), "PauseButtons", {0, -60}, {640, 900});
    auto* stack = column->gameObject().AddComponent<engine::LayoutGroup>();
    stack->axis = engine::LayoutGroup::Axis::Vertical;
    stack->spacing = 34;
    engine::Transform* area = &column->transform();
    const Vector2 size{640, 130};
    menu->settingsButton = MenuButton(area, "PauseSettingsButton", "Settings", {}, size, kQuiet, "icon_settings");
    menu->restartLevelButton = MenuButton(area, "PauseRestartButton", "Restart", {}, size, kQuiet, "icon_restart");
    menu->levelSelectButton = MenuButton(area, "PauseLevelSelectButton", "Level select", {}, size, kQuiet, "icon_map");
    menu->menuButton = MenuButton(area, "PauseMainMenuButton", "Main menu", {}, size, kQuiet, "icon_home");
    menu->skipCutsceneButton = MenuButton(area, "PauseSkipCutsceneButton", "Skip cutscene", {}, size, kAction, "icon_skip");
    menu->closePauseButton = CornerButton(canvas, "ClosePauseButton", "icon_close", 0);
    menu->closePauseButton->interactable = false;
    menu->closePauseButton->isCancel = true;
}

// A slider row: label, a track whose fill shows the value, and step buttons either side (an on/off
// row has a short track and one switch button instead).
engine::Slider* SliderRow(engine::Transform* box, const std::string& name, const std::string& label, const char* icon,
                          float y, bool onOff) {
    // The row's icon and its name, left-aligned over the track.
    ui::Icon(ui::CentredRect(box, name + "_Icon", {-310, y + 95}, {70, 70}), icon, kFill);
    ui::Label(ui::CentredRect(box, name + "_Label", {60, y + 95}, {640, 70}), label, 52, kSoft, engine::TextAnchor::MiddleLeft);
    auto* track = onOff ? ui::CentredRect(box, name, {-130, y}, {200, 60}) : ui::CentredRect(box, name, {0, y}, {460, 60});
    ui::Image(track, kTrack, engine::Image::Shape::Rounded);
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->wholeNumbers = onOff;
    slider->navigable = false;  // its step buttons take the focus
    auto* fill = ui::Image(ui::FullRect(&track->transform(), name + "_Fill"), kFill, engine::Image::Shape::Rounded);
    fill->type = engine::Image::Type::Filled;
    fill->raycastTarget = false;
    auto* shows = track->gameObject().AddComponent<SliderFill>();
    shows->slider = slider;
    shows->fill = fill;

    // A stepper shows an icon ("icon_…") or a short label.
    auto stepper = [&](const std::string& buttonName, std::string face, Vector2 offset, Vector2 size, float step) {
        engine::Button* b = face.starts_with("icon_") ? MenuIconButton(box, buttonName, face, offset, size)
                                                      : MenuButton(box, buttonName, face, offset, size, kQuiet);
        auto* s = b->gameObject().AddComponent<SliderStepper>();
        s->slider = slider;
        s->step = step;
        s->toggle = onOff;
    };
    const std::string stem = name.substr(0, name.size() - std::string("Slider").size());
    auto* says = track->gameObject().AddComponent<SliderValueText>();
    says->slider = slider;
    says->onOff = onOff;
    if (onOff) {
        // The switch says what it is set to.
        stepper(stem + "ToggleButton", "On", {130, y}, {220, 100}, 1);
        says->text = box->Find(stem + "ToggleButton")->GetComponentInChildren<engine::Text>();
    } else {
        stepper(stem + "DownButton", "icon_minus", {-300, y}, {100, 100}, -0.1f);
        stepper(stem + "UpButton", "icon_plus", {300, y}, {100, 100}, 0.1f);
        says->text = ui::Label(ui::CentredRect(box, name + "_Value", {250, y + 95}, {200, 70}), "100 %", 48, kFill,
                               engine::TextAnchor::MiddleRight);
    }
    return slider;
}

// A page of the settings box: a group over the box's middle that the tabs show and hide.
engine::CanvasGroup* SettingsPage(engine::Transform* box, const std::string& name) {
    auto* page = ui::FullRect(box, name);
    return page->gameObject().AddComponent<engine::CanvasGroup>();
}

// A display row: its name on the left, its control on the right.
engine::Text* DisplayRowLabel(engine::Transform* page, const std::string& name, const std::string& label, float y) {
    return ui::Label(ui::CentredRect(page, name + "_Label", {-170, y}, {460, 90}), label, 52, kSoft,
                     engine::TextAnchor::MiddleLeft);
}

engine::Text* ValueLabel(engine::Transform* page, const std::string& name, Vector2 at, Vector2 size) {
    return ui::Label(ui::CentredRect(page, name, at, size), "", 48, Color::white);
}

// On/off rows: one switch button that shows the state.
engine::Button* DisplaySwitch(engine::Transform* page, const std::string& name, const std::string& label, float y,
                              engine::Ref<engine::Text>& value) {
    DisplayRowLabel(page, name, label, y);
    engine::Button* button = MenuButton(page, name + "Button", "", {250, y}, {220, 100}, kQuiet);
    value = ValueLabel(&button->transform(), name + "Value", {0, 0}, {220, 100});
    return button;
}

// Stepped rows: − value +.
void DisplayStepper(engine::Transform* page, const std::string& name, const std::string& label, float y,
                    engine::Ref<engine::Button>& down, engine::Ref<engine::Button>& up, engine::Ref<engine::Text>& value) {
    DisplayRowLabel(page, name, label, y);
    down = MenuIconButton(page, name + "DownButton", "icon_minus", {110, y}, {100, 100});
    value = ValueLabel(page, name + "Value", {235, y}, {160, 90});
    up = MenuIconButton(page, name + "UpButton", "icon_plus", {360, y}, {100, 100});
}

void DisplayPage(engine::Transform* page) {
    auto* display = page->gameObject().AddComponent<DisplaySettingsPage>();
    display->fullscreenButton = DisplaySwitch(page, "DisplayFullScreen", "Full screen", 200, display->fullscreenValue);
    display->vsyncButton = DisplaySwitch(page, "DisplayVSync", "Vertical sync", 50, display->vsyncValue);
    DisplayStepper(page, "DisplayFrameCap", "Frame cap", -100, display->frameCapDownButton, display->frameCapUpButton,
                   display->frameCapValue);
    DisplayStepper(page, "DisplayRenderScale", "Render scale", -250, display->renderScaleDownButton,
                   display->renderScaleUpButton, display->renderScaleValue);
}

// A small button whose label is the text the page writes into.
engine::Button* PageButton(engine::Transform* page, const std::string& name, Vector2 at, Vector2 size,
                           engine::Ref<engine::Text>& text, int fontSize = 34) {
    engine::Button* button = MenuButton(page, name, "", at, size, kQuiet);
    text = ui::Label(ui::FullRect(&button->transform(), name + "_Value"), "", fontSize);
    return button;
}

engine::Text* PageLabel(engine::Transform* page, const std::string& name, const std::string& text, Vector2 at, float width,
                        int fontSize = 34) {
    return ui::Label(ui::CentredRect(page, name, at, {width, 60}), text, fontSize, kSoft, engine::TextAnchor::MiddleLeft);
}

// Every action with its keyboard and controller binding, then the steering and the dead zone.
void ControlsPage(engine::Transform* page) {
    auto* controls = page->gameObject().AddComponent<::ControlsPage>();
    engine::Ref<engine::Text> resetText;
    controls->resetButton = PageButton(page, "ControlsResetButton", {-300, 300}, {220, 52}, resetText, 30);
    resetText->text = "Reset all";
    ui::Label(ui::CentredRect(page, "ControlsKeyboardHeading", {-35, 300}, {230, 56}), "Keyboard", 32, kFill);
    ui::Label(ui::CentredRect(page, "ControlsPadHeading", {255, 300}, {320, 56}), "Controller", 32, kFill);
    for (int i = 0; i < kControlActionCount; ++i) {
        const auto action = static_cast<ControlAction>(i);
        const float y = 250 - 47.f * float(i);
        const std::string id(Controls::ActionId(action));
        PageLabel(page, "Controls_" + id + "_Label", std::string(Controls::ActionName(action)), {-285, y}, 270, 32);
        ::ControlsPage::Row row{action, {}, {}, {}, {}};
        row.keys = PageButton(page, "Controls_" + id + "_Keys", {-35, y}, {230, 42}, row.keysText, 26);
        row.pad = PageButton(page, "Controls_" + id + "_Pad", {255, y}, {320, 42}, row.padText, 26);
        controls->rows.push_back(row);
    }
    PageLabel(page, "ControlsSteeringLabel", "Steering", {-300, -322}, 250);
    controls->sensitivityDown = MenuIconButton(page, "ControlsSensitivityDownButton", "icon_minus", {-110, -322}, {56, 50});
    controls->sensitivityValue = ui::Label(ui::CentredRect(page, "ControlsSensitivityValue", {-20, -322}, {120, 56}), "", 34);
    controls->sensitivityUp = MenuIconButton(page, "ControlsSensitivityUpButton", "icon_plus", {70, -322}, {56, 50});
    controls->invertButton = PageButton(page, "ControlsInvertButton", {290, -322}, {250, 50}, controls->invertValue);
    PageLabel(page, "ControlsDeadZoneLabel", "Dead zone", {-300, -378}, 250);
    controls->deadZoneDown = MenuIconButton(page, "ControlsDeadZoneDownButton", "icon_minus", {-110, -378}, {56, 50});
    controls->deadZoneValue = ui::Label(ui::CentredRect(page, "ControlsDeadZoneValue", {-20, -378}, {120, 56}), "", 34);
    controls->deadZoneUp = MenuIconButton(page, "ControlsDeadZoneUpButton", "icon_plus", {70, -378}, {56, 50});
    controls->status = ui::Label(ui::CentredRect(page, "ControlsStatus", {0, -428}, {820, 44}), "", 30, kFill);
}

// Colours, text size, flashes and pausing when the window loses focus.
void AccessibilityPage(engine::Transform* page) {
    auto* access = page->gameObject().AddComponent<::AccessibilityPage>();
    DisplayRowLabel(page, "AccessPalette", "Colours", 200);
    access->paletteButton = PageButton(page, "AccessPaletteButton", {250, 200}, {300, 100}, access->paletteValue, 40);
    DisplayRowLabel(page, "AccessText", "Text size", 50);
    access->textDownButton = MenuIconButton(page, "AccessTextDownButton", "icon_minus", {110, 50}, {100, 100});
    access->textValue = ValueLabel(page, "AccessTextValue", {235, 50}, {160, 90});
    access->textUpButton = MenuIconButton(page, "AccessTextUpButton", "icon_plus", {360, 50}, {100, 100});
    DisplayRowLabel(page, "AccessFlashes", "Fewer flashes", -100);
    access->flashesButton = PageButton(page, "AccessFlashesButton", {250, -100}, {220, 100}, access->flashesValue, 40);
    DisplayRowLabel(page, "AccessFocusPause", "Pause when away", -250);
    access->focusPauseButton = PageButton(page, "AccessFocusPauseButton", {250, -250}, {220, 100}, access->focusPauseValue, 40);
}

// Sound (and vibration) on the first page; on the desktop pages for the display, the controls and
// accessibility. The box fits the 1250-unit safe area.
void SettingsPanel(engine::Transform* canvas) {
    auto* root = ui::FullRect(canvas, "SettingsMenu");
    auto* settings = root->gameObject().AddComponent<SettingsMenuPanel>();
    settings->canvasGroup = HiddenGroup(root->gameObject());

    auto* box = ui::CentredRect(&root->transform(), "SettingsBox", {0, 0}, {860, 1200});
    ui::Image(box, kPanel, engine::Image::Shape::Rounded)->cornerRadius = 40;
    settings->panelScaleLerper = ScalePopper(box->gameObject(), SettingsMenuPanel::kHiddenPanelScale);
    engine::Transform* area = &box->transform();
    ui::Label(ui::CentredRect(area, "SettingsTitle", {0, 500}, {760, 120}), "<b>Settings</b>", 88);

    auto* tabs = box->gameObject().AddComponent<SettingsTabs>();
    tabs->selectedColor = kAction;
    tabs->idleColor = kQuiet;
    engine::CanvasGroup* sound = SettingsPage(area, "SettingsSoundPage");
    engine::Transform* soundArea = &sound->transform();
    settings->musicSlider = SliderRow(soundArea, "MusicSlider", "Music", "icon_music", 200, false);
    settings->sfxSlider = SliderRow(soundArea, "SfxSlider", "Sound effects", "icon_sound", -20, false);
    settings->hapticSlider = SliderRow(soundArea, "HapticSlider", "Vibration", "icon_vibration", -240, true);
    settings->veltraButton = MenuButton(soundArea, "VeltraButton", "Hand sensor", {0, -370}, {640, 100}, kQuiet, "icon_hand");
    settings->storeButton = MenuButton(soundArea, "StoreButton", "Rate the game", {0, -370}, {640, 100}, kQuiet);
    if (engine::Application::isMobilePlatform) {
        tabs->pages.push_back({nullptr, sound});
    } else {
        engine::Button* soundTab = MenuButton(area, "SettingsSoundTab", "Sound", {-312, 385}, {196, 100}, kAction);
        engine::Button* displayTab = MenuButton(area, "SettingsDisplayTab", "Display", {-104, 385}, {196, 100}, kQuiet);
        engine::Button* controlsTab = MenuButton(area, "SettingsControlsTab", "Controls", {104, 385}, {196, 100}, kQuiet);
        engine::Button* accessTab = MenuButton(area, "SettingsAccessTab", "Access", {312, 385}, {196, 100}, kQuiet);
        engine::CanvasGroup* display = SettingsPage(area, "SettingsDisplayPage");
        DisplayPage(&display->transform());
        engine::CanvasGroup* controls = SettingsPage(area, "SettingsControlsPage");
        ControlsPage(&controls->transform());
        engine::CanvasGroup* access = SettingsPage(area, "SettingsAccessPage");
        AccessibilityPage(&access->transform());
        tabs->pages.push_back({soundTab, sound});
        tabs->pages.push_back({displayTab, display});
        tabs->pages.push_back({controlsTab, controls});
        tabs->pages.push_back({accessTab, access});
    }
    settings->backButton = MenuButton(area, "SettingsBackButton", "Back", {0, -510}, {640, 120}, kAction, "icon_back");
    settings->backButton->isCancel = true;
}

void ConfirmDialog(engine::Transform* canvas) {
    auto* root = ui::FullRect(canvas, "ConfirmDialog");
    auto* dialog = root->gameObject().AddComponent<PopupConfirmDialog>();
    dialog->canvasGroup = HiddenGroup(root->gameObject());
    ui::Image(ui::FullRect(&root->transform(), "ConfirmDim"), kDim);

    auto* box = ui::CentredRect(&root->transform(), "ConfirmBox", {0, 0}, {860, 620});
    box->gameObject().AddComponent<engine::CanvasGroup>();
    ui::Image(box, kPanel, engine::Image::Shape::Rounded)->cornerRadius = 40;
    auto* anim = box->gameObject().AddComponent<LeanAnim>();
    anim->playOnAwake = false;
    anim->delay = 0;
    anim->time = 0.4f;
    anim->offset = {0, 150};
    dialog->anim = anim;
    ui::Label(ui::CentredRect(&box->transform(), "ConfirmTitle", {0, 190}, {780, 110}), "<b>Start a new game?</b>", 68);
    ui::Label(ui::CentredRect(&box->transform(), "ConfirmMessage", {0, 60}, {780, 140}),
              "Your progress and your flock will be erased.", 48, kSoft);
    dialog->yesButton = MenuButton(&box->transform(), "ConfirmYesButton", "Yes", {-200, -170}, {320, 130}, kAction, "icon_check");
    dialog->noButton = MenuButton(&box->transform(), "ConfirmNoButton", "No", {200, -170}, {320, 130}, kQuiet, "icon_close");
    // Erasing is never one careless key press away: the focus starts on "No", and back means no.
    dialog->noButton->focusPriority = 1;
    dialog->noButton->isCancel = true;
}

// Its own canvas above the fades: a load starts once the screen has faded to black, and the
// loading screen is what shows over that black.
void LoadingPanel(engine::Transform* hostRoot) {
    auto* canvas = &ui::Canvas(hostRoot, "LoadingCanvas", 1100)->transform();
    auto* rect = ui::FullRect(canvas, "LoadingScreen");
    auto* group = HiddenGroup(rect->gameObject());
    auto* background = ui::Image(rect, kTrack);
    background->raycastTarget = false;
    background->useGradient = true;
    background->gradientEnd = Color{0.10f, 0.16f, 0.28f, 1};
    ui::Icon(ui::CentredRect(&rect->transform(), "LoadingFlock", {0, 170}, {260, 260}), "icon_flock", kFill);
    auto* label = ui::Label(ui::CentredRect(&rect->transform(), "LoadingText", {0, 0}, {800, 120}), "Loading...", 72);
    label->fontStyle = engine::FontStyle::Bold;
    ui::Label(ui::CentredRect(&rect->transform(), "LoadingHint", {0, -110}, {860, 140}),
              "Swipe inside a bird's smoke trail for a trick", 42, kSoft);
    auto* fade = rect->gameObject().AddComponent<UIPopFade>();
    fade->_group = group;
    fade->_startInvis = true;
    fade->_fadeInDurration = 0.5f;
    fade->_fadeOutDurration = 0.5f;
    rect->gameObject().AddComponent<LoadingScreen>()->_group = fade;
}

}  // namespace

void AddMenuManagers(engine::GameObject& hostRoot) {
    icons::RegisterIcons();
    engine::Transform* canvas = &ui::Canvas(&hostRoot.transform(), "MenuCanvas", 800)->transform();
    Letterbox(canvas);
    FartZoneVignette(canvas);
    BossBirdPanel(canvas);
    PopUps(canvas);
    auto* pauseButton = CornerButton(canvas, "PauseButton", "icon_pause", 1);
    pauseButton->navigable = false;  // the pause key presses it; in a chase the arrows steer

    auto* dim = ui::FullScreenGroup(canvas, "BlackPanel", kDim, 0);
    dim->blocksRaycasts = false;
    dim->gameObject().AddComponent<BlackPanel>()->canvasGroup = dim;

    PauseMenuPanel(canvas, pauseButton);
    // The 3-2-1 after resuming a chase, big in the middle of the screen.
    auto* countdown = ui::Label(ui::CentredRect(canvas, "ResumeCountdown", {0, 200}, {600, 400}), "", 300, kFill);
    countdown->fontStyle = engine::FontStyle::Bold;
    countdown->gameObject().AddComponent<engine::Shadow>()->effectDistance = {8, -8};
    canvas->gameObject().GetComponentInChildren<PauseMenu>()->countdownText = countdown;
    SettingsPanel(canvas);
    ConfirmDialog(canvas);
    LoadingPanel(&hostRoot.transform());
}

}  // namespace content
