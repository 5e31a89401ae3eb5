/*
 * Passes the chase's UI requests on to the panels held by the singleton registry. Every call does
 * nothing when the registry or the panel it needs is missing, so chase code can call without
 * checking.
 */
#include "chase/chase_host_calls.h"

#include "chase/boss_bird_ui.h"
#include "chase/fart_zone_ui.h"
#include "framework/zorlan_singletons.h"
#include "ui/letterboxer.h"
#include "ui/ui_pop_system.h"

namespace chase_host {

namespace {
// Looked up anew for each call, so no pointer to the registry is kept between calls.
ZorlanSingletons* Registry() { return ZorlanSingletons::main.get().get(); }
}  // namespace

void HideLetterbox() {
    if (auto* r = Registry(); r && r->letterboxer) r->letterboxer->Hide();
}

void ActivateMenu(int index) {
    if (auto* r = Registry(); r && r->uiPopUps) r->uiPopUps->ActivateMenu(index);
}

void DeactivateMenus() {
    if (auto* r = Registry(); r && r->uiPopUps) r->uiPopUps->DeactivateMenus();
}

void ShowFartZone() {
    if (auto* r = Registry(); r && r->fartZoneUI) r->fartZoneUI->Show();
}

void HideFartZone() {
    if (auto* r = Registry(); r && r->fartZoneUI) r->fartZoneUI->Hide();
}

void ShowBossPanel(const std::string& bossBirdName) {
    if (auto* r = Registry(); r && r->bossBirdUI) r->bossBirdUI->Show(bossBirdName);
}

}  // namespace chase_host
