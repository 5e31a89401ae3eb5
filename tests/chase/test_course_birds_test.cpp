// The test course played from its scenario script (tests/scenario/test_course_swipes.txt) with the
// game's host, as `flockchase --headless --scene TestCourse --script` plays it: the swipes reach
// the player through the desktop gesture sensor, along both bridges.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/script_wiring.h"
#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "chase/roll_burd_roll.h"
#include "framework/kolvat_events.h"
#include "input/zorlan_bridge.h"
#include "input/zorlan_interaction_delegator.h"
#include "levels/save_man.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/script.h"
#include "platform/core/script_input.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/services/analytics_sink.h"
#include "support/game_world.h"

namespace {

// The loader returns either an error or the commands. The failure is added without stopping, since
// gtest's fatal macros cannot be used in a function that returns a value; the caller then gets an
// empty script.
std::vector<engine::ScriptCommand> Script() {
    auto parsed = engine::LoadScript(std::string(FLOCKCHASE_SCENARIO_DIR) + "/test_course_swipes.txt");
    if (auto* e = std::get_if<engine::ScriptError>(&parsed)) ADD_FAILURE() << e->Message();
    auto* commands = std::get_if<std::vector<engine::ScriptCommand>>(&parsed);
    return commands ? *commands : std::vector<engine::ScriptCommand>{};
}

// Plays `commands` from the start of the test course until the script quits; `eachFrame` runs after
// every frame.
template <class EachFrame>
void Play(testkit::GameWorld& game, std::vector<engine::ScriptCommand> commands, EachFrame eachFrame) {
    auto script = std::make_shared<engine::ScriptInputSource>(std::move(commands));
    app::WireScript(*script, nullptr);
    bool quit = false;
    // Assigned after WireScript, so this handler is the one in force during the run. It refers to
    // a local of Play and must not be called once Play has returned.
    script->onQuit = [&] { quit = true; };
    game.world().SetInputSource(script);
    // The result is not used; the call is made for its effect, before the scene starts.
    engine::DesktopGestureSensor::Current();
    // A failed ASSERT returns from Play alone, and the calling test carries on with its own
    // checks.
    ASSERT_TRUE(game.Start("TestCourse"));
    // The 120 second limit ends the loop if the script never quits, and the check after it turns
    // that into a failure. Unscaled time is used so that slow motion in the game does not stretch
    // the limit.
    while (!quit && engine::Time::unscaledTimeAsDouble < 120) {
        game.Frames(1);
        eachFrame();
    }
    ASSERT_TRUE(quit);
}

std::string Text(const engine::AnalyticsEvent& e, const char* key) {
    const auto* value = e.params.Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : "<none>";
}

TEST(TestCourseScript, TheScriptDraftsTricksRecruitsEveryBirdAndCatchesTheBoss) {
    testkit::GameWorld game;
    // Counts the swipes the subscription bridge hands on.
    auto* swipeEvent = game.world().assets().Create<kolvat::GameEvent>("ZorlanSwipeEvent");
    kolvat::GameEventListener heard;
    int raised = 0;
    heard.eventResponse.AddListener([&](const kolvat::EventData&) { ++raised; });
    // The event keeps a pointer to this local listener, and game outlives it because it was
    // declared first. The listener therefore has to be removed again before the test ends.
    swipeEvent->AddListner(&heard);

    int tricks = 0;
    bool subscribed = false, draftedFaster = false;
    ChaserPlayer* player = nullptr;
    Play(game, Script(), [&] {
        ChaserPlayer* live = ChaserPlayer::main.get().get();
        // Subscribes once for each new player object. Without the comparison a handler would be
        // added every frame, and one trick would be counted many times.
        if (live && live != player) {
            player = live;
            player->Swiped.Subscribe([&] { ++tricks; });
        }
        ChaseSequence* chase = ChaseSequence::main.get().get();
        // Frames with a boost are left out, so a target above 1.4 can be credited to drafting. The
        // flag stays set once one frame has met all the conditions.
        if (player && chase && player->isDrafting && !player->isBoosting() && chase->chaseSplineSpeedTarget > 1.4f)
            draftedFaster = true;
        // Latched with |= because the subscription need not last until the final frame.
        if (auto* bridge = engine::FindObjectOfType<ZorlanBridge>()) subscribed |= bridge->isSubedToSwipe;
    });
    swipeEvent->RemoveListner(&heard);

    ChaseSequence& chase = *ChaseSequence::main.get().get();
    EXPECT_TRUE(draftedFaster) << "drafting sped the chase up";
    EXPECT_EQ(tricks, 4) << "eight swipes, two in each tunnel: the first of each tricks";
    EXPECT_TRUE(subscribed);
    EXPECT_GE(raised, 4) << "the swipes also came through the subscription bridge";
    EXPECT_TRUE(chase.winned);
    EXPECT_TRUE(chase.BossBirdCaught());
    EXPECT_EQ(player->flock->Count(), 4);

    const auto& events = game.analytics().events;
    std::vector<float> tfs;
    int successes = 0;
    for (const auto& e : events) {
        if (e.name == "TunnelSuccess") {
            ++successes;
            EXPECT_EQ(Text(e, "BirdId"), "TestCourse");
        }
        if (e.name == "BirdCollected") {
            const std::string id = Text(e, "birdID");
            ASSERT_EQ(id.rfind("TestCourse TF: ", 0), 0u) << id;
            // The prefix "TestCourse TF: " is 15 characters long, so "TestCourse TF: 0.25" leaves
            // "0.25". The check above keeps stof away from any other text.
            tfs.push_back(std::stof(id.substr(15)));
        }
    }
    EXPECT_EQ(successes, 4);
    // Fatal, since front() and back() below are undefined on an empty vector.
    ASSERT_EQ(tfs.size(), 4u);
    // Events are in the order they were recorded, so sorted values mean each bird was recruited no
    // earlier on the course than the one before it.
    EXPECT_TRUE(std::is_sorted(tfs.begin(), tfs.end()));
    EXPECT_GT(tfs.front(), 0.05f);
    EXPECT_LT(tfs.back(), 0.97f) << "the boss is caught before the end of the course";
    EXPECT_EQ(game.analytics().Count("TunnelMissed"), 0) << "nothing listens for misses here";

    ZorlanSaveData& save = SaveMan::CurrentSave();
    const auto& entry = save.GetLevel("TestCourse");
    EXPECT_EQ(entry.rating, 3);
    EXPECT_EQ(entry.totalBirdsCollected, 4);
    for (int i = 0; i < 4; ++i) {  // the three wild birds and the boss
        const std::string id = "TestCourse_bird_" + std::to_string(i);
        EXPECT_NE(std::find(save.flock.birdIds.begin(), save.flock.birdIds.end(), id), save.flock.birdIds.end()) << id;
    }
    EXPECT_EQ(game.log().Count("wild bird flocked"), 3);
    EXPECT_EQ(game.log().Count("bossbird bird flocked"), 1);
    EXPECT_EQ(game.log().CountLevel(engine::LogLevel::Error), 0);
}

TEST(TestCourseScript, WithAListenerTheTunnelLeftWithoutATrickIsReported) {
    testkit::GameWorld game;
    std::vector<engine::ScriptCommand> commands = Script();
    // No swipe in the first tunnel.
    int dropped = 0;
    // The counter goes up only for swipes, because the left side of && is tested first: swipes 0
    // and 1 are erased, later ones and all other commands stay. It is captured by reference, so
    // copies of the predicate made by the algorithm share it.
    std::erase_if(commands, [&](const engine::ScriptCommand& c) {
        return c.kind == engine::ScriptCommand::Kind::Swipe && dropped++ < 2;
    });
    ChaserPlayer* player = nullptr;
    int misses = 0;
    Play(game, commands, [&] {
        ChaserPlayer* live = ChaserPlayer::main.get().get();
        if (live && live != player) {
            player = live;
            // This subscription does more than count. The first test runs without one and expects
            // no TunnelMissed events.
            player->OnMissedFartZone.Subscribe([&] { ++misses; });
        }
    });
    // The number of misses is not fixed, only that there is at least one; the analytics and the
    // log must then agree with whatever was counted.
    EXPECT_GE(misses, 1);
    EXPECT_EQ(game.analytics().Count("TunnelMissed"), misses);
    EXPECT_EQ(game.log().Count("Missed fart zone"), misses);
    const engine::AnalyticsEvent* missed = game.analytics().Last("TunnelMissed");
    ASSERT_NE(missed, nullptr);
    EXPECT_EQ(Text(*missed, "BirdId"), "TestCourse");
}

}  // namespace
