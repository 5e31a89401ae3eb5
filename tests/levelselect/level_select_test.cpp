// The map when it opens: which levels are open, what is focused, and what the detail card shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tovachine_brain.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/level_select_panel.h"
#include "levelselect/level_select_scroll_wrapper.h"
#include "levelselect/level_selectable.h"
#include "levelselect/map_fixture.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/text.h"

namespace {

using lstest::LevelRecord;
using lstest::MapFixture;

std::vector<bool> Unlocked(const LevelSelectController& c) {
    std::vector<bool> out;
    // Keeps the order of levelList, so index i is the i-th level of the map and the expected lists
    // can be compared as a whole.
    for (const auto& l : c.levelList) out.push_back(!l->IsLocked());
    return out;
}

TEST(LevelSelectMap, OpensUpToOnePastTheLastCompletedLevel) {
    struct Case {
        std::vector<const char*> completed;
        std::vector<bool> unlocked;
    };
    // The furthest completed level decides. Canyon_2 is the fifth level, so the first five and the
    // sixth are open, although of the earlier ones just Forest_1 was completed. With nothing
    // completed the first level is open.
    const Case cases[] = {
        {{}, {true, false, false, false, false, false, false, false, false}},
        {{"Forest_1"}, {true, true, false, false, false, false, false, false, false}},
        // A completed level keeps the ones before it open even when they were never completed.
        {{"Forest_3"}, {true, true, true, true, false, false, false, false, false}},
        {{"Forest_1", "Canyon_2"}, {true, true, true, true, true, true, false, false, false}},
        {{"Storm_1"}, {true, true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        MapFixture map;
        // Recorded before Open, because the locks are worked out when the map opens.
        for (const char* id : c.completed) map.Record({.id = id, .completed = true, .rating = 1});
        map.Open();
        EXPECT_EQ(Unlocked(map.controller()), c.unlocked) << "completed: " << c.completed.size() << " levels";
    }
}

TEST(LevelSelectMap, CompletingALevelOpensTheNextOnTheNextVisit) {
    MapFixture map;
    map.Open();
    EXPECT_TRUE(map.level("Forest_2").IsLocked());
    // What the chase writes when Forest_1 is won; the map only reads it when it opens again.
    ZorlanSaveData::Level& record = SaveMan::CurrentSave().GetLevel("Forest_1");
    record.completed = true;
    record.rating = 2;
    // Same check as before the win: an open map does not follow changes to the record.
    EXPECT_TRUE(map.level("Forest_2").IsLocked());
    // Loading the scene again counts as the next visit. The levels are looked up anew through
    // map.level() afterwards, since the objects of the old scene are gone.
    engine::SceneManager::LoadScene("__LEVELSELECT");
    map.game.Frames(2);
    EXPECT_FALSE(map.level("Forest_2").IsLocked());
    EXPECT_TRUE(map.level("Forest_3").IsLocked());
    EXPECT_FALSE(SaveMan::CurrentSave().isNew) << "the map marks the save as used";
}

TEST(LevelSelectMap, FocusesTheLastPlayedLevelOrOpensOnTheFreeCamera) {
    {
        // The inner scope ends this map's world before the second one is built.
        MapFixture map;
        map.save.lastLevel = "Forest_2";
        map.save.showedLevelPan = true;
        // Completing Forest_1 is what opens Forest_2, the level to be focused.
        map.Record({.id = "Forest_1", .completed = true, .rating = 3});
        map.Open();
        LevelSelectController& c = map.controller();
        LevelSelectable& f2 = map.level("Forest_2");
        EXPECT_EQ(c.internalState, LevelSelectController::State::LevelDetail);
        EXPECT_EQ(c.focusedLevel.get(), &f2);
        EXPECT_EQ(map.brain().targetCam.get(), f2.levelCam.get());
        // Reads the real camera, not just its target: it has to stand at the level already and not
        // travel there from elsewhere.
        EXPECT_LT(engine::Vector3::Distance(map.brain().camTransform().position(), f2.levelCam->transform().position()), 0.5f)
            << "the camera starts at the level";
        EXPECT_EQ(map.game.log().Count("Select Level_Forest_2"), 1);
        EXPECT_EQ(map.game.log().Count("fadein"), 1) << "the pan was shown before: only the in-animations";
    }
    {
        MapFixture map;  // a save that names no level, after the first visit: nothing is focused
        map.save.showedLevelPan = true;
        map.Open();
        LevelSelectController& c = map.controller();
        EXPECT_EQ(c.internalState, LevelSelectController::State::LevelSelect);
        EXPECT_EQ(c.focusedLevel.get(), nullptr);
        EXPECT_EQ(map.game.log().Count("fadein"), 0);
        // With no level in focus the player scrolls the map freely, so the wrapper has to be
        // enabled and its camera has to be the one shown.
        EXPECT_TRUE(c.scrollwrapper->enabled());
        EXPECT_EQ(map.brain().targetCam.get(), c.scrollwrapper->cam()) << "the free camera is shown";
        EXPECT_TRUE(SaveMan::CurrentSave().showedLevelPan);
    }
}

TEST(LevelSelectMap, TheDetailCardShowsTheLevelItsBestTimeAndWhetherItCanBePlayed) {
    struct Case {
        LevelRecord record;
        const char* number;
        const char* title;
        const char* time;
        bool playable, allBirds;
    };
    // 3725 seconds are 3600 + 2 * 60 + 5, hence 1:02:05, and a time of 0 means none was set.
    // Forest_2 can be played because it is completed itself, though Forest_1 is not; Canyon_1
    // stays locked since nothing was completed.
    const Case cases[] = {
        {{.id = "Forest_2", .completed = true, .birds = 4, .time = 3725, .rating = 3}, "Level 2", "Morning Mist",
         "Best Time: 1:02:05", true, true},
        {{.id = "Forest_2", .completed = true, .birds = 2, .time = 0, .rating = 2}, "Level 2", "Morning Mist",
         "Best Time: -:--", true, false},
        {{.id = "Canyon_1", .time = 0}, "Level 4", "Red Rock Run", "Best Time: -:--", false, false},
    };
    for (const Case& c : cases) {
        MapFixture map;
        // Naming the level as last played puts it on the card, even when it is locked as in the
        // last case.
        map.save.lastLevel = c.record.id;
        map.save.showedLevelPan = true;
        map.Record(c.record);
        map.Open();
        const LevelSelectPanel& panel = *map.controller().panel;
        EXPECT_EQ(panel.levelNumber->text, c.number);
        EXPECT_EQ(panel.levelTitle->text, c.title);
        EXPECT_EQ(panel.auxInfo->text, c.time) << c.record.id;
        // The two play buttons exclude each other: one of them is shown, depending on the lock.
        EXPECT_EQ(panel.playButton->activeSelf(), c.playable) << c.record.id;
        EXPECT_EQ(panel.lockedPlayButton->activeSelf(), !c.playable) << c.record.id;
        // This panel follows the missing birds and not the lock. In the second case Forest_2 can
        // be played, yet the panel shows, because two of its birds are not enough.
        EXPECT_EQ(panel.lockedLevelPanel->gameObject().activeSelf(), !c.allBirds) << c.record.id << " " << c.record.birds;
    }
}

TEST(LevelSelectPanel, BestTimeIsPaddedMinutesAndSecondsOrADashWithoutATime) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut off, not rounded: 59.9 gives 0:59. Minutes get a leading zero only behind
    // an hour, as 246 gives 4:06 but 3725 gives 1:02:05. Negative times count as no time.
    for (Case c : {Case{0, "-:--"}, Case{-5, "-:--"}, Case{246, "4:06"}, Case{59.9f, "0:59"}, Case{3725, "1:02:05"}})
        EXPECT_EQ(LevelSelectPanel::BestTimeText(c.seconds), c.text) << c.seconds;
}

TEST(LevelSelectPanel, ALevelHasAllItsBirdsWhenTheFlockHoldsOneOfItsOwnOfEveryRequiredKind) {
    struct Case {
        std::vector<std::string> flock;
        bool all;
    };
    // Forest_1 needs Robin, Bluejay and Cardinal, its birds 0, 1 and 2. An id counts for the level
    // named in it, so Forest_2_bird_0 does not supply the Robin, while a bare kind id is tied to
    // no level.
    const Case cases[] = {
        {{}, false},
        {{"Forest_1_bird_0", "Forest_1_bird_1", "Forest_1_bird_2"}, true},
        {{"Forest_1_bird_0", "Forest_1_bird_1"}, false},
        {{"Robin", "Bluejay", "Cardinal"}, true},  // kind ids count as they are
        // Another level's robin is not this level's.
        {{"Forest_2_bird_0", "Forest_1_bird_1", "Forest_1_bird_2"}, false},
    };
    MapFixture map;
    map.Open();
    const LevelSelectPanel& panel = *map.controller().panel;
    for (const Case& c : cases) {
        // HasAllBirds reads the current save at the call, so one open map serves all the cases.
        // Setting the flock after Open also keeps the ids added on opening out of the result.
        SaveMan::CurrentSave().flock.birdIds = c.flock;
        EXPECT_EQ(panel.HasAllBirds(ZorlanLevels::GetLevel("Forest_1")), c.all) << c.flock.size() << " birds";
    }
}

}  // namespace
