#pragma once
// SettingsTabs: the settings panel's pages ("Sound", "Display", …), one shown at a time. Each page
// is a canvas group with the tab button that shows it; the shown page's tab is highlighted and the
// others let the pointer through. A page added later (controls, accessibility) is one more entry.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

class SettingsTabs : public engine::Behaviour {
public:
    struct Page {
        engine::Ref<engine::Button> tab;
        engine::Ref<engine::CanvasGroup> group;
    };
    std::vector<Page> pages;
    engine::Color selectedColor{0.18f, 0.55f, 0.85f, 1};
    engine::Color idleColor{0.30f, 0.36f, 0.44f, 1};

    int shown() const { return shown_; }
    // Shows page `index` (out of range: nothing changes).
    void ShowPage(int index);

    void Start() override;

private:
    int shown_ = 0;
};
