// The panels around a chase level, in the test course built as a real level with the game's host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_man.h"
#include "audio/music_track.h"
#include "chase/chase_sequence.h"
#include "content/chase/chase_scene.h"
#include "framework/zorlan_singletons.h"
#include "levels/bird_data.h"
#include "levels/collectable_bird_icon.h"
#include "levels/level_complete_panel.h"
#include "levels/level_introduction_controller.h"
#include "levels/level_stars.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_controller.h"
#include "platform/audio/sound_groups.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/ui_clicks.h"
#include "support/game_world.h"
#include "ui/letterboxer.h"

namespace {

// The test course as level 7, its birds with the boss second: Robin, Thunderbird, Bluejay, Owl.
ZorlanLevel* RegisterCourse(bool oneStar = false) {
    auto& assets = engine::World::current().assets();
    // An asset made by an earlier call in the same world is reused. The fields below are set again
    // each time, so a second call can change oneStar without leaving anything behind.
    auto* level = assets.Find<ZorlanLevel>("TestCourse");
    if (!level) {
        level = assets.Create<ZorlanLevel>("TestCourse");
        level->levelScene = "Scenes/TestCourse.scene";
        level->type = ZorlanLevel::Type::Level;
    }
    level->levelIndex = 7;
    level->oneStar = oneStar;
    level->music = "Track2";
    // The next-level test depends on this: its button leads to the level select because the course
    // names it here.
    level->next = assets.Find<ZorlanLevel>("__LEVELSELECT");
    // Without the clear, a repeated call would append the four birds again and shift the order in
    // which icons are flocked.
    level->birds.clear();
    for (const char* kind : {"Robin", "Thunderbird", "Bluejay", "Owl"}) level->birds.push_back(assets.Find<BirdData>(kind));
    // A negative index means the scene is not in the build list yet, so the builder is added only
    // once.
    if (engine::SceneManager::GetBuildIndexByName("TestCourse") < 0)
        engine::SceneManager::AddToBuildList("TestCourse", [](engine::Scene scene) {
            // The builder runs when the scene is loaded, not here. A failed ASSERT inside it
            // leaves only the builder, and the test that asked for the scene goes on.
            std::string error;
            ASSERT_TRUE(content::chase::BuildChaseScene(scene, "TestCourse", error)) << error;
        });
    return level;
}

template <class T>
T& Named(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return *go->GetComponent<T>();
}

// A snapshot of one icon. Equality and printing let a test compare a whole row in a single
// EXPECT_EQ and see each icon's state when it fails.
struct IconState {
    bool shown, flocked, collected;
    std::string sprite;
    friend bool operator==(const IconState&, const IconState&) = default;
};
std::ostream& operator<<(std::ostream& os, const IconState& s) {
    return os << "{shown " << s.shown << ", flocked " << s.flocked << ", collected " << s.collected << ", " << s.sprite << "}";
}
IconState StateOf(const CollectableBirdIcon& icon) {
    // Shown asks the whole hierarchy, so an icon under a hidden parent counts as hidden. The two
    // marks are read from their own switches, whatever their parents do.
    return {icon.gameObject().activeInHierarchy(), icon.flockedImg->gameObject().activeSelf(),
            icon.checkImg->gameObject().activeSelf(), icon.birdImg->sprite};
}
// The row icons, then the boss icon.
std::vector<IconState> Icons(const std::vector<engine::Ref<CollectableBirdIcon>>& row, const CollectableBirdIcon& boss) {
    std::vector<IconState> out;
    for (const auto& icon : row) {
        IconState s = StateOf(*icon);
        // A hidden row icon is reset to the empty state, so a sprite or mark left on an unused
        // slot cannot fail a comparison. It then equals the blanks that Expected adds.
        if (!s.shown) s = {};
        out.push_back(s);
    }
    // The boss icon is not reset in this way: its sprite and marks count even when it is hidden.
    out.push_back(StateOf(boss));
    return out;
}
std::vector<IconState> Expected(std::vector<IconState> shown, IconState boss) {
    // The row has eight slots. Three shown birds are followed by five blanks, and the boss comes
    // ninth, the same layout that Icons returns.
    shown.resize(8);
    shown.push_back(boss);
    return shown;
}

// A star counts only if it is itself active and its filled part is too. On a one-star level the
// first star is switched off, so a rating of 3 can still give a count of 1.
int LitStars(const LevelStars& stars) {
    int lit = 0;
    for (const auto* star : {stars.star1.get(), stars.star2.get(), stars.star3.get()})
        if (star->gameObject().activeSelf() && star->filled->activeSelf()) ++lit;
    return lit;
}

// Returns the presses in the order they were recorded since the world began, so a run that reached
// the results panel has the introduction's Play press at the front.
std::vector<std::string> ButtonPresses(testkit::GameWorld& game) {
    std::vector<std::string> out;
    for (const auto& e : game.analytics().events)
        if (e.name == "Button Push:") out.push_back(std::get<std::string>(*e.params.Find("buttonName")));
    return out;
}

TEST(LevelIntroduction, HoldsTheChaseOnANeverWonLevelUntilPlay) {
    testkit::GameWorld game;
    RegisterCourse();
    ASSERT_TRUE(game.Start("TestCourse"));
    game.Frames(2);
    auto& intro = Named<LevelIntroductionController>("LevelIntroduction");
    // The chase is reachable through main even while its object is switched off, which is how the
    // introduction holds it back.
    ChaseSequence* chase = ChaseSequence::main.get().get();
    ASSERT_NE(chase, nullptr);
    EXPECT_FALSE(chase->gameObject().activeSelf()) << "the chase waits";
    EXPECT_EQ(&engine::Camera::main()->gameObject(), intro.cam.get());
    EXPECT_FLOAT_EQ(intro.canvasGroup->alpha, 1);
    EXPECT_TRUE(intro.canvasGroup->blocksRaycasts);
    EXPECT_EQ(intro.levelCount->text, "LEVEL 7");
    EXPECT_EQ(intro.levelName->text, ZorlanLevels::GetLevel("TestCourse")->GetLocalizedName());
    EXPECT_EQ(LitStars(*intro.stars), 0);
    EXPECT_EQ(Icons(intro.birdIcons, *intro.bossIcon),
              Expected({{true, false, false, "icon_robin"}, {true, false, false, "icon_bluejay"}, {true, false, false, "icon_owl"}},
                       {true, false, false, "icon_thunderbird"}));

    // Waiting must not start the chase: only the Play button may, however long the panel stays up.
    game.Seconds(2);
    EXPECT_FALSE(chase->gameObject().activeSelf());
    EXPECT_FALSE(chase->winned);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"));
    // The second press calls the handler directly. A click through the UI might be refused by the
    // faded panel, and then the handler's own guard would go untested.
    intro.OnClickPlayButton();
    EXPECT_EQ(ButtonPresses(game), std::vector<std::string>{"LevelIntro/Play"}) << "the second press does nothing";

    game.Frames(2);
    EXPECT_TRUE(chase->gameObject().activeSelf());
    EXPECT_FALSE(intro.cam->activeSelf());
    EXPECT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(AudioMan::currentTrack(), &MusicTrack::Track2);
    // The panel lets clicks through soon after the press, while its object is switched off only
    // once the fade has ended, about a second later.
    EXPECT_FALSE(intro.canvasGroup->blocksRaycasts);
    // Switched on by hand, so that finding it off at the end proves something turned it off during
    // the fade.
    ZorlanSingletons::main->letterboxer->showing = true;
    game.Seconds(1.1);
    EXPECT_FALSE(intro.canvasGroup->gameObject().activeSelf()) << "faded out and gone";
    EXPECT_FALSE(ZorlanSingletons::main->letterboxer->showing);
}

TEST(LevelIntroduction, ShowsTheSavedStarsAndFlocksTheBirdsTheSaveCounts) {
    struct Case {
        bool oneStar;
        int rating, collected, litStars;
        std::vector<IconState> icons;
    };
    // In the one-star case a rating of 3 lights a single star, because the other two are not
    // offered. In the second case a rating of 2 lights two of three, and four collected birds
    // flock the whole row and the boss.
    const Case cases[] = {
        // The boss counts in the order: two collected flock the robin and the boss.
        {true, 3, 2, 1,
         Expected({{true, true, false, "icon_robin"}, {true, false, false, "icon_bluejay"}, {true, false, false, "icon_owl"}},
                  {true, true, false, "icon_thunderbird"})},
        {false, 2, 4, 2,
         Expected({{true, true, false, "icon_robin"}, {true, true, false, "icon_bluejay"}, {true, true, false, "icon_owl"}},
                  {true, true, false, "icon_thunderbird"})},
    };
    for (const Case& c : cases) {
        testkit::GameWorld game;
        RegisterCourse(c.oneStar);
        ASSERT_TRUE(game.Start("TestCourse"));
        // The record is written after Start but before the first frame, the gap in which the panel
        // has not yet read the save. Written later, it would not show.
        auto& entry = SaveMan::CurrentSave().GetLevel("TestCourse");
        entry.rating = c.rating;
        entry.totalBirdsCollected = c.collected;
        entry.completed = true;
        game.Frames(1);
        auto& intro = Named<LevelIntroductionController>("LevelIntroduction");
        EXPECT_EQ(LitStars(*intro.stars), c.litStars) << "rating " << c.rating;
        EXPECT_EQ(intro.stars->star1->gameObject().activeSelf(), !c.oneStar);
        EXPECT_FLOAT_EQ(intro.stars->star2->transform().localScale.x, c.oneStar ? 2.f : 1.f) << "doubled once";
        EXPECT_EQ(Icons(intro.birdIcons, *intro.bossIcon), c.icons) << "rating " << c.rating;
    }
}

// Plays the course to its win with `collected` of `max` birds and waits for the results panel.
LevelCompletePanel& WinWith(testkit::GameWorld& game, int collected, int max,
                            const ZorlanSaveData::Level* before = nullptr) {
    // This function returns a value, and gtest's ASSERT macros work only in void functions, so its
    // checks are EXPECTs.
    RegisterCourse();
    EXPECT_TRUE(game.Start("TestCourse"));
    // Replaces the whole record, rating and time included, before the first frame and so well
    // before the win is compared with it.
    if (before) SaveMan::CurrentSave().GetLevel("TestCourse") = *before;
    game.Frames(1);
    EXPECT_TRUE(engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"));
    game.Frames(2);
    // The figures are set directly before Win, since the rating and the results panel are worked
    // out from them. No bird has to be caught in play.
    ChaseSequence::currentStats->birdsCollected = collected;
    ChaseSequence::currentStats->birdsMax = max;
    ChaseSequence::main->Win();
    auto& panel = Named<LevelCompletePanel>("LevelCompletePanel");
    // The panel blocks raycasts once it accepts input. Returning earlier would hand the caller
    // buttons that cannot be clicked yet.
    EXPECT_TRUE(game.RunUntil([&] { return panel.canvasGroup->blocksRaycasts; }, 10));
    return panel;
}

TEST(LevelComplete, ShowsTheWinJustSavedAndOffersTheNextLevelOnlyWhenCompleted) {
    struct Case {
        int collected, max, rating;
        bool next;
        const char* stinger;
        std::vector<IconState> icons;
    };
    // A rating of 0 withholds the next level and plays the failure stinger. Four of four gives 3
    // stars, the next level, and both marks on each shown icon.
    const Case cases[] = {
        {0, 1, 0, false, "Failure_Stinger",
         Expected({{true, false, false, "icon_robin"}, {true, false, false, "icon_bluejay"}, {true, false, false, "icon_owl"}},
                  {true, false, false, "icon_thunderbird"})},
        {4, 4, 3, true, "Victory_Stinger",
         Expected({{true, true, true, "icon_robin"}, {true, true, true, "icon_bluejay"}, {true, true, true, "icon_owl"}},
                  {true, true, true, "icon_thunderbird"})},
    };
    for (const Case& c : cases) {
        testkit::GameWorld game;
        LevelCompletePanel& panel = WinWith(game, c.collected, c.max);
        EXPECT_EQ(game.activeScene(), "TestCourse") << "the panel takes over from the chase";
        EXPECT_TRUE(LevelSelectController::animateToNext);
        EXPECT_EQ(panel.levelCount->text, "LEVEL 7");
        // The total is the level's own number of birds, not birdsMax: the first case wins with a
        // maximum of 1 and still reads "of 4".
        EXPECT_EQ(panel.birdCount->text, "<b>" + std::to_string(c.collected) + "</b> of <b>4</b> birds");
        EXPECT_EQ(LitStars(*panel.stars), c.rating);
        EXPECT_EQ(panel.nextLevelButton->gameObject().activeSelf(), c.next) << "rating " << c.rating;
        EXPECT_EQ(Icons(panel.birdIcons, *panel.bossIcon), c.icons) << "rating " << c.rating;
        EXPECT_TRUE(engine::World::current().Service<engine::SoundGroups>().IsPlaying(c.stinger)) << c.stinger;
        // The panel may take clicks before it has faded in completely, so its alpha is checked a
        // second later.
        game.Seconds(1);
        EXPECT_FLOAT_EQ(panel.canvasGroup->alpha, 1);
    }
}

TEST(LevelComplete, ShowsThisRunsTimeAndNewBestOnlyWhenTheRunIsTheRecord) {
    struct Case {
        const char* what;
        ZorlanSaveData::Level before;
        int collected;
        bool newBest;
    };
    // Birds weigh more than time. Two birds in 2.5 s do not beat four birds in 100 s, but four
    // birds in 2.5 s do. Without a completed record any win is the best.
    const Case cases[] = {
        {"a first run", {.id = "TestCourse"}, 1, true},
        {"fewer birds than the record", {.id = "TestCourse", .completed = true, .totalBirdsCollected = 4, .timetaken = 100, .rating = 3}, 2, false},
        {"all birds, faster than the record", {.id = "TestCourse", .completed = true, .totalBirdsCollected = 4, .timetaken = 100, .rating = 3}, 4, true},
    };
    for (const Case& c : cases) {
        testkit::GameWorld game;
        LevelCompletePanel& panel = WinWith(game, c.collected, 4, &c.before);
        // Won at once: the time is the 2.5 s of the win's own shots.
        EXPECT_EQ(panel.runTime->text, "Time 0:02") << c.what;
        EXPECT_EQ(panel.newBest->activeSelf(), c.newBest) << c.what;
    }
}

TEST(LevelComplete, ReplayThenNextLevelStartsOnlyTheReplay) {
    testkit::GameWorld game;
    LevelCompletePanel& panel = WinWith(game, 4, 4);
    // The replay loads a scene of the same name, so the name cannot tell old from new. This
    // reference turns empty when the played chase is destroyed with its scene, and the wait below
    // relies on that.
    engine::Ref<ChaseSequence> played = ChaseSequence::main.get();
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelComplete_ReplayButton"));
    EXPECT_TRUE(panel.finished());
    game.Frames(1);
    // The result is ignored on purpose, because a refused click is fine too. The direct call after
    // it reaches the handler even if the UI stops the click.
    engine::UiClicks::ClickButtonNamed("LevelComplete_NextLevelButton");
    panel.OnClickNextLevel();
    EXPECT_EQ(ButtonPresses(game), (std::vector<std::string>{"LevelIntro/Play", "LevelComplete/Replay"}));
    EXPECT_EQ(game.log().Count("already loading"), 0);

    // Both parts are needed: the old chase must be gone, and the load that replaced it must have
    // run to its end.
    ASSERT_TRUE(game.RunUntil([&] { return !played && !ZorlanLevels::IsLoading(); }, 10));
    EXPECT_EQ(game.activeScene(), "TestCourse");
}

TEST(LevelComplete, NextLevelGoesToTheLevelSelect) {
    testkit::GameWorld game;
    // Two of four birds are enough to complete the level, so the next-level button is there to
    // press.
    WinWith(game, 2, 4);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelComplete_NextLevelButton"));
    // The scene becomes active before the load has ended, so the test waits for both.
    EXPECT_TRUE(game.RunUntil([&] { return game.activeScene() == "__LEVELSELECT" && !ZorlanLevels::IsLoading(); }, 10));
    EXPECT_EQ(ButtonPresses(game).back(), "LevelComplete/NextLevel");
}

}  // namespace
