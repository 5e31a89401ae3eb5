#pragma once
// The level flow's UI: the panels around a chase and the demo flow's result screen.
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace content {

// The introduction and level-complete panels of a chase level, built at the scene's root (the
// introduction deactivates the chase's object while it waits, so nothing of it may sit below),
// and the introduction's camera, placed to look at the player's start. Objects with stable names
// for scripts and tests:
//   LevelPanels                       Canvas (sorting order 50)
//     LevelIntroduction               LevelIntroductionController
//       LevelIntroPanel               CanvasGroup: the panel
//         LevelIntro_Card             LeanAnim: LevelIntro_LevelCount, LevelIntro_LevelName,
//                                     LevelIntro_Stars, LevelIntro_Line1, LevelIntro_Line2,
//                                     LevelIntro_Birds (LevelIntro_BirdIcon0..7), LevelIntro_BossIcon,
//                                     LevelIntro_PlayButton (Button)
//     LevelCompletePanel              CanvasGroup + LevelCompletePanel
//       LevelComplete_Card            LeanAnim: LevelComplete_LevelCount, LevelComplete_LevelName,
//                                     LevelComplete_Stars, LevelComplete_BirdCount,
//                                     LevelComplete_Birds (LevelComplete_BirdIcon0..7),
//                                     LevelComplete_BossIcon, LevelComplete_ReplayButton (Button),
//                                     LevelComplete_NextLevelButton (Button)
//   LevelIntro_Camera                 Camera tagged "MainCamera", shown during the introduction
// Each star row holds Star1..Star3, each with a Filled and an Unfilled picture.
void AddLevelPanels(engine::GameObject& chaseRoot);

// The demo flow's result scene (for "_DemoLevelFinish"): the last chase's time, birds and rank.
//   ResultCanvas                      Canvas
//     ResultScreen                    LevelResultScreen: Result_LevelNumber, Result_LevelName,
//                                     Result_CompletionTime, Result_BirdsCollected, Result_BirdsMax,
//                                     Result_Rank, Result_ContinueButton, Result_ReplayButton (Buttons)
void BuildResultScene(engine::Scene scene);

}  // namespace content
