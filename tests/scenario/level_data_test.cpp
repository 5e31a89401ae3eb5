// Levels added by their files alone: a course file and an assets/levels.json entry make a chase
// level the game builds and the map shows; a listed level without its course says so.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/autoplay_pilot.h"
#include "content/scenes/scenes.h"
#include "levels/zorlan_level.h"
#include "levelselect/level_selectable.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "support/fixture_assets.h"
#include "support/game_world.h"

namespace {

const std::string kLevels = std::string(FLOCKCHASE_SCENARIO_DIR) + "/levels/";
// The next entry names the map scene, not another level, so the marker made from it is expected to
// have no next marker and to end the path.
const std::string kMeadowEntry = R"({"name": "Meadow_1", "scene": "Meadow_1", "type": "Level", "next": "__LEVELSELECT",
    "levelIndex": 10, "music": "Track1", "musicChase": "Chase1", "ambience": "forest", "ambienceStorm": "storm",
    "birds": ["Robin", "Swallow", "Robin"], "requiredBirds": ["Robin", "Swallow"]})";

// Gives the first marker whose level has this scene name, or null if there is none. Markers
// without a level are passed over.
LevelSelectable* Marker(const std::string& scene) {
    for (LevelSelectable* l : engine::FindObjectsOfType<LevelSelectable>())
        if (l->level && l->level->sceneName() == scene) return l;
    return nullptr;
}

TEST(LevelData, ATenthLevelStandsOnTheMapAfterStorm1AndThePilotWinsIt) {
    // The assets are set up before any world and outlive both, since the map and the chase each
    // read the added level. The first world sits in its own block so that it is gone before the
    // second one starts.
    testkit::FixtureAssets assets({{kLevels + "Meadow_1.json", kMeadowEntry}});
    {
        testkit::GameWorld game;
        ASSERT_TRUE(game.Start("__LEVELSELECT"));
        game.Frames(3);
        LevelSelectable* meadow = Marker("Meadow_1");
        LevelSelectable* storm = Marker("Storm_1");
        ASSERT_NE(meadow, nullptr) << "the tenth level is not on the map";
        ASSERT_NE(storm, nullptr);
        EXPECT_EQ(storm->next.get(), meadow);
        EXPECT_EQ(meadow->prev.get(), storm);
        EXPECT_EQ(meadow->next.get(), nullptr);
        // Being merely ahead is not enough: the new marker must stand more than 20 units beyond
        // Storm_1 along z.
        EXPECT_GT(meadow->transform().position().z, storm->transform().position().z + 20) << "not further along the map";
        EXPECT_TRUE(meadow->levelCam) << "no camera of its own";
        EXPECT_NE(meadow->transform().Find("Marker"), nullptr) << "no marker drawn";
    }
    testkit::GameWorld game;
    auto pilot = std::make_shared<app::AutoplayPilot>();
    // The pilot takes the place of the input source before the start, so it also has to press its
    // way into the chase.
    game.world().SetInputSource(pilot);
    ASSERT_TRUE(game.Start("Meadow_1"));
    std::optional<app::ChaseResult> result;
    // The assignment inside the condition keeps the result in the outer variable, so the checks
    // below can read it after the wait has ended. Until there is one, the optional is empty and
    // the run goes on.
    ASSERT_TRUE(game.RunUntil([&] { return (result = pilot->TakeResult()).has_value(); }, 200));
    EXPECT_TRUE(result->won) << result->Line();
    EXPECT_EQ(result->stars, 3) << result->Line();
}

// Which entries become chase levels: a Level entry by its course; menu scenes stay code.
TEST(LevelData, TheBuildListFollowsTheData) {
    // Lost_1 has an empty course path, so it gets a list entry but no course file.
    testkit::FixtureAssets assets({{kLevels + "Meadow_1.json", kMeadowEntry},
                                   {{}, R"({"name": "Lost_1", "scene": "Lost_1", "type": "Level", "levelIndex": 11})"}});
    testkit::GameWorld game;
    struct Case {
        const char* scene;
        bool built;
        bool menu;
    };
    // Lost_1 counts as built, because its entry alone gives it a build index; the missing course
    // only shows in CheckSceneData below. Nowhere_1 has no entry at all, so its index is negative.
    for (const Case c : {Case{"Meadow_1", true, false}, Case{"Forest_1", true, false}, Case{"Lost_1", true, false},
                         Case{"__LEVELSELECT", true, true}, Case{"_Credits", true, true}, Case{"Nowhere_1", false, false}}) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(engine::SceneManager::GetBuildIndexByName(c.scene) >= 0, c.built);
        EXPECT_EQ(content::IsMenuScene(c.scene), c.menu);
    }
    std::string error;
    EXPECT_TRUE(content::CheckSceneData("Meadow_1", error)) << error;
    EXPECT_TRUE(content::CheckSceneData("___TITLE", error)) << error;
    EXPECT_FALSE(content::CheckSceneData("Lost_1", error));
    EXPECT_EQ(error, "assets/levels/Lost_1.json: the course file is missing");
}

TEST(LevelData, AMissingCourseIsNamedAndTheGameGoesBackToTheMap) {
    testkit::FixtureAssets assets({testkit::FixtureAssets::Level{{}, R"({"name": "Lost_1", "scene": "Lost_1", "type": "Level", "levelIndex": 11})"}});
    testkit::GameWorld game;
    // The problem is already logged once the world is made, before any scene is started.
    EXPECT_GE(game.log().Count("assets/levels/Lost_1.json: the course file of level 'Lost_1' is missing"), 1);
    ASSERT_TRUE(game.Start("__LEVELSELECT"));
    game.Frames(3);
    EXPECT_NE(Marker("Lost_1"), nullptr) << "a listed level stays on the map";
    engine::SceneManager::LoadScene("Lost_1");
    // The order of the two waits matters. The map may still be the active scene just after the
    // load is asked for, so waiting for its name first could pass before Lost_1 was even tried.
    // The log line proves the attempt.
    ASSERT_TRUE(game.RunUntil([&] { return game.log().Contains("assets/levels/Lost_1.json: the course file is missing"); }, 5));
    ASSERT_TRUE(game.RunUntil([&] { return game.activeScene() == "__LEVELSELECT"; }, 5)) << game.activeScene();
}

}  // namespace
