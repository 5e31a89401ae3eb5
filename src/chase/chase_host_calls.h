#pragma once
// The host services the chase calls through the registry: the letterbox bars, the pop-up prompts,
// the fart zone vignette and the boss panel. Fire-and-forget calls that do nothing without a host
// or without that manager (a bare test scene), instead of failing on the empty registry.
#include <string>

namespace chase_host {

void HideLetterbox();
// Pops up the prompt with this index (6 is the fail notice).
void ActivateMenu(int index);
void DeactivateMenus();
void ShowFartZone();
void HideFartZone();
void ShowBossPanel(const std::string& bossBirdName);

}  // namespace chase_host
