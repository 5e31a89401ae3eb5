// The sequences the map plays by itself when it opens.
#include <gtest/gtest.h>

#include <string>

#include "framework/tovachine_brain.h"
#include "framework/zorlan_singletons.h"
#include "levels/level_loader.h"
#include "levels/level_star.h"
#include "levels/level_stars.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/level_selectable.h"
#include "levelselect/map_fixture.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/files.h"

namespace {

using lstest::MapFixture;

// Each active flag adds 0 or 1, so the result runs from 0 to 3. It reads what the map displays,
// not the rating in the save.
int LitStars(const LevelSelectable& l) {
    int lit = 0;
    for (const LevelStar* s : {l.stars->star1.get(), l.stars->star2.get(), l.stars->star3.get()}) lit += s->filled->activeSelf();
    return lit;
}

// The save file on disk, as the next run would read it.
ZorlanSaveData OnDisk(const MapFixture& map) {
    // Reading the file afresh proves that a change was written out and not just held in memory.
    // The file must exist, so call this after Open has written the save. A parse error fails the
    // test, but the data is still returned and the caller's checks go on.
    ZorlanSaveData data;
    std::string error;
    std::vector<std::string> warnings;
    EXPECT_TRUE(ZorlanSaveData::FromJson(*engine::Files::ReadAll(map.game.dataDir() / SaveMan::dataFilename), data, error, warnings));
    return data;
}

TEST(LevelSelectSequences, AfterACompletedLevelTheStarsFillAndTheCameraMovesOnToTheNext) {
    MapFixture map;
    map.save.lastLevel = "Forest_1";
    map.save.showedLevelPan = true;
    map.Record({.id = "Forest_1", .completed = true, .birds = 2, .lastRating = 0, .rating = 2});
    // This flag is static and outlives the map, so it is set before Open and the controller clears
    // it while starting. Left set, it would carry over into the next map opened.
    LevelSelectController::animateToNext = true;  // set by the level-complete panel
    map.Open();
    LevelSelectController& c = map.controller();
    LevelSelectable& f1 = map.level("Forest_1");
    EXPECT_FALSE(LevelSelectController::animateToNext);
    EXPECT_TRUE(c.animationIsLockInput);
    EXPECT_EQ(c.focusedLevel.get(), &f1);
    EXPECT_EQ(LitStars(f1), 0) << "the stars show the last rating until they fill";
    map.game.Seconds(1.45);
    EXPECT_EQ(LitStars(f1), 0);
    map.game.Seconds(0.5);
    EXPECT_EQ(LitStars(f1), 2);
    EXPECT_EQ(OnDisk(map).GetLevel("Forest_1").lastRating, 2) << "shown once, written at once";
    map.game.Seconds(1.0);  // 1.5 + 2 × 0.4 + 0.5
    EXPECT_EQ(c.focusedLevel.get(), &map.level("Forest_2"));
    EXPECT_FALSE(map.level("Forest_2").IsLocked());
    EXPECT_TRUE(c.animationIsLockInput);
    EXPECT_FLOAT_EQ(map.brain().posOmega, c.autoLevelPanOmega) << "the camera glides on the sequence's springs";
    map.game.Seconds(2.1);
    EXPECT_FALSE(c.animationIsLockInput);
    EXPECT_TRUE(c.levelSelectUIVisible);
    EXPECT_EQ(map.game.log().Count("fadein"), 1);
}

// The first case has equal ratings, so there are no new stars to show. The second has two new
// stars but a hard-locked Forest_2, so there is nowhere to move on to.
TEST(LevelSelectSequences, WithNothingNewOrTheNextLevelClosedNoSequenceRuns) {
    struct Case {
        int lastRating;
        bool nextHardLocked;
    };
    for (Case c : {Case{2, false}, Case{0, true}}) {
        MapFixture map;
        map.save.lastLevel = "Forest_1";
        map.save.showedLevelPan = true;
        map.Record({.id = "Forest_1", .completed = true, .lastRating = c.lastRating, .rating = 2});
        LevelSelectController::animateToNext = true;
        // Opening without the settling frame leaves Start still to run, so the hard lock is in
        // place before the controller decides whether to play the sequence.
        map.Open(false);
        map.level("Forest_2").hardLocked = c.nextHardLocked;
        map.game.Frames(1);
        LevelSelectController& c2 = map.controller();
        EXPECT_FALSE(c2.animationIsLockInput) << c.lastRating;
        // Four seconds is well past the 2.8 s at which a two-star sequence would have moved the
        // focus.
        map.game.Seconds(4);
        EXPECT_EQ(c2.focusedLevel.get(), &map.level("Forest_1"));
        // With the next level closed, the stored last rating stays 0, so those stars still count
        // as unseen.
        EXPECT_EQ(OnDisk(map).GetLevel("Forest_1").lastRating, c.lastRating);
        // Nothing new: the in-animations run; a closed next level: not even those.
        EXPECT_EQ(map.game.log().Count("fadein"), c.nextHardLocked ? 0 : 1);
        EXPECT_FALSE(LevelSelectController::animateToNext);
    }
}

// The last level won leads to the ending every time, new stars or not; coming back to the map
// without a win (the pause menu) does not.
TEST(LevelSelectSequences, TheLastLevelWonFillsItsStarsThenLoadsTheOutroWithTheWhiteFade) {
    struct Case {
        int lastRating;
        bool won, outro;
    };
    // The cases are a win with three new stars, a win that repeats the old rating, and a return
    // without a win. Only the win flag separates the last two, so it alone decides whether the
    // outro follows.
    for (Case c : {Case{0, true, true}, Case{3, true, true}, Case{3, false, false}}) {
        MapFixture map;
        map.save.lastLevel = "Storm_1";
        map.save.showedLevelPan = true;
        map.Record({.id = "Storm_1", .completed = true, .birds = 6, .lastRating = c.lastRating, .rating = 3});
        LevelSelectController::animateToNext = c.won;
        map.Open();
        LevelSelectController& controller = map.controller();
        LevelSelectable& storm = map.level("Storm_1");
        LevelLoader& loader = *ZorlanSingletons::main->levelLoader;
        EXPECT_EQ(controller.animationIsLockInput, c.outro);
        map.game.Seconds(3.3);  // 1.5 + 3 × 0.4 + 0.75 = 3.45
        // This holds in all three cases: the stars have either filled by now or were lit from the
        // start because the last rating was already 3.
        EXPECT_EQ(LitStars(storm), 3);
        EXPECT_FALSE(loader.loading());
        // The total is now 3.6 s, just past the 3.45 s at which the outro starts loading.
        map.game.Seconds(0.3);
        EXPECT_EQ(loader.loading(), c.outro) << "last rating " << c.lastRating;
        if (!c.outro) {
            EXPECT_EQ(map.game.log().Count("Waiting for Fade"), 0);
            EXPECT_EQ(map.game.activeScene(), "__LEVELSELECT");
            continue;
        }
        EXPECT_EQ(loader.current(), ZorlanLevels::Outro());
        EXPECT_TRUE(controller.animationIsLockInput) << "input stays locked";
        EXPECT_TRUE(map.game.RunUntil([&] { return map.game.activeScene() == "_Outro"; }, 5));
        EXPECT_EQ(map.game.log().Count("Waiting for Fade: White"), 1);
        EXPECT_EQ(OnDisk(map).GetLevel("Storm_1").lastRating, 3);
    }
}

// The pan runs backwards through the map, from Storm_1 to Forest_1. The checks fall at 1.1, 2.1,
// 6.1 and 7.6 s.
TEST(LevelSelectSequences, TheFirstVisitPansFromTheLastLevelToTheFirst) {
    MapFixture map;
    map.save.lastLevel = "Forest_1";
    map.save.showedLevelPan = false;
    map.Open();
    LevelSelectController& c = map.controller();
    TovachineBrain& brain = map.brain();
    LevelSelectable& last = map.level("Storm_1");
    EXPECT_TRUE(c.animationIsLockInput);
    EXPECT_EQ(c.focusedLevel.get(), &last);
    // The camera has to be at the last level from the start, not gliding there, or the pan would
    // begin from somewhere else.
    EXPECT_LT(engine::Vector3::Distance(brain.camTransform().position(), last.levelCam->transform().position()), 1);
    EXPECT_FALSE(c.levelSelectUIVisible);
    map.game.Seconds(1.1);
    EXPECT_FLOAT_EQ(brain.fovAdd, 20) << "the view widens during the pan";
    EXPECT_FLOAT_EQ(brain.posOmega, 1.5f);
    map.game.Seconds(1.0);
    // The focus switches to Forest_1 early while the camera is still travelling. Its arrival is
    // checked only at the end, after the lock has lifted.
    EXPECT_EQ(c.focusedLevel.get(), &map.level("Forest_1"));
    map.game.Seconds(4.0);
    EXPECT_FALSE(c.animationIsLockInput);
    EXPECT_EQ(brain.fovAdd, 0);
    EXPECT_TRUE(c.levelSelectUIVisible);
    EXPECT_TRUE(c.panelVisible);
    map.game.Seconds(1.5);
    EXPECT_LT(engine::Vector3::Distance(brain.camTransform().position(), map.level("Forest_1").levelCam->transform().position()), 1);
    EXPECT_TRUE(OnDisk(map).showedLevelPan) << "the next visit goes straight to the level";
}

}  // namespace
