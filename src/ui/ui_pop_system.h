#pragma once
// UIPopSystem: the indexed on-screen prompts. It shows one by index and hides the one shown last.
// Indices outside the array and empty slots are skipped, so a scene with no prompts (or fewer
// than a caller expects) is safe. U and I pop prompt 4 up and down (a keyboard shortcut).
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "ui/ui_pop_element.h"

class UIPopSystem : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIPopElement>> _menus;
    int _activeIndex = 0;

    static constexpr int kShortcutPrompt = 4;

    // Pops the prompt up and logs "activating menu <index>"; other prompts are left as they are.
    void ActivateMenu(int index);
    // Pops down the prompt shown last.
    void DeactivateMenus();

    void Update() override;

private:
    // The prompt at `index`, or null when the index is outside the array or the slot is empty.
    UIPopElement* PromptAt(int index) const;
};
