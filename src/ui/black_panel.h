#pragma once
// BlackPanel: the dimming panel behind menus. It eases toward shown or hidden in unscaled time
// (quicker in than out), so it works while the game is paused, and catches the pointer only while
// it can be seen.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"

class BlackPanel : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool showing = false;

    static constexpr float kShowRate = 8;
    static constexpr float kHideRate = 4;

    void Show() { showing = true; }
    void Hide() { showing = false; }

    void Update() override;
};
