// The input area's part of the persistent host: the sensor status overlay and its reason panels.
//
//   SensorStatusCanvas (sorting 900, VeltraServiceStatusMenu)
//     SensorStatusOverlay (CanvasGroup, hidden: alpha 0, not blocking, not interactable)
//       BlockedBySettings      + button "HovrixButton"        (turns the sensor on)
//       BlockedByAirPlaneMode  + button "AirPlaneModeButton"  (turns air-plane mode off)
//       BlockedByBattery       + button "BatterySaverButton"  (turns battery saver off)
//       BlockedByCountryCode
//       VeltraOutOfDate
// Every reason panel starts hidden, so only the shown reason's button can be clicked.
#include <string>
#include <vector>

#include "content/host.h"
#include "content/ui_kit.h"
#include "input/controls.h"
#include "platform/core/log.h"
#include "platform/core/settings_file.h"
#include "ui/accessibility.h"
#include "input/veltra_service_status_menu.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/ui/ui_navigation.h"
#include "input/veltra_status_buttons.h"

namespace content {

namespace {

const engine::Color kDim{0.f, 0.f, 0.f, 0.8f};
const engine::Color kPanel{0.12f, 0.16f, 0.22f, 1.f};
const engine::Color kAction{0.18f, 0.55f, 0.85f, 1.f};
const engine::Color kAccent{0.95f, 0.75f, 0.25f, 1.f};

// A card with the hand sensor's icon and the reason, which wraps inside it; a reason the player
// can act on adds its button at the bottom.
engine::GameObject* ReasonPanel(engine::Transform* overlay, std::string name, std::string message) {
    auto* rect = ui::CentredRect(overlay, name, {0, 0}, {900, 720});
    ui::Image(rect, kPanel, engine::Image::Shape::Rounded)->cornerRadius = 40;
    ui::Icon(ui::CentredRect(&rect->transform(), name + "_Icon", {0, 230}, {150, 150}), "icon_hand", kAccent);
    ui::Label(ui::Rect(&rect->transform(), name + "_Message", {0.06f, 0.36f}, {0.94f, 0.68f}), std::move(message), 50);
    rect->gameObject().SetActive(false);
    return &rect->gameObject();
}

template <class Action>
void SettingButton(engine::GameObject& panel, std::string name, std::string label) {
    auto* button = ui::Button(&panel.transform(), std::move(name), std::move(label), {0, -210}, {760, 130}, kAction);
    button->gameObject().AddComponent<Action>();
}

}  // namespace

void AddInputManagers(engine::GameObject& hostRoot) {
    // The swipe keys and buttons send full hand swipes through the sensor, so they reach every
    // path a swipe of the hand reaches.
    engine::DesktopGestureSensor::Current().swipeKeys = [] { return Controls::SwipeThisFrame(); };
    // The player's controls and accessibility choices, from the desktop settings file.
    auto& file = engine::SettingsFile::Shared();
    std::vector<std::string> problems;
    Controls::settings = Controls::FromJson(file.Section("controls"), problems);
    Accessibility::settings = Accessibility::FromJson(file.Section("accessibility"), problems);
    for (const std::string& p : problems) engine::Debug::LogWarning(file.path().string() + ": " + p + "; the default is used");
    Controls::Apply();
    Accessibility::Apply();
    engine::UiNavigation::Current().commands = Controls::MenuCommands;

    auto* canvas = ui::Canvas(&hostRoot.transform(), "SensorStatusCanvas", 900);
    auto* menu = canvas->gameObject().AddComponent<VeltraServiceStatusMenu>();

    auto* overlay = ui::FullScreenGroup(&canvas->transform(), "SensorStatusOverlay", kDim, 0);
    overlay->blocksRaycasts = false;
    overlay->interactable = false;
    menu->_group = overlay;
    engine::Transform* area = &overlay->transform();

    auto* settings = ReasonPanel(area, "BlockedBySettings", "The hand sensor is switched off in the phone's settings.");
    SettingButton<HovrixButton>(*settings, "HovrixButton", "Turn the sensor on");
    auto* airPlane = ReasonPanel(area, "BlockedByAirPlaneMode", "Air-plane mode is on.\nThe hand sensor needs it off.");
    SettingButton<AirPlaneModeButton>(*airPlane, "AirPlaneModeButton", "Turn air-plane mode off");
    auto* battery = ReasonPanel(area, "BlockedByBattery", "Battery saver is on.\nThe hand sensor needs it off.");
    SettingButton<BatterySaver>(*battery, "BatterySaverButton", "Turn battery saver off");

    menu->_blockedBySettings = settings;
    menu->_blockedByAirPlaneMode = airPlane;
    menu->_blockedByBattery = battery;
    menu->_blockedByCountryCode = ReasonPanel(area, "BlockedByCountryCode", "The hand sensor is not available in this country.");
    menu->_veltraOutOfDate =
        ReasonPanel(area, "VeltraOutOfDate", "The hand sensor service is out of date. Update it to play with gestures.");
}

}  // namespace content
