/*
 * Shows or hides one menu object and closes it after each jump; an unset object is skipped, so the
 * jumps work without it.
 */
#include "ui/shortcut_menu.h"

#include "levels/zorlan_levels.h"

void ShortcutMenu::OpenShortcutMenu() {
    if (shortcutMenu) shortcutMenu->SetActive(true);
}

void ShortcutMenu::CloseShortcutMenu() {
    if (shortcutMenu) shortcutMenu->SetActive(false);
}

void ShortcutMenu::Title() {
    ZorlanLevels::LoadNoFade(ZorlanLevels::Title());
    CloseShortcutMenu();
}

void ShortcutMenu::LoadCanyon1() {
    ZorlanLevels::LoadNoFade(ZorlanLevels::Canyon_1());
    CloseShortcutMenu();
}
