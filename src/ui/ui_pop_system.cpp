/*
 * Looks prompts up through one bounds-checked accessor, so callers may pass any index.
 * ActivateMenu remembers its index for DeactivateMenus, while the keyboard shortcut leaves that
 * index alone.
 */
#include "ui/ui_pop_system.h"

#include <string>

#include "platform/core/input.h"
#include "platform/core/log.h"

UIPopElement* UIPopSystem::PromptAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_menus.size())) return nullptr;
    return _menus[static_cast<size_t>(index)].get();
}

void UIPopSystem::ActivateMenu(int index) {
    UIPopElement* prompt = PromptAt(index);
    if (!prompt) return;
    // Stored after the null check, so a rejected index leaves the earlier prompt as the one to pop
    // down.
    _activeIndex = index;
    prompt->PopUp();
    engine::Debug::Log("activating menu " + std::to_string(index));
}

void UIPopSystem::DeactivateMenus() {
    if (UIPopElement* prompt = PromptAt(_activeIndex)) prompt->PopDown();
}

void UIPopSystem::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::U))
        if (UIPopElement* prompt = PromptAt(kShortcutPrompt)) prompt->PopUp();
    if (engine::Input::GetKeyDown(engine::KeyCode::I))
        if (UIPopElement* prompt = PromptAt(kShortcutPrompt)) prompt->PopDown();
}
