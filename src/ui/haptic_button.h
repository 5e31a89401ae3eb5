#pragma once
// HapticButton: makes the button on its object click audibly and buzz when pressed.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

class HapticButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;

    void OnPressed();

    void Awake() override;
};
