/*
 * Checks how swipes reach native gesture modules on the desktop, where they are queued on a shared
 * sensor or come from bound keys. The sensor releases at most one swipe per frame, so a test
 * queues first, steps the test world, and then looks at the result. Modules are created by class
 * name and driven by method name. They can be polled, or call a receiver back once subscribed. A
 * swipe queued as +1 is reported as raw direction 1, and one queued as -1 as raw direction 4.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/android/desktop_gesture_module.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/android/native_runtime.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "support/test_world.h"

namespace {

using engine::DesktopGestureSensor;
using engine::KeyCode;
using engine::LogLevel;
using engine::NativeModule;
using engine::NativeObjectRef;
using engine::NativeReading;
using engine::NativeRuntime;

class DesktopGestureTest : public ::testing::Test {
protected:
    // The caller owns the module. As a local of the test body it is destroyed before the fixture's
    // world.
    std::unique_ptr<NativeModule> NewBridge() { return NativeRuntime::Current().New(engine::kGestureBridgeClass); }

    // What a polling bridge reads in one frame.
    struct Poll {
        bool swiped;
        int direction;
        // Comparing both fields means the direction is checked even on frames without a swipe.
        bool operator==(const Poll&) const = default;
    };
    // The frame has to run first, since that is when the sensor releases a swipe. Both getters are
    // then read, in the order written because braces evaluate left to right, before update ends
    // the module's turn.
    Poll PollFrame(NativeModule& m) {
        t.Frames(1);
        Poll p{m.CallBool("getSwiped"), m.CallInt("getSwipeDirection")};
        m.CallVoid("update");
        return p;
    }

    // Members are built in declaration order, so the world exists before the sensor and the
    // activity are fetched. Keep it first.
    testkit::TestWorld t;
    DesktopGestureSensor& sensor = DesktopGestureSensor::Current();
    NativeObjectRef activity = NativeRuntime::Current().currentActivity();
};

TEST_F(DesktopGestureTest, QueuedSwipesComeOutOnePerFrameWithRawDirections) {
    auto bridge = NewBridge();
    sensor.QueueSwipe(-1);
    sensor.QueueSwipe(+1);
    sensor.QueueSwipe(-1);
    std::vector<Poll> polls;
    // Three swipes and four polls, so the last poll sees an empty queue.
    for (int i = 0; i < 4; ++i) polls.push_back(PollFrame(*bridge));
    // The last frame has no swipe; the direction still describes the last one.
    EXPECT_EQ(polls, (std::vector<Poll>{{true, 4}, {true, 1}, {true, 4}, {false, 4}}));
    EXPECT_GT(bridge->CallFloat("getSwipeDistance"), 0.f);
    EXPECT_EQ(sensor.queuedSwipes(), 0u);
}

// Reading a swipe through one module does not use it up for another. Both are asked within the
// same frame.
TEST_F(DesktopGestureTest, EveryInstanceSeesTheFramesSwipe) {
    auto polling = NewBridge();
    auto provider = NewBridge();
    sensor.QueueSwipe(+1);
    t.Frames(1);
    EXPECT_TRUE(polling->CallBool("getSwiped"));
    EXPECT_TRUE(provider->CallBool("getSwiped"));
    EXPECT_EQ(provider->CallInt("getSwipeDirection"), 1);
}

TEST_F(DesktopGestureTest, SwipeKeysAreAskedEachFrameAfterTheInputIsSampled) {
    auto bridge = NewBridge();
    t.input().Press(KeyCode::Left);
    EXPECT_FALSE(PollFrame(*bridge).swiped) << "no key swipes until the game binds them";

    // The function returns -1 or 1 for a swipe and 0 for none. If both keys go down in one frame,
    // Q is tested first and wins.
    sensor.swipeKeys = [] {
        return engine::Input::GetKeyDown(KeyCode::Q) ? -1 : engine::Input::GetKeyDown(KeyCode::E) ? 1 : 0;
    };
    t.input().Press(KeyCode::Q);
    EXPECT_EQ(PollFrame(*bridge), (Poll{true, 4})) << "a key pressed this frame swipes this frame";
    t.input().Press(KeyCode::E);
    EXPECT_EQ(PollFrame(*bridge), (Poll{true, 1}));
    // GetKeyDown holds only for the frame of the press, so one key press cannot swipe twice.
    EXPECT_FALSE(PollFrame(*bridge).swiped);
}

TEST_F(DesktopGestureTest, ReadingGettersDescribeTheLastSwipe) {
    auto bridge = NewBridge();
    // Before any swipe: zeros, and still two amplitude channels for readers that index them.
    EXPECT_EQ(bridge->CallInt("getSwipePrediction"), 0);
    EXPECT_EQ(bridge->CallFloatArray("getSwipeAmplitude"), (std::vector<float>{0, 0}));

    sensor.QueueSwipe(-1);
    // The first frame releases the swipe and the second has none. So getSwiped turns false while
    // the other getters keep their values.
    t.Frames(2);  // the swipe came out a frame ago; the getters still describe it
    EXPECT_FALSE(bridge->CallBool("getSwiped"));
    EXPECT_EQ(bridge->CallInt("getSwipePrediction"), 4);
    EXPECT_EQ(bridge->CallInt("getSwipeDirection"), 4);
    EXPECT_FLOAT_EQ(bridge->CallFloat("getSwipeConfidence"), 1.f);
    EXPECT_EQ(bridge->CallFloatArray("getSwipeAmplitude").size(), 2u);
    EXPECT_FLOAT_EQ(bridge->CallFloat("getSwipeTheta"), 180.f);

    sensor.QueueSwipe(+1);
    t.Frames(1);
    EXPECT_EQ(bridge->CallInt("getSwipePrediction"), 1);
    EXPECT_FLOAT_EQ(bridge->CallFloat("getSwipeTheta"), 0.f);
}

// A queued reading passes through as it is, so direction 3 comes out as 3 although QueueSwipe
// gives only 1 or 4. The empty amplitude list is still reported as two channels, for readers that
// index them.
TEST_F(DesktopGestureTest, RawReadingsAndBadDirections) {
    auto bridge = NewBridge();
    engine::SwipeReading odd;
    odd.direction = 3;
    odd.amplitude = {};
    sensor.QueueReading(odd);
    // A direction of 0 is logged and not queued, which is why the second poll below finds no
    // swipe.
    sensor.QueueSwipe(0);
    EXPECT_TRUE(t.log().Contains("swipe direction 0"));
    EXPECT_EQ(PollFrame(*bridge), (Poll{true, 3}));
    EXPECT_EQ(bridge->CallFloatArray("getSwipeAmplitude").size(), 2u);
    EXPECT_FALSE(PollFrame(*bridge).swiped);
}

// Calls are looked up by name at run time, so a misspelt or unanswered method would not stop the
// build. The error count at the end is what catches it.
TEST_F(DesktopGestureTest, TheWholeMethodTableAnswersWithoutErrors) {
    auto bridge = NewBridge();
    bridge->CallVoid("testerMcTestFace");
    bridge->CallVoid("onCreate", activity);
    bridge->CallVoid("onResume", activity);
    bridge->CallVoid("subscribe", activity);
    for (int frame = 0; frame < 2; ++frame) {
        t.Frames(1);
        EXPECT_EQ(bridge->CallBoolArray("getVeltraStatus"), (std::vector<bool>{true, true, true}));
        bridge->CallBool("getSwiped");
        bridge->CallInt("getSwipeDirection");
        bridge->CallFloat("getSwipeDistance");
        EXPECT_TRUE(bridge->CallBool("GetVeltraVersionCompatibility"));
        bridge->CallVoid("update");
    }
    // Nothing was queued in this test, so each numeric reading must still be 0.
    for (const char* m : {"getPresencePrediction", "getReachPrediction", "getSwipePrediction", "getSwipeDirection"})
        EXPECT_EQ(bridge->CallInt(m), 0) << m;
    for (const char* m : {"getPresenceConfidence", "getPresenceRange", "getPresenceVelocity", "getReachConfidence",
                          "getReachRange", "getReachVelocity", "getReachAzimuth", "getReachElevation",
                          "getSwipeConfidence", "getSwipeTheta", "getExperimentalRange", "getExperimentalVelocity",
                          "getExperimentalAzimuth", "getExperimentalElevation"})
        EXPECT_EQ(bridge->CallFloat(m), 0.f) << m;
    bridge->CallFloatArray("getSwipeAmplitude");
    bridge->CallString("getExperimentalType");
    bridge->CallString("getExperimentalPipeline");
    bridge->CallVoid("TurnOffAirPlaneMode");
    bridge->CallVoid("TurnOffBatterySaver");
    bridge->CallVoid("TurnOnHovrix");
    bridge->CallVoid("unsubscribe", activity);
    // The message is built only if the check fails, and then the log has at least one line for
    // front() to return.
    EXPECT_EQ(t.log().CountLevel(LogLevel::Error), 0) << t.log().lines().front().text;
}

TEST_F(DesktopGestureTest, DeviceSettingCallsAreLoggedAndLiftTheirBlock) {
    auto bridge = NewBridge();
    // With all three entries blocked, each call can be seen to lift only its own. The air-plane
    // call changes the middle entry, and the other two calls together clear the rest.
    sensor.SetStatus({false, false, false});
    EXPECT_EQ(bridge->CallBoolArray("getVeltraStatus"), (std::vector<bool>{false, false, false}));
    bridge->CallVoid("TurnOffAirPlaneMode");
    EXPECT_EQ(bridge->CallBoolArray("getVeltraStatus"), (std::vector<bool>{false, true, false}));
    bridge->CallVoid("TurnOffBatterySaver");
    bridge->CallVoid("TurnOnHovrix");
    EXPECT_EQ(bridge->CallBoolArray("getVeltraStatus"), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(t.log().Contains("air-plane mode off"));
    EXPECT_TRUE(t.log().Contains("battery saver off"));
    EXPECT_TRUE(t.log().Contains("sensor on"));
}

TEST_F(DesktopGestureTest, OnlySubscribedModulesCallTheirOwnersBack) {
    auto provider = NewBridge();
    auto polling = NewBridge();
    std::vector<int> received;  // the direction the owner reads inside its callback
    // The owner asks for the direction inside the callback, so the module must hold the new
    // reading before it calls. Getting 4 and then 1 shows that neither call saw a stale value.
    provider->SetReceiver(NativeReading::Swipe, [&] { received.push_back(provider->CallInt("getSwipeDirection")); });
    int pollingCalls = 0;
    polling->SetReceiver(NativeReading::Swipe, [&] { ++pollingCalls; });

    provider->CallVoid("subscribe", activity);
    sensor.QueueSwipe(-1);
    sensor.QueueSwipe(+1);
    // Two swipes need two frames. The third has none and must not call the receiver again.
    t.Frames(3);
    EXPECT_EQ(received, (std::vector<int>{4, 1}));
    EXPECT_EQ(pollingCalls, 0);  // never subscribed

    provider->CallVoid("unsubscribe", activity);
    sensor.QueueSwipe(-1);
    t.Frames(1);
    EXPECT_EQ(received.size(), 2u);
}

// The first receiver destroys the second module while the sensor is still handing out the same
// swipe. The sensor must notice this before it reaches the second module, or it would call into a
// deleted object.
TEST_F(DesktopGestureTest, ACallbackMayDestroyAnotherSubscribedModule) {
    auto first = NewBridge();
    auto second = NewBridge();
    int secondCalls = 0;
    first->SetReceiver(NativeReading::Swipe, [&] { second.reset(); });
    second->SetReceiver(NativeReading::Swipe, [&] { ++secondCalls; });
    first->CallVoid("subscribe", activity);
    second->CallVoid("subscribe", activity);
    sensor.QueueSwipe(+1);
    t.Frames(1);
    // A null pointer proves that the first callback ran, so the zero count below is not just a
    // swipe that never arrived.
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondCalls, 0);

    // A module destroyed while subscribed is gone from the sensor too.
    first.reset();
    // No value is checked here: the frame only has to run without the sensor touching either
    // destroyed module.
    sensor.QueueSwipe(+1);
    t.Frames(1);
}

// The module itself stays alive and subscribed. Only the owner passed with the receiver goes away,
// and that alone must stop the calls.
TEST_F(DesktopGestureTest, ADestroyedOwnerIsNotCalledBack) {
    auto provider = NewBridge();
    auto* owner = engine::GameObject::Create("ZorlanBridge");
    int calls = 0;
    provider->SetReceiver(NativeReading::Swipe, [&] { ++calls; }, owner);
    provider->CallVoid("subscribe", activity);
    sensor.QueueSwipe(+1);
    t.Frames(1);
    EXPECT_EQ(calls, 1);
    engine::Destroy(owner);  // gone at the end of this frame
    // Destroy takes effect at the end of the frame, so this frame has to pass before the next
    // swipe is queued.
    t.Frames(1);
    sensor.QueueSwipe(+1);
    t.Frames(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
