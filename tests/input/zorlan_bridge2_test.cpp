/*
 * Exercises the polling bridge by itself in a small test world, without the game's scenes or pause
 * menu. Most tests queue a reading on the desktop sensor, step one frame and read the bridge's
 * static state, which has to be read in that same frame because a swipe is cleared in the next.
 * Others swap in a scripted module to record native calls, press keys, or send focus and pause
 * events that silence the sensor for a while. The static main ties the bridges together, letting
 * one poll at a time.
 */
#include <gtest/gtest.h>

#include "input/gesture_fakes.h"
#include "input/zorlan_bridge2.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/test_world.h"

using Direction = ZorlanBridge2::Direction;

namespace {

engine::SwipeReading Raw(int code) {
    engine::SwipeReading r;
    r.direction = code;
    // One half is exact in binary floating point, so the distance can be compared with plain
    // equality, and it differs from the idle value of 0.
    r.distance = 0.5f;
    return r;
}

// Queues one reading and steps the frame in which the sensor reports it.
Direction SwipeNow(testkit::TestWorld& t, engine::SwipeReading reading) {
    // The reading waits in the sensor until the next frame. Stepping more than one frame here
    // would lose the result, as the direction would be None again.
    engine::DesktopGestureSensor::Current().QueueReading(std::move(reading));
    t.Frames(1);
    return ZorlanBridge2::direction.get();
}

}  // namespace

TEST(ZorlanBridge2, MapsEachRawDirectionAndLogsEveryDetectedSwipe) {
    testkit::TestWorld t;
    t.Make<ZorlanBridge2>("Bridge2");
    t.Frames(1);
    struct Case {
        int raw;
        Direction expected;
        // The direction's name as it ends the log line, so an unmapped code is expected to be
        // logged as "None".
        const char* name;
    };
    const Case cases[] = {{1, Direction::Right, "Right"}, {2, Direction::Right, "Right"}, {8, Direction::Right, "Right"},
                          {4, Direction::Left, "Left"},   {5, Direction::Left, "Left"},   {6, Direction::Left, "Left"},
                          {3, Direction::None, "None"},   {7, Direction::None, "None"},   {0, Direction::None, "None"},
                          {9, Direction::None, "None"},   {12, Direction::None, "None"},  {-1, Direction::None, "None"}};
    for (const Case& c : cases) {
        // Cleared for each case, so that both counts below refer to this swipe alone.
        t.log().Clear();
        EXPECT_EQ(SwipeNow(t, Raw(c.raw)), c.expected) << "raw " << c.raw;
        // Holds for the None cases too: the sensor's report makes it a swipe, whatever its code.
        // Raw 3, for example, gives direction None with swiped true and rawDirection 3.
        EXPECT_TRUE(ZorlanBridge2::swiped.get());
        EXPECT_EQ(ZorlanBridge2::rawDirection.get(), c.raw);
        EXPECT_EQ(ZorlanBridge2::rawDistance.get(), 0.5f);
        EXPECT_EQ(t.log().Count(std::string("Swipe Detected in ZorlanBridge2: ") + c.name), 1) << "raw " << c.raw;

        // The swipe lasts one frame.
        t.Frames(1);
        EXPECT_EQ(ZorlanBridge2::direction.get(), Direction::None);
        EXPECT_FALSE(ZorlanBridge2::swiped.get());
        // The shorter text matches any direction name, so this also shows that the idle frame
        // logged nothing.
        EXPECT_EQ(t.log().Count("Swipe Detected"), 1);
    }
}

TEST(ZorlanBridge2, SetsUpThenPollsTheModuleInItsOrderEveryFrame) {
    std::vector<std::string> calls;
    testkit::TestWorld t;
    // Registered before the bridge is made, because the bridge makes its setup calls during Make,
    // before any frame has run.
    gesture_test::InstallModule(calls, gesture_test::NeutralAnswers());
    t.Make<ZorlanBridge2>("Bridge2");
    EXPECT_EQ(calls, (std::vector<std::string>{"testerMcTestFace", "onCreate", "onResume"}));
    // Dropping the setup calls leaves just the polling, so two frames of six calls should give
    // twelve entries.
    calls.clear();
    t.Frames(2);
    // The direction and distance are asked for in every frame, even though getSwiped answers false
    // here.
    const std::vector<std::string> frame = {"getVeltraStatus", "getSwiped", "getSwipeDirection", "getSwipeDistance",
                                            "GetVeltraVersionCompatibility", "update"};
    std::vector<std::string> two = frame;
    two.insert(two.end(), frame.begin(), frame.end());
    EXPECT_EQ(calls, two);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

TEST(ZorlanBridge2, StaysQuietForOneSecondOfGameTimeAfterFocusReturns) {
    testkit::TestWorld t;
    auto* bridge = t.Make<ZorlanBridge2>("Bridge2");
    t.Frames(1);

    engine::World::current().SendApplicationFocus(false);
    EXPECT_TRUE(bridge->isPaused);
    EXPECT_TRUE(t.log().Contains("Application Focus False"));
    // The frame stepped here uses up the reading while the bridge is paused, so it can't turn up
    // later as a swipe.
    EXPECT_EQ(SwipeNow(t, engine::SwipeReading::Left()), Direction::None) << "out of focus";
    t.Seconds(0.5);

    engine::World::current().SendApplicationFocus(true);
    EXPECT_FALSE(bridge->isPaused);
    EXPECT_TRUE(t.log().Contains("Application Focus True"));
    // isPaused is already false, yet sensor swipes stay blocked. With the frame of the next swipe
    // added, the time since focus returned is still under one second.
    t.Seconds(0.8);
    EXPECT_EQ(SwipeNow(t, engine::SwipeReading::Left()), Direction::None) << "0.8 s after focus returned";
    EXPECT_FALSE(ZorlanBridge2::swiped.get());
    EXPECT_EQ(ZorlanBridge2::rawDirection.get(), 0);

    t.input().Press(engine::KeyCode::D);
    t.Frames(1);
    EXPECT_EQ(ZorlanBridge2::direction.get(), Direction::Right) << "the keyboard substitute ignores the quiet time";

    // 0.8 s and 0.2 s plus the single frames between them bring the total just over one second.
    t.Seconds(0.2);
    EXPECT_EQ(SwipeNow(t, engine::SwipeReading::Left()), Direction::Left) << "over a second after focus returned";
    // Of the three sensor swipes only the last was accepted, and the D key leaves no log line.
    EXPECT_EQ(t.log().Count("Swipe Detected in ZorlanBridge2"), 1);
}

TEST(ZorlanBridge2, TheQuietTimeCountsGameTimeAndFollowsAppPause) {
    testkit::TestWorld t;
    auto* bridge = t.Make<ZorlanBridge2>("Bridge2");
    t.Frames(1);
    engine::World::current().SendApplicationPause(true);
    EXPECT_TRUE(bridge->isPaused);
    EXPECT_TRUE(t.log().Contains("Application Paused True"));
    t.Frames(1);
    engine::World::current().SendApplicationPause(false);
    EXPECT_TRUE(t.log().Contains("Application Paused False"));

    engine::Time::timeScale = 0;  // stopped game time does not wear the quiet time down
    // If the quiet time ran on real time, these two seconds would use it up and the next swipe
    // would get through.
    t.Seconds(2);
    EXPECT_EQ(SwipeNow(t, engine::SwipeReading::Right()), Direction::None);
    engine::Time::timeScale = 1;
    // With game time running again, the full second still has to pass, and 1.05 s is just enough.
    t.Seconds(1.05);
    EXPECT_EQ(SwipeNow(t, engine::SwipeReading::Right()), Direction::Right);
}

TEST(ZorlanBridge2, KeyboardSubstituteOnlyWhenKeyboardDebug) {
    testkit::TestWorld t;
    // The first key works without any setup, so keyboardDebug is on by default.
    auto* bridge = t.Make<ZorlanBridge2>("Bridge2");
    t.input().Press(engine::KeyCode::A);
    t.Frames(1);
    EXPECT_EQ(ZorlanBridge2::direction.get(), Direction::Left);
    EXPECT_FALSE(ZorlanBridge2::swiped.get()) << "a key is not a sensor swipe";
    t.Frames(1);
    EXPECT_EQ(ZorlanBridge2::direction.get(), Direction::None);
    t.input().Press(engine::KeyCode::A);
    t.input().Press(engine::KeyCode::D);
    t.Frames(1);
    EXPECT_EQ(ZorlanBridge2::direction.get(), Direction::Left) << "A wins over D in one frame";
    EXPECT_EQ(t.log().Count("Swipe Detected"), 0);

    bridge->keyboardDebug = false;
    t.input().Press(engine::KeyCode::D);
    t.Frames(1);
    EXPECT_EQ(ZorlanBridge2::direction.get(), Direction::None);
}

TEST(ZorlanBridge2, ASecondBridgeRemovesItselfAndTheFirstKeepsPolling) {
    testkit::TestWorld t;
    auto* first = t.Make<ZorlanBridge2>("First");
    // Holds the game object and not the component, so it shows that the duplicate takes its whole
    // object with it.
    engine::Ref<engine::GameObject> second = &t.Make<ZorlanBridge2>("Second")->gameObject();
    // Checked before any frame runs: making the second bridge does not replace main, even for a
    // moment.
    EXPECT_EQ(ZorlanBridge2::main.get().get(), first);
    EXPECT_EQ(SwipeNow(t, engine::SwipeReading::Left()), Direction::Left);
    EXPECT_FALSE(second) << "gone at the end of its first frame";
    EXPECT_EQ(t.log().Count("Swipe Detected"), 1) << "only the live bridge polls";

    engine::Destroy(&first->gameObject());
    // The frame lets the destruction finish and main become empty. A bridge made while main is
    // still set would count as a duplicate.
    t.Frames(1);
    EXPECT_FALSE(ZorlanBridge2::main.get());
    auto* third = t.Make<ZorlanBridge2>("Third");
    EXPECT_EQ(ZorlanBridge2::main.get().get(), third) << "a bridge made after the first is gone takes over";
}
