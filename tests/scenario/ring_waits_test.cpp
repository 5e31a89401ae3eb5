// The smoke rings' waits in a course without a tutorial: each kind stops (or runs) the chase
// until the swipe it asks for, from whatever input, and none holds the level for ever.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay_pilot.h"
#include "app/script_wiring.h"
#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "chase/wait_prompt.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_clicks.h"
#include "support/fixture_assets.h"
#include "support/game_world.h"
#include "support/scenario_script.h"
#include "support/temp_dir.h"

namespace {

const std::string kLevels = std::string(FLOCKCHASE_SCENARIO_DIR) + "/levels/";
const std::string kRingEntry = R"({"name": "RingCourse", "scene": "RingCourse", "type": "Level", "next": "__LEVELSELECT",
    "levelIndex": 0, "music": "Track1", "ambience": "forest", "birds": ["Robin"], "requiredBirds": ["Robin"]})";

// RingCourse.json with its one ring replaced by `ring`.
std::filesystem::path CourseWithRing(const testkit::TempDir& dir, const std::string& ring) {
    std::ifstream in(kLevels + "RingCourse.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // This must match the ring in the course file character for character. If it isn't found,
    // replace throws and no course is written.
    const std::string shipped = R"({"at": 0.1, "direction": "right"})";
    text.replace(text.find(shipped), shipped.size(), ring);
    const auto path = dir / "RingCourse.json";
    // The unnamed stream closes here, so the file is complete when its path is returned.
    std::ofstream(path) << text;
    return path;
}

// A missing player counts as not waiting. This lets the checks run before the chase exists, but it
// also means that a player who is gone looks the same as a wait that has ended.
bool Waiting(const ChaserPlayer* p) { return p && (p->waitForBoost || p->waitForTrick); }

// As the cases below use it, -1 is a swipe to the left and +1 a swipe to the right. The swipe is
// only queued, so frames must run before its effect can be checked.
void Swipe(int direction) { engine::DesktopGestureSensor::Current().QueueSwipe(direction); }

TEST(RingWaits, EachKindWaitsForItsSwipeAndEndsOnIt) {
    struct Case {
        const char* ring;
        bool tutorial;  // the world stops while it waits
        bool trick;
        int wrongSwipe;  // 0: any swipe answers it
        int rightSwipe;
        const char* prompt;
    };
    // The first case, for example, stops the world and asks for a boost: -1 must leave it waiting
    // and +1 must end it. The third ring names no direction, so it has no wrong swipe and -1 is
    // enough. The last one waits while the world keeps running.
    for (const Case c : {Case{R"({"at": 0.1, "direction": "right"})", true, false, -1, +1, "Swipe right"},
                         Case{R"({"at": 0.1, "direction": "left", "trick": true})", true, true, +1, -1, "trick"},
                         Case{R"({"at": 0.1})", true, false, 0, -1, "either way"},
                         Case{R"({"at": 0.1, "direction": "left", "tutorial": false})", false, false, +1, -1, "Swipe left"}}) {
        SCOPED_TRACE(c.ring);
        // The changed course is written here before the assets are made from its path, so this
        // directory comes first and is removed last.
        testkit::TempDir courses{"flockchase-rings"};
        testkit::FixtureAssets assets({{CourseWithRing(courses, c.ring), kRingEntry}});
        testkit::GameWorld game;
        engine::DesktopGestureSensor::Current();
        ASSERT_TRUE(game.Start("RingCourse"));
        // The click is tried again each frame until the button can be pressed; the first success
        // ends the wait, so PLAY is pressed once.
        ASSERT_TRUE(game.RunUntil([] { return engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"); }, 5));
        ASSERT_TRUE(game.RunUntil([] { return Waiting(ChaserPlayer::main.get().get()); }, 20)) << "the ring never started its wait";
        ChaserPlayer* player = ChaserPlayer::main.get().get();
        EXPECT_EQ(player->waitForTrick, c.trick);
        // Long enough to show that the wait doesn't end on its own at once, and for the time scale
        // to settle before it is read.
        game.Frames(90);
        EXPECT_TRUE(Waiting(player)) << "nothing was swiped yet";
        // Compares two truths, so it checks both ways: a tutorial ring must bring time almost to a
        // stop, and the ring with tutorial set to false must not.
        EXPECT_EQ(engine::Time::timeScale < 0.05f, c.tutorial);
        auto* prompt = engine::FindObjectOfType<WaitPrompt>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(prompt->showing());
        EXPECT_NE(prompt->headline->text.find(c.prompt), std::string::npos) << prompt->headline->text;

        if (c.wrongSwipe) {
            Swipe(c.wrongSwipe);
            game.Frames(5);
            EXPECT_TRUE(Waiting(player)) << "the other way answered a one-way ring";
        }
        Swipe(c.rightSwipe);
        game.Frames(5);
        EXPECT_FALSE(Waiting(player)) << "the swipe the ring asks for did not end its wait";
        EXPECT_FALSE(prompt->showing());
        // Read a few frames after the swipe, while the timer still runs. After the longer wait
        // below it could have run out.
        EXPECT_GT(player->barrellingTimer, 0) << "the answered ring gives its trick";
        // Time may come back gradually, so it gets 60 frames and only has to be past half speed.
        game.Frames(60);
        EXPECT_GT(engine::Time::timeScale, 0.5f) << "time did not come back after the wait";
    }
}

TEST(RingWaits, AWaitNobodyAnswersEndsByItself) {
    testkit::FixtureAssets assets({{kLevels + "RingCourse.json", kRingEntry}});
    testkit::GameWorld game;
    ASSERT_TRUE(game.Start("RingCourse"));
    ASSERT_TRUE(game.RunUntil([] { return engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"); }, 5));
    ASSERT_TRUE(game.RunUntil([] { return Waiting(ChaserPlayer::main.get().get()); }, 20));
    // Measured on the unscaled clock, because scaled time hardly moves while the ring holds the
    // world.
    const double start = engine::Time::unscaledTimeAsDouble;
    // The 60 is only an outer bound that stops a wait without end. The real check is the next one:
    // the wait must last kTutorialWaitLimit, give or take half a second.
    ASSERT_TRUE(game.RunUntil([] { return !Waiting(ChaserPlayer::main.get().get()); }, 60)) << "the wait held for ever";
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble - start, ChaseSequence::kTutorialWaitLimit, 0.5);
    game.Frames(60);
    EXPECT_GT(engine::Time::timeScale, 0.5f);
}

// The course of a hand-written level with a tutorial ring: won by the pilot and by a player who
// swipes at the ring.
TEST(RingWaits, TheRingCourseIsWonByThePilotAndByAScriptedSwipe) {
    testkit::FixtureAssets assets({{kLevels + "RingCourse.json", kRingEntry}});
    {
        // The pilot's world ends with this block, so the scripted run starts from a fresh one with
        // nothing carried over in the level.
        testkit::GameWorld game;
        auto pilot = std::make_shared<app::AutoplayPilot>();
        game.world().SetInputSource(pilot);
        ASSERT_TRUE(game.Start("RingCourse"));
        std::optional<app::ChaseResult> result;
        ASSERT_TRUE(game.RunUntil([&] { return (result = pilot->TakeResult()).has_value(); }, 120));
        EXPECT_TRUE(result->won) << result->Line();
        EXPECT_EQ(result->stars, 3) << result->Line();
    }
    testkit::GameWorld game;
    auto script = testkit::UseScript(game, std::string(FLOCKCHASE_SCENARIO_DIR) + "/ring_course_swipe.txt");
    ASSERT_TRUE(script);
    bool quit = false;
    script->onQuit = [&] { quit = true; };
    ASSERT_TRUE(game.Start("RingCourse"));
    bool won = false;
    // The run goes on to the script's end and doesn't stop at the win. The win is remembered when
    // it is first seen, because the chase may no longer be there when the script quits.
    ASSERT_TRUE(game.RunUntil([&] {
        if (ChaseSequence* chase = ChaseSequence::main.get().get(); chase && chase->winned) won = true;
        return quit;
    }, 120));
    EXPECT_TRUE(won) << "the scripted player did not win";
    // The stats are static, so the rating can be read without going through a chase object.
    EXPECT_EQ(ChaseSequence::currentStats->rating, 3);
}

}  // namespace
