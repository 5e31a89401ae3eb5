#pragma once
// ShortcutMenu: a developer menu with jumps to the title and to the first canyon level.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class ShortcutMenu : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> shortcutMenu;

    void OpenShortcutMenu();
    void CloseShortcutMenu();
    // Each loads without a fade and closes the menu.
    void Title();
    void LoadCanyon1();
};
