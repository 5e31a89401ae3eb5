#pragma once
// EaseyButton: a hidden corner button for testers. A press raises LowerLeftWasPressed for two
// frames (the title menu then marks every level of the save completed), then lowers it again.
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

class EaseyButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> lowerLeft;
    int resetLowerLeft = 0;
    static inline engine::ClassWide<bool> LowerLeftWasPressed{false};

    void OnLowerLeftPressed();

    void Start() override;
    void Update() override;
};
