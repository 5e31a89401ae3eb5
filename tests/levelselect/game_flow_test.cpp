// The game's way through the map, from the boot scene: title → map → a level → back to the map.
#include <gtest/gtest.h>

#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/level_selectable.h"
#include "levelselect/map_fixture.h"
#include "platform/ui/ui_clicks.h"

namespace {

using lstest::MapFixture;

bool Arrived(MapFixture& map, const char* scene) {
    return map.game.RunUntil([&] { return map.game.activeScene() == scene && !ZorlanLevels::IsLoading(); }, 20);
}

// A new game from the boot scene: the title, the map, a tap on Forest_1 and Play.
void PlayTheFirstLevelOfANewGame(MapFixture& map) {
    ASSERT_TRUE(map.game.Start());
    ASSERT_TRUE(Arrived(map, "___TITLE"));
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("NewGameButton"));
    ASSERT_TRUE(Arrived(map, "__LEVELSELECT"));
    EXPECT_TRUE(map.controller().animationIsLockInput) << "a new game's first visit pans over the map";
    map.WaitForInput();
    ASSERT_EQ(map.controller().focusedLevel.get(), &map.level("Forest_1")) << "the pan ends on the first level";
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelSelect_PlayButton"));
    ASSERT_TRUE(Arrived(map, "Forest_1"));
}

TEST(LevelSelectFlow, FromTheTitleToALevelAndBackWithTheCompletionSequence) {
    MapFixture map;
    PlayTheFirstLevelOfANewGame(map);
    if (HasFatalFailure()) return;
    EXPECT_EQ(SaveMan::CurrentSave().lastLevel, "Forest_1");

    // Won: the chase writes the record, the results panel asks for the sequence and goes back.
    ZorlanSaveData::Level& record = SaveMan::CurrentSave().GetLevel("Forest_1");
    record.completed = true;
    record.rating = 3;
    LevelSelectController::animateToNext = true;
    ZorlanLevels::LoadWithFade(ZorlanLevels::LevelSelect(), Fade::Black);
    ASSERT_TRUE(Arrived(map, "__LEVELSELECT"));
    EXPECT_TRUE(map.controller().animationIsLockInput) << "the completion sequence plays";
    map.WaitForInput();
    EXPECT_EQ(map.controller().focusedLevel.get(), &map.level("Forest_2")) << "on to the next level";
    EXPECT_EQ(SaveMan::CurrentSave().GetLevel("Forest_1").lastRating, 3);

    // The pause menu's level-select button from the next level.
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelSelect_PlayButton"));
    ASSERT_TRUE(Arrived(map, "Forest_2"));
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("PauseButton"));
    map.game.Frames(2);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("PauseLevelSelectButton"));
    ASSERT_TRUE(Arrived(map, "__LEVELSELECT"));
    EXPECT_EQ(map.controller().focusedLevel.get(), &map.level("Forest_2"));
    EXPECT_FALSE(map.controller().animationIsLockInput);
}

TEST(LevelSelectFlow, TheTitleForgetsACompletionTheMapNeverShowed) {
    MapFixture map;
    PlayTheFirstLevelOfANewGame(map);
    if (HasFatalFailure()) return;

    // Won, then Pause → Main menu before the map; Continue opens the map without the sequence.
    ZorlanSaveData::Level& record = SaveMan::CurrentSave().GetLevel("Forest_1");
    record.completed = true;
    record.rating = 3;
    LevelSelectController::animateToNext = true;
    map.game.Seconds(1);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("PauseButton"));
    map.game.Frames(2);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("PauseMainMenuButton"));
    ASSERT_TRUE(Arrived(map, "___TITLE"));
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("ContinueButton"));
    ASSERT_TRUE(Arrived(map, "__LEVELSELECT"));
    EXPECT_FALSE(map.controller().animationIsLockInput) << "the completion sequence replayed";
    EXPECT_EQ(map.controller().focusedLevel.get(), &map.level("Forest_1"));
}

TEST(LevelSelectFlow, PlayPressedWhileTheMapStillFadesInWaitsForTheFadeAndLoadsTheLevel) {
    MapFixture map;
    PlayTheFirstLevelOfANewGame(map);
    if (HasFatalFailure()) return;

    // Back to the map from the pause menu; Play the moment the map is there, under the fade.
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("PauseButton"));
    map.game.Frames(2);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("PauseLevelSelectButton"));
    ASSERT_TRUE(map.game.RunUntil([&] { return map.game.activeScene() == "__LEVELSELECT"; }, 20));
    map.game.Frames(2);
    ASSERT_TRUE(ZorlanLevels::IsLoading()) << "the fade back in should still be running";
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelSelect_PlayButton"));
    EXPECT_TRUE(Arrived(map, "Forest_1")) << "the press was lost and the map stayed hidden";
    EXPECT_EQ(map.game.log().Count("Cannot load"), 0);
}

}  // namespace
