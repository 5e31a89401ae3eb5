#pragma once
// The host services the chase calls: the letterbox bars, the pop-up prompts, the fart zone
// vignette, the boss panel and the chase's sounds. Each is a fire-and-forget call that does nothing
// without a host (a bare test scene).
//
// The host's managers are still growing: a call that its manager does not offer yet is skipped,
// decided when this file is compiled, so the chase calls it as soon as the manager has it.
#include <string>

namespace chase_host {

void HideLetterbox();
// Pops up the prompt with this index (6 is the fail notice).
void ActivateMenu(int index);
void DeactivateMenus();
void ShowFartZone();
void HideFartZone();
void ShowBossPanel(const std::string& bossBirdName);

// The chase's sound events, played at volume factor 1 with no pitch override.
enum class Sound { FartCloud_Success, TrickCloud_Success, HeroBird_Squack };
void Play(Sound sound);

}  // namespace chase_host
