#pragma once
// The tutorial overlays of the first levels, built under the chase's root so that their scripts
// start with the chase (the introduction keeps it inactive until Play). Other scenes get nothing.
// Objects with stable names for scripts and tests:
//   Onboarding                      Forest1Onboarding | Forest2Onboarding | Canyon2Onboarding
//     OnboardingCanvas              Canvas (sorting order 40)
//       Onboarding_Thumb            CanvasGroup pt1 (Forest_1): Onboarding_ThumbText,
//                                   Onboarding_ThumbKeys, Onboarding_LeftArrow, Onboarding_RightArrow,
//                                   Onboarding_Cursor (OnboardingCursor, Animator pt1animation,
//                                   Tutorial_Thumb; Ring, Center)
//       Onboarding_Drafting         CanvasGroup pt2 (Forest_1): Onboarding_DraftingText,
//                                   Onboarding_DraftingKeys, Onboarding_ContrailArrows
//                                   (OnboardingContrailArrows; ContrailArrowLeft, ContrailArrowRight)
//       Onboarding_Swipe            CanvasGroup pt3 (Forest_1, Forest_2): Onboarding_SwipeText,
//                                   Onboarding_SwipeKeys, Onboarding_RingText
//       Onboarding_Directional      CanvasGroup pt4 (Canyon_2): Onboarding_DirectionalText,
//                                   Onboarding_DirectionalKeys
#include <string>

#include "platform/core/game_object.h"

namespace content {

// Adds the tutorial of `sceneName` ("Forest_1", "Forest_2", "Canyon_2") below `chaseRoot`;
// returns false (and adds nothing) for any other scene.
bool AddOnboarding(engine::GameObject& chaseRoot, const std::string& sceneName);
// For a course with rings and no tutorial: the prompt a ring's wait shows (what to swipe, and how).
//   WaitPrompt                      WaitPrompt
//     WaitPromptCanvas              Canvas (sorting order 40)
//       WaitPrompt_Panel            CanvasGroup: WaitPrompt_PanelText, WaitPrompt_PanelKeys,
//                                   WaitPrompt_Arrows (WaitPrompt_LeftArrow, WaitPrompt_RightArrow)
void AddWaitPrompt(engine::GameObject& chaseRoot);

}  // namespace content
