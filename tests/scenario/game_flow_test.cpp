// The ways between the game's screens, played headless from their start: every one of them ends
// on a live screen, never on a dead one, the title or the demo's lose scene in the full game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chase/chase_sequence.h"
#include "levels/level_fail_panel.h"
#include "levels/zorlan_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_clicks.h"
#include "support/game_world.h"

namespace {

using Drive = std::function<void(testkit::GameWorld&)>;

// Plays Jungle_1 holding the rail without a swipe: the birds stay ahead, and the first flock
// checkpoint loses the chase; waits for the loss panel.
void LoseJungle1(testkit::GameWorld& game) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the flow goes on
    // and later checks may fail as well.
    game.Frames(2);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"));
    game.Frames(2);
    // The pointer stays down, without moving, until the panel shows. It is released before the
    // caller clicks a button on the panel.
    game.input().PointerDown({270, 300});
    // The panel is looked up while the chase still runs, so it must already be in the scene,
    // hidden. The wait below then only watches shown().
    LevelFailPanel* panel = engine::FindObjectOfType<LevelFailPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return panel->shown(); }, 400)) << "the chase was never lost";
    game.input().PointerUp();
    EXPECT_FALSE(ChaseSequence::main->winned);
    EXPECT_EQ(panel->reason->text, "This checkpoint needed 2 birds in your flock; you had 0.");
    // The panel counts as shown before its alpha is checked; the extra second leaves room for a
    // fade to end at full opacity.
    game.Seconds(1);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1);
}

// The first press must find its button. The result of the second is dropped, because the button
// may be gone a frame later and both outcomes are fine. What matters is where the flow ends.
void Click(testkit::GameWorld& game, const char* button) {
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed(button)) << button;
    game.Frames(1);
    engine::UiClicks::ClickButtonNamed(button);  // a second press starts nothing more
}

TEST(GameFlowScenario, EveryWayEndsOnALiveScreen) {
    // The drive runs first and only gives the input; the time limit covers the wait that comes
    // after it, not the seconds the drive itself plays.
    struct Flow {
        const char* name;
        const char* start;
        Drive drive;
        std::vector<std::string> scenes;  // the scenes passed through, the last one is where it ends
        double seconds;
    };
    // The inner lambda holds its own copy of the press, because it is stored in the table and
    // called long after this one has returned. The three seconds let the scene run before it is
    // skipped.
    const auto skipWith = [](std::function<void(testkit::GameWorld&)> press) {
        return [press](testkit::GameWorld& game) {
            game.Seconds(3);
            press(game);
        };
    };
    const Flow flows[] = {
        {"the credits end", "_Credits", [](testkit::GameWorld&) {}, {"_Credits", "____SPLASH", "___TITLE"}, 60},
        {"the credits skipped by a click", "_Credits",
         skipWith([](testkit::GameWorld& g) {
             // A frame runs between down and up, so the game gets to see the pointer held before
             // it is let go.
             g.input().PointerDown({270, 570});
             g.Frames(1);
             g.input().PointerUp();
         }),
         {"_Credits", "____SPLASH", "___TITLE"}, 8},
        {"the credits skipped by Space", "_Credits", skipWith([](testkit::GameWorld& g) { g.input().Press(engine::KeyCode::Space); }),
         {"_Credits", "____SPLASH", "___TITLE"}, 8},
        {"the credits skipped by Return", "_Credits",
         skipWith([](testkit::GameWorld& g) { g.input().Press(engine::KeyCode::Return); }), {"_Credits", "____SPLASH", "___TITLE"}, 8},
        {"the credits skipped by Escape", "_Credits",
         skipWith([](testkit::GameWorld& g) { g.input().Press(engine::KeyCode::Escape); }), {"_Credits", "____SPLASH", "___TITLE"}, 8},
        {"the outro, then the credits and the title", "_Outro", [](testkit::GameWorld&) {},
         {"_Outro", "_Credits", "____SPLASH", "___TITLE"}, 90},
        {"the outro skipped by a click, then the credits skipped by Escape", "_Outro",
         [](testkit::GameWorld& g) {
             g.Seconds(2);
             g.input().PointerDown({270, 570});
             g.Frames(1);
             g.input().PointerUp();
             // Escape has to reach the credits themselves, so the drive waits until they are
             // active and no load is under way. Scenes are noted only before and after a drive, so
             // a drive may cross one scene change at most: here from _Outro to _Credits, which the
             // note after it picks up.
             ASSERT_TRUE(g.RunUntil([&] { return g.activeScene() == "_Credits" && !ZorlanLevels::IsLoading(); }, 8));
             g.Seconds(1);
             g.input().Press(engine::KeyCode::Escape);
         },
         {"_Outro", "_Credits", "____SPLASH", "___TITLE"}, 10},
        {"a loss, then Retry", "Jungle_1",
         [](testkit::GameWorld& g) {
             LoseJungle1(g);
             Click(g, "LevelFail_RetryButton");
         },
         {"Jungle_1"}, 10},
        {"a loss, then Map", "Jungle_1",
         [](testkit::GameWorld& g) {
             LoseJungle1(g);
             Click(g, "LevelFail_MapButton");
         },
         {"Jungle_1", "__LEVELSELECT"}, 10},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.name);
        testkit::GameWorld game;
        std::vector<std::string> scenes;
        int loads = 0;
        // Subscribed before the start, so the first scene's load is counted too. That is why the
        // wait compares with a count taken later and not with zero.
        engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene, engine::LoadSceneMode) { ++loads; });
        // A scene is added only when it differs from the last one noted. A reload of the same
        // scene leaves no trace: after Retry the list is still just Jungle_1.
        const auto note = [&] {
            if (scenes.empty() || scenes.back() != game.activeScene()) scenes.push_back(game.activeScene());
        };
        ASSERT_TRUE(game.Start(flow.start));
        note();
        flow.drive(game);
        note();
        // Taken after the drive, so a flow of several scenes needs at least one more finished load
        // before it counts as arrived. Retry's list equals its goal from the start, so for a
        // single scene the load count is not asked for and the wait ends as soon as nothing is
        // loading.
        const int loadsBefore = loads;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                note();
                return scenes == flow.scenes && !ZorlanLevels::IsLoading() && (loads > loadsBefore || scenes.size() == 1);
            },
            flow.seconds))
            << "passed through " << ::testing::PrintToString(scenes);
        // Only Retry starts in Jungle_1 and ends with a single scene; the Map flow has two. As the
        // scene name can't tell the new chase from the lost one, the cleared failed flag does.
        if (std::string(flow.start) == "Jungle_1" && flow.scenes.size() == 1) {
            EXPECT_FALSE(ChaseSequence::main->failed) << "a new chase";
        }
        // Two more seconds catch a late jump: a further scene would be appended by the note and
        // make the lists differ.
        game.Seconds(2);
        note();
        EXPECT_EQ(scenes, flow.scenes) << "and stays there";
        EXPECT_EQ(game.log().CountLevel(engine::LogLevel::Error), 0);
    }
}

}  // namespace
