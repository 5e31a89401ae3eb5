#include "chase/chase_host_calls.h"

#include "chase/boss_bird_ui.h"
#include "chase/fart_zone_ui.h"
#include "framework/zorlan_singletons.h"
#include "ui/letterboxer.h"
#include "ui/ui_pop_system.h"

namespace chase_host {

namespace {

ZorlanSingletons* Registry() { return ZorlanSingletons::main.get().get(); }

// Each helper calls the manager's operation only if the manager has it.
template <class T>
void CallHide(T* manager) {
    if constexpr (requires { manager->Hide(); })
        if (manager) manager->Hide();
}
template <class T>
void CallShow(T* manager) {
    if constexpr (requires { manager->Show(); })
        if (manager) manager->Show();
}
template <class T>
void CallShow(T* manager, const std::string& text) {
    if constexpr (requires { manager->Show(text); })
        if (manager) manager->Show(text);
}
template <class T>
void CallActivateMenu(T* manager, int index) {
    if constexpr (requires { manager->ActivateMenu(index); })
        if (manager) manager->ActivateMenu(index);
}
template <class T>
void CallDeactivateMenus(T* manager) {
    if constexpr (requires { manager->DeactivateMenus(); })
        if (manager) manager->DeactivateMenus();
}

}  // namespace

void HideLetterbox() {
    if (auto* r = Registry()) CallHide(r->letterboxer.get());
}

void ActivateMenu(int index) {
    if (auto* r = Registry()) CallActivateMenu(r->uiPopUps.get(), index);
}

void DeactivateMenus() {
    if (auto* r = Registry()) CallDeactivateMenus(r->uiPopUps.get());
}

void ShowFartZone() {
    if (auto* r = Registry()) CallShow(r->fartZoneUI.get());
}

void HideFartZone() {
    if (auto* r = Registry()) CallHide(r->fartZoneUI.get());
}

void ShowBossPanel(const std::string& bossBirdName) {
    if (auto* r = Registry()) CallShow(r->bossBirdUI.get(), bossBirdName);
}

void Play(Sound) {
    // AudioMan has no sound events yet; the chase's sounds join here when it does.
}

}  // namespace chase_host
