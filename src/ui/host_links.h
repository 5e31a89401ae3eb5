#pragma once
// Shortcuts from the menus to the persistent host's managers. Each reads null when there is no
// host or it lacks that manager, so a menu still works on its own (tests, tools).
#include <functional>

#include "platform/core/ref.h"
#include "platform/ui/button.h"

class ZorlanSingletons;
class BlackPanel;
class SettingsMenuPanel;

namespace menus {

ZorlanSingletons* Registry();
BlackPanel* HostBlackPanel();
SettingsMenuPanel* HostSettings();
// The registry's CanPause(): no load and no screen fade running. True without a registry.
bool CanPause();

// A click listener that lives as long as `owner`; nothing happens for an empty button.
void OnClick(const engine::Ref<engine::Button>& button, const engine::Object* owner, std::function<void()> fn);
// Shows or hides the button's object; nothing for an empty button.
void SetButtonActive(const engine::Ref<engine::Button>& button, bool active);

}  // namespace menus
