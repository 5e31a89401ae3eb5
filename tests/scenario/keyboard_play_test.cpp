// The game played from the keyboard alone, through the real host and scenes: a recorded keys-only
// run of Forest_1 replayed as a script, and the way from the title to a level's PLAY by the arrow
// keys and Return.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/script_wiring.h"
#include "chase/chase_sequence.h"
#include "levels/save_data.h"
#include "levels/save_man.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_navigation.h"
#include "support/game_world.h"
#include "support/scenario_script.h"

namespace {

const std::string kKeysOnly = std::string(FLOCKCHASE_SCENARIO_DIR) + "/forest1_keys_only.txt";

TEST(KeyboardPlay, TheKeysOnlyScriptWinsForest1) {
    // The script holds keys and nothing else: no pointer, no sensor swipes, no clicks by name.
    std::ifstream file(kKeysOnly);
    ASSERT_TRUE(file) << kKeysOnly;
    std::set<std::string> keys;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string t, command, key;
        words >> t >> command >> key;
        ASSERT_TRUE(command == "down" || command == "up") << line;
        keys.insert(key);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"Return", "Left", "Right", "E"}));

    testkit::GameWorld game;
    ASSERT_TRUE(testkit::UseScript(game, kKeysOnly));
    ASSERT_TRUE(game.Start("Forest_1"));
    ASSERT_TRUE(game.RunUntil([] { return ChaseSequence::main.get() && ChaseSequence::main->winned; }, 200))
        << "the chase was not won; birds flocked: " << game.log().Count("wild bird flocked");
    EXPECT_EQ(game.analytics().Count("BirdCollected"), 3);
    EXPECT_GE(game.analytics().Count("TunnelSuccess"), 3) << "the swipe key tricked in every tunnel";
}

// Steps until the focused control is the one named, pressing `key` at most `presses` times.
bool FocusBy(testkit::GameWorld& game, engine::KeyCode key, const char* name, int presses = 6) {
    for (int i = 0; i <= presses; ++i) {
        engine::Selectable* f = engine::UiNavigation::Current().focused();
        if (f && f->gameObject().name == name) return true;
        game.input().Press(key);
        game.Seconds(0.3);
    }
    return false;
}

TEST(KeyboardPlay, ArrowsAndReturnLeadFromTheTitleThroughTheMapToAChase) {
    testkit::GameWorld game;
    // A player who has played before: the title asks before erasing.
    ZorlanSaveData saved;
    saved.isNew = false;
    saved.GetLevel("Forest_1").rating = 2;
    std::ofstream(game.dataDir() / SaveMan::dataFilename) << saved.ToJson();
    ASSERT_TRUE(game.Start("___TITLE"));
    game.Seconds(2);
    game.input().Press(engine::KeyCode::Down);  // the first key shows the focus
    game.Seconds(0.3);
    ASSERT_TRUE(FocusBy(game, engine::KeyCode::Down, "NewGameButton"));
    game.input().Press(engine::KeyCode::Return);
    game.Seconds(0.8);
    engine::Selectable* f = engine::UiNavigation::Current().focused();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->gameObject().name, "ConfirmNoButton") << "the erase dialog starts on the safe choice";
    ASSERT_TRUE(FocusBy(game, engine::KeyCode::Left, "ConfirmYesButton"));
    game.input().Press(engine::KeyCode::Return);

    ASSERT_TRUE(game.RunUntil([&] { return game.activeScene() == "__LEVELSELECT"; }, 10));
    // The map opens on the first level; its panel's PLAY takes the focus.
    ASSERT_TRUE(game.RunUntil(
        [] {
            engine::Selectable* s = engine::UiNavigation::Current().focused();
            return s && s->gameObject().name == "LevelSelect_PlayButton";
        },
        25))
        << "no focus on the map's PLAY; focus on "
        << (engine::UiNavigation::Current().focused() ? engine::UiNavigation::Current().focused()->gameObject().name : "nothing")
        << ", candidates " << engine::UiNavigation::Current().Candidates().size();
    game.input().Press(engine::KeyCode::Return);
    ASSERT_TRUE(game.RunUntil([&] { return game.activeScene() == "Forest_1"; }, 15));
    ASSERT_TRUE(game.RunUntil(
        [] {
            engine::Selectable* s = engine::UiNavigation::Current().focused();
            return s && s->gameObject().name == "LevelIntro_PlayButton";
        },
        10))
        << "no focus on the level's PLAY";
    game.input().Press(engine::KeyCode::Return);
    EXPECT_TRUE(game.RunUntil([] { return ChaseSequence::main.get() && ChaseSequence::main->gameObject().activeInHierarchy(); }, 5))
        << "PLAY did not start the chase";
}

}  // namespace
