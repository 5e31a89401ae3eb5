// The demo flow's result screen: the last chase's figures, and its two buttons.
#include <gtest/gtest.h>

#include "chase/chase_sequence.h"
#include "content/level_panels.h"
#include "levels/level_result_screen.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/ui_clicks.h"
#include "support/game_world.h"

namespace {

TEST(ResultScreen, TimesReadAsPaddedMinutesAndSecondsWithHoursPastAnHour) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 3599.9 stays 59:59. Minutes are padded only once there are
    // hours, and hours do not roll over into days: 90061 is 25 * 3600 + 1 * 60 + 1, so 25:01:01.
    for (const Case c : {Case{0, "0:00"}, Case{-3, "0:00"}, Case{6.5f, "0:06"}, Case{65.4f, "1:05"}, Case{600, "10:00"},
                         Case{3599.9f, "59:59"}, Case{3600, "1:00:00"}, Case{3725, "1:02:05"}, Case{90061, "25:01:01"}})
        EXPECT_EQ(LevelResultScreen::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(ResultScreen, RanksAreOneStarBelowTwo) {
    for (const auto& [rating, text] : {std::pair{0, "*"}, {1, "*"}, {2, "**"}, {3, "***"}})
        EXPECT_EQ(LevelResultScreen::RankText(rating), text) << rating;
}

// The result scene as "ResultTest" (a menu descriptor that goes on to the title), after a chase
// of Forest_2.
void StartResultScene(testkit::GameWorld& game, const LevelStats& stats) {
    // The descriptor and the build list entry have to exist before Start, which looks the scene up
    // by name.
    auto& assets = engine::World::current().assets();
    auto* level = assets.Create<ZorlanLevel>("ResultTest");
    level->levelScene = "Scenes/ResultTest.scene";
    level->type = ZorlanLevel::Type::Menu;
    level->next = assets.Find<ZorlanLevel>("___TITLE");
    engine::SceneManager::AddToBuildList("ResultTest", content::BuildResultScene);
    // Set before Start, so the figures are there however early the screen reads them.
    ChaseSequence::currentStats = stats;
    ASSERT_TRUE(game.Start("ResultTest"));
    // Start brings in the current save, so the last level can be set only afterwards, and it must
    // be set before the first frame fills the labels. ResultTest is a menu and does not overwrite
    // it.
    SaveMan::CurrentSave().lastLevel = "Forest_2";
    game.Frames(1);
}

std::string Label(const char* name) { return engine::GameObject::Find(name)->GetComponent<engine::Text>()->text; }

TEST(ResultScreen, ShowsTheLastChaseAndItsLevel) {
    testkit::GameWorld game;
    // The four figures are rating, seconds, birds collected and birds in all. 3725 s is 3600 + 2 *
    // 60 + 5, hence 1:02:05, and a rating of 0 still shows one star.
    StartResultScene(game, LevelStats{0, 3725, 2, 4});
    EXPECT_EQ(Label("Result_CompletionTime"), "1:02:05");
    EXPECT_EQ(Label("Result_BirdsCollected"), "2 of 4 birds");
    EXPECT_EQ(Label("Result_Rank"), "*");
    // The number and name belong to the save's last level, not to the ResultTest descriptor that
    // is on screen.
    EXPECT_EQ(Label("Result_LevelNumber"), "2");
    EXPECT_EQ(Label("Result_LevelName"), ZorlanLevels::GetLevel("Forest_2")->GetLocalizedName());
}

TEST(ResultScreen, ContinueGoesOnAndReplayReplaysTheLastLevelOncePerLoad) {
    struct Case {
        const char* button;
        const char* other;
        const char* scene;
    };
    for (const Case c : {Case{"Result_ContinueButton", "Result_ReplayButton", "___TITLE"},
                         Case{"Result_ReplayButton", "Result_ContinueButton", "Forest_2"}}) {
        testkit::GameWorld game;
        StartResultScene(game, LevelStats{3, 80, 4, 4});
        ASSERT_TRUE(engine::UiClicks::ClickButtonNamed(c.button)) << c.button;
        // One frame lets the first button's load get under way before the other button is tried.
        game.Frames(1);
        engine::UiClicks::ClickButtonNamed(c.other);
        EXPECT_EQ(game.log().Count("already loading"), 0) << c.other << " is refused while the load runs";
        // Arriving at the first button's scene shows that the second press did not take over the
        // load.
        ASSERT_TRUE(game.RunUntil([&] { return game.activeScene() == c.scene && !ZorlanLevels::IsLoading(); }, 10)) << c.button;
    }
}

}  // namespace
