/*
 * The base class handles the click, its log line and the lookup of the bridge; each derived button
 * supplies just the one request to send.
 */
#include "input/veltra_status_buttons.h"

#include "input/zorlan_bridge2.h"
#include "platform/core/log.h"

void VeltraSettingButton::Awake() {
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.get()) button->onClick.Subscribe(this, [this] { OnClick(); });
}

void VeltraSettingButton::OnClick() {
    engine::Debug::Log(gameObject().name + ": Button Pushed");
    // Looked up at the click, not kept, so a button may exist before the bridge does.
    if (ZorlanBridge2* bridge = ZorlanBridge2::main.get().get()) {
        Request(*bridge);
    } else {
        engine::Debug::LogWarning(gameObject().name + ": no gesture bridge in this scene to pass the request to");
    }
}

void AirPlaneModeButton::Request(ZorlanBridge2& bridge) { bridge.TurnOffAirplaneMode(); }
void BatterySaver::Request(ZorlanBridge2& bridge) { bridge.TurnOffBatterySaver(); }
void HovrixButton::Request(ZorlanBridge2& bridge) { bridge.TurnOnHovrix(); }
