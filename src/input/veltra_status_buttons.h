#pragma once
// The status overlay's buttons: each asks the polling bridge (ZorlanBridge2::main) to change one device
// setting. A click logs "<object name>: Button Pushed". They hear their Button from creation on, so a
// click in the frame a reason panel appears is not lost.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

class ZorlanBridge2;

class VeltraSettingButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _button;  // on the same object

    void Awake() override;
    void OnClick();

protected:
    virtual void Request(ZorlanBridge2& bridge) = 0;
};

class AirPlaneModeButton : public VeltraSettingButton {
protected:
    void Request(ZorlanBridge2& bridge) override;
};

class BatterySaver : public VeltraSettingButton {
protected:
    void Request(ZorlanBridge2& bridge) override;
};

class HovrixButton : public VeltraSettingButton {
protected:
    void Request(ZorlanBridge2& bridge) override;
};
