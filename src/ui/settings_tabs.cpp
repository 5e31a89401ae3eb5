/*
 * Wires each page's tab to ShowPage, which walks the whole list on every switch, so the old page
 * is hidden in the same pass that reveals the new one.
 */
#include "ui/settings_tabs.h"

#include "platform/core/game_object.h"
#include "ui/host_links.h"

void SettingsTabs::Start() {
    // The handler keeps the index by value, so reordering pages after Start would make tabs show
    // the wrong page.
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) menus::OnClick(pages[i].tab, this, [this, i] { ShowPage(i); });
    ShowPage(0);
}

void SettingsTabs::ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    shown_ = index;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const bool on = i == index;
        if (engine::CanvasGroup* group = pages[i].group.get()) {
            group->alpha = on ? 1.f : 0.f;
            group->blocksRaycasts = on;
            group->interactable = on;
        }
        if (engine::Button* tab = pages[i].tab.get())
            if (auto* image = tab->gameObject().GetComponent<engine::Image>()) image->color = on ? selectedColor : idleColor;
    }
}
