/*
 * Checks level descriptors and bird kinds from two sides: the records a running game gives out
 * through ZorlanLevels and the bird data manager, and the messages the two JSON loaders give for
 * bad entries. The game-backed tests start a GameWorld at a chosen scene first and only then ask
 * for levels, birds or the current save. The loader test needs no running scene: it passes JSON
 * text straight in, together with a callback that decides which scenes exist.
 */
#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "framework/zorlan_singletons.h"
#include "levels/bird_data_man.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "support/game_world.h"

TEST(Descriptors, LookupsByScene) {
    testkit::GameWorld g;
    g.Start("___TITLE");
    ZorlanLevel* forest = ZorlanLevels::GetLevel("Forest_2");
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(forest->GetBirdId(0), "Forest_2_bird_0");
    // The id is put together from the scene name and the index without padding, so 12 follows 0 in
    // the same form.
    EXPECT_EQ(forest->GetBirdId(12), "Forest_2_bird_12");
    EXPECT_EQ(ZorlanLevels::Title()->sceneName(), "___TITLE");
    EXPECT_EQ(ZorlanLevels::Outro()->sceneName(), "_Outro");
    EXPECT_EQ(ZorlanLevels::Canyon_1()->levelIndex, 4);
    EXPECT_EQ(ZorlanLevels::GetLevel("forest_2"), nullptr) << "case-sensitive";
    EXPECT_EQ(forest->GetLocalizedLevelNumber(), "Level 2");
    EXPECT_EQ(forest->GetLocalizedName(), "Morning Mist");

    // Two descriptors of one scene: the earlier wins.
    auto* twin = engine::World::current().assets().Create<ZorlanLevel>("Twin");
    // The clash lies in the scene path alone; the asset itself has another name.
    twin->levelScene = "Scenes/Forest_2.scene";
    // Appending puts the twin after the real descriptor, so a lookup in which the last match wins
    // would return the twin and fail the next check.
    ZorlanLevels::main()->datas.push_back(twin);
    EXPECT_EQ(ZorlanLevels::GetLevel("Forest_2"), forest);
}

TEST(Descriptors, OnlyGameplayScenesBecomeTheLastLevel) {
    testkit::GameWorld g;
    g.Start("Canyon_1");
    g.Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<ZorlanSingletons>().size(), 1u) << "a level can be the first scene";
    EXPECT_EQ(SaveMan::CurrentSave().lastLevel, "Canyon_1");
    EXPECT_EQ(ZorlanLevels::LastGameplayLevel(), ZorlanLevels::Canyon_1());
    engine::SceneManager::LoadScene("___TITLE");
    // The load is not finished when LoadScene returns. These frames bring the title in and let it
    // run before the save is read.
    g.Frames(2);
    EXPECT_EQ(SaveMan::CurrentSave().lastLevel, "Canyon_1") << "a menu scene leaves it";
}

TEST(Descriptors, AnEmptyNextEndsTheChain) {
    testkit::GameWorld g;
    g.Start("__LEVELSELECT");
    g.Frames(2);
    // Lines logged during the start are dropped here, so the empty log at the end speaks for
    // LoadNextLevel alone.
    g.log().Clear();
    ZorlanLevels::LoadNextLevel();
    g.Frames(3);
    // A level without a next is a normal end: no load may begin, and nothing may be logged about
    // it.
    EXPECT_FALSE(ZorlanLevels::IsLoading());
    EXPECT_TRUE(g.log().lines().empty());
}

TEST(Catalogue, EveryOccurrenceOfAKindIsItsOwnCollectableBird) {
    testkit::GameWorld g;
    g.Start("___TITLE");
    auto& man = *ZorlanSingletons::main->birdDataMan;
    // The number in a bird id is the bird's position in its level's list, so a kind that occurs
    // again gets a second id.
    const CollectableBird* second = man.GetBirdById("Canyon_1_bird_2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->data->id(), "Swallow");
    // Compares pointers: the two collectable birds are separate, but they share one BirdData.
    EXPECT_EQ(man.GetBirdById("Canyon_1_bird_0")->data, second->data) << "the same kind twice, numbered 0 and 2";
    EXPECT_EQ(man.GetByType("Owl")->GetName(), "Tawny Owl");
    EXPECT_EQ(man.GetByType("Owl")->GetFieldLabel(1), "Speed");
    // Two indexes are compared with each other and not with a text, so the check holds whatever
    // label they share.
    EXPECT_EQ(man.GetByType("Owl")->GetFieldLabel(0), man.GetByType("Owl")->GetFieldLabel(5));
    BirdData manual;
    manual.name = "SomeAsset";
    manual.useNameAsId = false;
    // With useNameAsId off the id comes from manualId, so this record gets the Owl's description
    // although its name is SomeAsset.
    manual.manualId = "Owl";
    EXPECT_EQ(manual.GetDescription(), "Silent wings and wide, patient eyes.");
}

TEST(Catalogue, BadDataFilesAreErrorsThatNameTheEntry) {
    testkit::TestWorld t;
    std::vector<BirdData*> kinds;
    std::string error;
    // A bare id is a complete entry. In the bird cases further down the failure therefore comes
    // from the added member, not from something left out.
    ASSERT_TRUE(content::LoadBirdKinds(R"([{"id": "Robin"}])", "birds.json", kinds, error)) << error;
    // "A" and "B" are menu scenes; any scene can be a chase level.
    const content::SceneCheck scenes = [](const std::string& scene, bool isLevel) {
        // Scenes A and B pass whatever the type, so the cases that use them fail on the member
        // under test and not on their scene.
        return isLevel || scene == "A" || scene == "B";
    };
    struct Case {
        const char* json;
        const char* expected;
    };
    // The two large indexes are chosen for what a careless cut to 32 bits would make of them:
    // 4294967297 is 2^32 + 1 and would pass as 1, and 18446744073709551615 is 2^64 - 1 and would
    // pass as -1.
    for (Case c : {Case{R"([{"name": "A", "scene": "Nope", "type": "Menu"}])", "level 'A'.scene: names no scene"},
                   Case{R"([{"name": "A", "scene": "A", "music": "Track9"}])", "level 'A'.music: no music track 'Track9'"},
                   Case{R"([{"name": "A", "scene": "A", "musicChase": "menu"}])", "level 'A'.musicChase: no music track"},
                   Case{R"([{"name": "A", "scene": "A", "ambience": "desert"}])", "level 'A'.ambience: no ambience 'desert'"},
                   Case{R"([{"name": "A", "scene": "A", "ambienceStorm": "Storm"}])", "level 'A'.ambienceStorm: no ambience"},
                   Case{R"([{"name": "A", "scene": "A", "birds": ["Dodo"]}])", "unknown bird kind 'Dodo'"},
                   Case{R"([{"name": "A", "scene": "A", "next": "Z"}])", "level 'A'.next: names no descriptor"},
                   Case{R"([{"name": "A", "scene": "A"}, {"name": "A", "scene": "B"}])", "level 'A': the name appears twice"},
                   Case{R"([{"name": "A", "scene": "A", "colour": 1}])", "level 'A'.colour: is not a level descriptor member"},
                   Case{R"([{"name": "A", "scene": "A", "levelIndex": "3"}])", "levelIndex: must be a whole number"},
                   Case{R"([{"name": "A", "scene": "A", "levelIndex": 4294967297}])", "levelIndex: is out of range"},
                   Case{R"([{"name": "A", "scene": "A", "levelIndex": 18446744073709551615}])", "levelIndex: is out of range"},
                   Case{R"({"name": "A"})", "must be a JSON array"}}) {
        std::vector<ZorlanLevel*> levels;
        // A message left from the previous case could satisfy the search below, so the text is
        // emptied before each load.
        error.clear();
        EXPECT_FALSE(content::LoadLevelDescriptors(c.json, "levels.json", scenes, levels, error)) << c.json;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test: the message has to open with the file name.
        EXPECT_EQ(error.rfind("levels.json: ", 0), 0u) << error;
    }
    error.clear();
    EXPECT_FALSE(content::LoadBirdKinds(R"([{"id": "Robin"}, {"id": "Robin"}])", "birds.json", kinds, error));
    EXPECT_NE(error.find("bird 'Robin': the id appears twice"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(content::LoadBirdKinds(R"([{"id": "Kiwi", "model": "kiwi"}])", "birds.json", kinds, error));
    EXPECT_NE(error.find("birds.json: bird 'Kiwi'.model: no bird model 'kiwi'"), std::string::npos) << error;
    // The last case gives only minChangeLaneTime, yet the message names maxChangeLaneTime: the
    // limits are compared after defaults are filled in, and the default maximum lies below 3.
    for (auto [text, expected] : {std::pair{R"([{"id": "Kiwi", "flight": {"wingspan": 1}}])", "bird 'Kiwi'.flight.wingspan: is not a flight trait"},
                                  {R"([{"id": "Kiwi", "flight": {"panSpeed": -1}}])", "bird 'Kiwi'.flight.panSpeed: must be 0 to 1000"},
                                  {R"([{"id": "Kiwi", "flight": {"minChangeLaneTime": 3}}])", "bird 'Kiwi'.flight.maxChangeLaneTime: must not be below"}}) {
        error.clear();
        EXPECT_FALSE(content::LoadBirdKinds(text, "birds.json", kinds, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}
