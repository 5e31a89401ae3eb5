/*
 * Runs a ZorlanBridge inside a TestWorld and checks which gesture records reach its swipe, reach
 * and presence events, and when. Sensor swipes go in through a queue and need a frame to arrive,
 * while most reaches and presences are raised by calling the bridge's receive methods directly.
 * EventTap listens to the events and writes each record as text into a Heard. Swipes and reaches
 * share one 0.3 s cooldown, so the tests space their input in simulated time. The order of locals
 * matters: Heard first, then the World, then the tap, because the tap uses both until it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/kolvat_events.h"
#include "input/editor_input_provider.h"
#include "input/gesture_fakes.h"
#include "input/gesture_records.h"
#include "input/zorlan_bridge.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/test_world.h"

namespace {

// The records each of a bridge's events carried, as text, in order.
struct Heard {
    std::vector<std::string> swipes, reaches, presences;
};

// Listeners for a bridge's swipe, reach and presence events. Lives inside the test's World.
class EventTap {
public:
    // Creates the events as assets of the current World, so a TestWorld must already exist. The
    // listeners keep references into `heard`, which therefore has to outlive the tap.
    EventTap(Heard& heard) {
        auto& assets = engine::World::current().assets();
        swipe = assets.Create<kolvat::GameEvent>("swipe");
        reach = assets.Create<kolvat::GameEvent>("reach");
        presence = assets.Create<kolvat::GameEvent>("presence");
        Listen(swipeListener_, swipe, heard.swipes);
        Listen(reachListener_, reach, heard.reaches);
        Listen(presenceListener_, presence, heard.presences);
    }
    // Locals are destroyed in reverse order, so a tap declared after the TestWorld detaches its
    // listeners while that World still exists.
    ~EventTap() {
        swipeListener_.UnInit();
        reachListener_.UnInit();
        presenceListener_.UnInit();
    }
    // Several bridges may be wired to one tap. Their events then land in the same lists, which is
    // how a swipe raised twice would show.
    void Wire(ZorlanBridge& bridge) const {
        bridge._onSwipeEvent = swipe;
        bridge._onReachEvent = reach;
        bridge._onPresEvent = presence;
    }
    kolvat::GameEvent* swipe;
    kolvat::GameEvent* reach;
    kolvat::GameEvent* presence;

private:
    static void Listen(kolvat::GameEventListener& l, kolvat::GameEvent* event, std::vector<std::string>& into) {
        l.gameEvent = event;
        // An event raised without data is kept as "-", so the size of a list counts how often the
        // event was raised, whatever it carried.
        l.eventResponse.AddListener([&into](const kolvat::EventData& d) { into.push_back(d.Data ? d.Data->ToString() : "-"); });
        l.Init();
    }
    kolvat::GameEventListener swipeListener_, reachListener_, presenceListener_;
};

// Subscribes to swipes only; a test that wants reaches or presences subscribes to those itself.
ZorlanBridge* ReadyBridge(testkit::TestWorld& t, const EventTap& tap, const char* name = "ZorlanBridge") {
    auto* bridge = t.Make<ZorlanBridge>(name);
    tap.Wire(*bridge);
    bridge->SubscribeToSwipe();
    t.Seconds(0.5);  // past the cooldown a new bridge starts with
    return bridge;
}

// Only queues the swipe, so a caller has to run a frame before it looks at the result. In the
// records, -1 comes out as direction 4 and 1 as direction 1.
void Swipe(int direction) { engine::DesktopGestureSensor::Current().QueueSwipe(direction); }

}  // namespace

TEST(ZorlanBridge, ASwipeOrReachSilencesBothKindsForTheCooldown) {
    Heard heard;
    testkit::TestWorld t;
    EventTap tap(heard);
    auto* bridge = ReadyBridge(t, tap);
    bridge->SubscribeToReach();
    // The waits below are chosen around 0.3 s, so the test stops here if the value differs.
    ASSERT_EQ(bridge->_cooldownMax, 0.3f);

    Swipe(-1);
    t.Frames(1);
    ASSERT_EQ(heard.swipes.size(), 1u);
    EXPECT_EQ(heard.swipes[0], "(prediction: 4, direction: 4, confidence: 1, amplitude [0]: 1, amplitude [1]: 1, theta: 180)");
    t.Seconds(0.1);
    bridge->OnReceiveReach();  // as the module would, 0.1 s after the swipe
    EXPECT_TRUE(heard.reaches.empty()) << "the swipe's cooldown covers reaches";
    t.Seconds(0.1);
    Swipe(1);
    t.Frames(1);
    EXPECT_EQ(heard.swipes.size(), 1u) << "0.2 s after the first";

    // About 0.4 s after the accepted swipe but only 0.2 s after the refused one. The reach gets
    // through, which shows that a refused gesture does not restart the cooldown.
    t.Seconds(0.2);
    bridge->OnReceiveReach();
    EXPECT_EQ(heard.reaches.size(), 1u) << "over 0.3 s after the accepted swipe";
    Swipe(1);
    t.Frames(1);
    EXPECT_EQ(heard.swipes.size(), 1u) << "the reach restarted the shared cooldown";

    // Counted from the accepted reach, 0.35 s is past the 0.3 s cooldown, so this swipe is heard.
    t.Seconds(0.35);
    Swipe(1);
    t.Frames(1);
    ASSERT_EQ(heard.swipes.size(), 2u);
    EXPECT_NE(heard.swipes[1].find("direction: 1,"), std::string::npos);
}

TEST(ZorlanBridge, TheCooldownRunsOnUnscaledTime) {
    Heard heard;
    testkit::TestWorld t;
    EventTap tap(heard);
    ReadyBridge(t, tap);
    Swipe(-1);
    t.Frames(1);
    // With scaled time the cooldown would stand still from here on, and the second swipe would be
    // lost despite the 0.35 s wait.
    engine::Time::timeScale = 0;
    t.Seconds(0.35);
    Swipe(-1);
    t.Frames(1);
    EXPECT_EQ(heard.swipes.size(), 2u);
}

TEST(ZorlanBridge, HearsOnlyTheKindsItIsSubscribedTo) {
    Heard heard;
    testkit::TestWorld t;
    EventTap tap(heard);
    auto* bridge = t.Make<ZorlanBridge>("ZorlanBridge");
    tap.Wire(*bridge);
    // Waits out the starting cooldown, so that the silence below can come only from the missing
    // subscriptions.
    t.Seconds(0.5);
    Swipe(-1);
    t.Frames(1);
    bridge->OnReceiveReach();
    bridge->OnReceivePresence();
    EXPECT_TRUE(heard.swipes.empty() && heard.reaches.empty() && heard.presences.empty());

    // Presence has no cooldown and logs its record.
    bridge->SubscribeToPresence();
    // Two calls with no time between them both get through; a swipe or reach would lose the second
    // to the cooldown.
    bridge->OnReceivePresence();
    bridge->OnReceivePresence();
    EXPECT_EQ(heard.presences.size(), 2u);
    EXPECT_EQ(t.log().Count("(prediction: 0, confidence: 0, range: 0, velocity: 0)"), 2);

    bridge->UnsubscribeToSwipe();
    Swipe(-1);
    t.Frames(1);
    EXPECT_TRUE(heard.swipes.empty());
}

TEST(ZorlanBridge, FlagChangesLogOnlyWhenTheyChangeButExperimentalAlwaysLogs) {
    testkit::TestWorld t;
    auto* bridge = t.Make<ZorlanBridge>("ZorlanBridge");
    EXPECT_FALSE(bridge->isSubedToSwipe || bridge->isSubedToReach || bridge->isSubedToPres || bridge->isSubedToExpe);
    // Drops what creating the bridge logged, so the counts cover just the calls below.
    t.log().Clear();
    bridge->SubscribeToSwipe();
    bridge->SubscribeToSwipe();
    bridge->UnsubscribeToReach();  // already clear
    bridge->SubscribeToExperimental();
    bridge->SubscribeToExperimental();
    bridge->UnsubscribeToSwipe();
    bridge->UnsubscribeToSwipe();
    EXPECT_EQ(t.log().Count("Subscribed to Swipe"), 1);
    EXPECT_EQ(t.log().Count("Unsubscribed from Swipe"), 1);
    EXPECT_EQ(t.log().Count("Reach"), 0);
    EXPECT_EQ(t.log().Count("Subscribed to Experimental"), 2);
    EXPECT_TRUE(bridge->isSubedToExpe);
    EXPECT_FALSE(bridge->isSubedToSwipe);
}

TEST(ZorlanBridge, TheNewestBridgeWinsPersistsAndAloneRaisesTheSwipe) {
    Heard heard;
    testkit::TestWorld t;
    EventTap tap(heard);
    auto* first = ReadyBridge(t, tap, "First");
    // A Ref turns false once its object is destroyed, which the raw pointer `first` cannot show.
    // Use the Ref, not `first`, after the frame below.
    engine::Ref<engine::GameObject> firstObject = &first->gameObject();
    EXPECT_EQ(firstObject->scene(), engine::World::current().persistentScene());

    auto* second = t.Make<ZorlanBridge>("Second");
    EXPECT_EQ(t.log().Count("Duplicate ZorlanBridge detected!"), 1);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 1);
    tap.Wire(*second);
    second->SubscribeToSwipe();
    // The timer counts up towards _cooldownMax: 1 is beyond 0.3, so the new bridge accepts a swipe
    // at once without the wait that ReadyBridge makes.
    second->_cooldownTimer = 1;

    // The first is still there until the frame ends, but hears nothing more.
    Swipe(-1);
    t.Frames(1);
    // Both bridges are wired to the same event and subscribed, so a count of 2 would mean the old
    // one had raised it too.
    EXPECT_EQ(heard.swipes.size(), 1u);
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(second->gameObject().scene(), engine::World::current().persistentScene());
    EXPECT_EQ(engine::FindObjectsOfType<ZorlanBridge>().size(), 1u);
}

TEST(ZorlanBridge, SubscribesTheModuleWhenCreatedAndUnsubscribesWhenDestroyed) {
    std::vector<std::string> calls;
    testkit::TestWorld t;
    // The module has to be in place before the bridge is made, because the bridge subscribes to it
    // during creation.
    gesture_test::InstallModule(calls, gesture_test::NeutralAnswers());
    auto* bridge = t.Make<ZorlanBridge>("ZorlanBridge");
    EXPECT_EQ(calls, std::vector<std::string>{"subscribe"});
    engine::Destroy(&bridge->gameObject());
    // Destruction takes effect by the end of the frame, and the unsubscribe call comes with it.
    t.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"subscribe", "unsubscribe"}));
}

TEST(ZorlanBridge, WithoutASensorModuleTheKeyboardStandsIn) {
    Heard heard;
    testkit::TestWorld t;
    // Registered before the bridge exists, since the bridge chooses its input provider when it is
    // set up.
    engine::NativeRuntime::Current().RegisterClass(std::string(engine::kGestureBridgeClass),
                                                   [] { return std::make_unique<engine::NativeModule>("absent"); });
    EventTap tap(heard);
    auto* bridge = ReadyBridge(t, tap);
    bridge->SubscribeToReach();
    EXPECT_TRUE(t.log().Contains("no gesture sensor module"));
    auto* keyboard = bridge->GetComponent<EditorInputProvider>();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(bridge->inputProvider(), keyboard);

    // Swipe and reach keys alternate, and each waits 0.35 s because the two kinds share the
    // cooldown. A and D give swipes of direction 4 and 1; Up and Down give reaches with velocity
    // 2.5 and -2.5.
    t.input().Press(engine::KeyCode::A);
    t.Frames(1);
    t.Seconds(0.35);
    t.input().Press(engine::KeyCode::Up);
    t.Frames(1);
    t.Seconds(0.35);
    t.input().Press(engine::KeyCode::D);
    t.Frames(1);
    t.Seconds(0.35);
    t.input().Press(engine::KeyCode::Down);
    t.Frames(1);
    // Keyboard swipes leave amplitude and theta at 0, where the desktop sensor's record in the
    // first test has 1 and 180.
    EXPECT_EQ(heard.swipes, (std::vector<std::string>{
                                "(prediction: 4, direction: 4, confidence: 1, amplitude [0]: 0, amplitude [1]: 0, theta: 0)",
                                "(prediction: 1, direction: 1, confidence: 1, amplitude [0]: 0, amplitude [1]: 0, theta: 0)"}));
    EXPECT_EQ(heard.reaches, (std::vector<std::string>{
                                 "(prediction: 2, confidence: 1, range: 0, velocity: 2.5, azimuth, azimuth: 0, elevation: 0)",
                                 "(prediction: 1, confidence: 1, range: 0, velocity: -2.5, azimuth, azimuth: 0, elevation: 0)"}));

    // The keyboard has no presence readings: an error, and no event.
    bridge->SubscribeToPresence();
    bridge->OnReceivePresence();
    EXPECT_TRUE(t.log().Contains("presence readings are not implemented"));
    EXPECT_TRUE(heard.presences.empty());
}
