/*
 * Looks the registry up anew on each call instead of caching it, and wraps common button
 * operations in null checks.
 */
#include "ui/host_links.h"

#include "framework/zorlan_singletons.h"
#include "ui/black_panel.h"
#include "ui/settings_menu_panel.h"

namespace menus {

// The first get() reads the class-wide reference, the second turns it into a pointer, null when
// there is no registry.
ZorlanSingletons* Registry() { return ZorlanSingletons::main.get().get(); }

BlackPanel* HostBlackPanel() {
    ZorlanSingletons* registry = Registry();
    return registry ? registry->blackPanel.get() : nullptr;
}

SettingsMenuPanel* HostSettings() {
    ZorlanSingletons* registry = Registry();
    return registry ? registry->settings.get() : nullptr;
}

bool CanPause() {
    ZorlanSingletons* registry = Registry();
    return !registry || registry->CanPause();
}

void OnClick(const engine::Ref<engine::Button>& button, const engine::Object* owner, std::function<void()> fn) {
    // fn is moved into the subscription; with an empty button it is dropped and never called.
    if (engine::Button* b = button.get()) b->onClick.Subscribe(owner, std::move(fn));
}

void SetButtonActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.get()) b->gameObject().SetActive(active);
}

}  // namespace menus
