/*
 * Drives desktop swipes and sensor statuses through whole scenes and checks what comes out at the
 * far end. A swipe can be seen in two ways: by reading the direction that ZorlanBridge2 polls, or
 * by registering with the delegator and subscribing through ZorlanBridge. A sensor status ends up
 * at the host's status overlay, which also pauses the game. Most tests start from the title scene
 * through StartWithGestures, which must run before they touch the bridges or the host's menus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/gesture_objects.h"
#include "framework/zorlan_singletons.h"
#include "input/gesture_fakes.h"
#include "input/host_access.h"
#include "input/veltra_service_status_menu.h"
#include "input/zorlan_bridge.h"
#include "input/zorlan_bridge2.h"
#include "input/zorlan_interaction_delegator.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/ui_clicks.h"
#include "support/game_world.h"
#include "ui/pause_menu.h"

using Direction = ZorlanBridge2::Direction;

namespace {

// Counts the polled swipes a per-frame reader sees.
class DirectionProbe : public engine::Behaviour {
public:
    int left = 0, right = 0;
    // Counts frames rather than swipes, so a direction that stayed set for longer than one frame
    // would push the totals too high.
    void Update() override {
        if (ZorlanBridge2::direction.get() == Direction::Left) ++left;
        if (ZorlanBridge2::direction.get() == Direction::Right) ++right;
    }
};

// The title scene with its gesture objects (added here unless the scene has them already).
void StartWithGestures(testkit::GameWorld& g) {
    ASSERT_TRUE(g.Start("___TITLE"));
    g.Frames(2);
    // Called for its side effect: it gives the host a pause menu if it has none, which the overlay
    // and pause tests then use.
    gesture_test::HostPauseMenu();
    // The polling bridge's presence stands for the whole set of gesture objects, so they are not
    // added a second time.
    if (!ZorlanBridge2::main.get()) content::AddGestureObjects(*engine::GameObject::Create("Gestures"));
    g.Frames(1);
    ASSERT_TRUE(ZorlanBridge2::main.get());
    ASSERT_NE(engine::FindObjectOfType<ZorlanBridge>(), nullptr);
    ASSERT_NE(engine::FindObjectOfType<ZorlanInteractionDelegator>(), nullptr);
}

}  // namespace

TEST(GesturePaths, ADesktopSwipeReachesThePollAndTheSubscriptionOnce) {
    // Declared before the world so that it outlives the listener holding a pointer to it.
    std::vector<std::string> heard;
    testkit::GameWorld g;
    StartWithGestures(g);
    auto* probe = g.Make<DirectionProbe>("Probe");
    auto* ear = g.Make<gesture_test::Ear>("Ear");
    ear->heard = &heard;
    ear->tag = "ear";
    // The listener needs both steps: registration with the delegator makes it a receiver, and
    // SubscribeToSwipe turns on the bridge's delivery.
    engine::FindObjectOfType<ZorlanInteractionDelegator>()->RegisterInteractionListener(ear);
    engine::FindObjectOfType<ZorlanBridge>()->SubscribeToSwipe();
    g.Seconds(0.5);
    // Start-up messages are cleared so that the counts below cover only the swipes made here.
    g.log().Clear();

    g.input().Press(engine::KeyCode::Q);  // the swipe keys are full hand swipes
    g.Frames(3);
    g.Seconds(0.4);
    g.input().Press(engine::KeyCode::PadRightShoulder);  // and so are the pad's shoulder buttons
    g.Frames(3);
    g.Seconds(0.4);
    g.input().Press(engine::KeyCode::A);  // A and D steer: no swipe on either path
    g.input().Press(engine::KeyCode::Left);
    g.Frames(3);
    g.Seconds(0.4);
    engine::DesktopGestureSensor::Current().QueueSwipe(1);  // as the script's "swipe right" does
    g.Frames(3);

    EXPECT_EQ(g.log().Count("Swipe Detected in ZorlanBridge2: Left"), 1);
    EXPECT_EQ(g.log().Count("Swipe Detected in ZorlanBridge2: Right"), 2);
    // Q gives the one left swipe; the right shoulder button and the queued swipe give the two
    // right ones. A and the left arrow add nothing. The listener gets raw codes, 4 for left and 1
    // for right.
    EXPECT_EQ(probe->left, 1);
    EXPECT_EQ(probe->right, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"ear swipe 4", "ear swipe 1", "ear swipe 1"}));
}

TEST(GesturePaths, ABlockedSensorShowsTheHostOverlayAndItsButtonClearsIt) {
    testkit::GameWorld g;
    StartWithGestures(g);
    auto& registry = *ZorlanSingletons::main.get();
    VeltraServiceStatusMenu& overlay = *registry.veltraServiceStatusMenu;
    auto& sensor = engine::DesktopGestureSensor::Current();

    // A false element marks a blocked condition. Going by the buttons used below, the first
    // belongs to HovrixButton, the second to air-plane mode and the third to battery saver.
    sensor.SetStatus({true, false, true});
    g.Frames(1);
    EXPECT_TRUE(overlay._blockedByAirPlaneMode->activeSelf());
    // The first blocked reading only picks the reason panel; the overlay and the pause follow with
    // the second, one frame later.
    EXPECT_FALSE(overlay.showing());
    g.Frames(1);
    EXPECT_TRUE(overlay.showing());
    EXPECT_TRUE(registry.pauseMenu->isPaused);

    EXPECT_FALSE(engine::UiClicks::ClickButtonNamed("HovrixButton")) << "its reason is not shown";
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("AirPlaneModeButton"));
    EXPECT_TRUE(g.log().Contains("AirPlaneModeButton: Button Pushed"));
    // The button sets the desktop sensor's status back to all clear, but the overlay closes only
    // after two clear readings, hence the two frames that follow.
    EXPECT_EQ(sensor.status(), (std::vector<bool>{true, true, true}));
    g.Frames(2);
    EXPECT_FALSE(overlay.showing());
    EXPECT_FALSE(overlay._blockedByAirPlaneMode->activeSelf());

    sensor.SetStatus({true, true, false});
    g.Frames(2);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("BatterySaverButton"));
    EXPECT_TRUE(g.log().Contains("BatterySaverButton: Button Pushed"));
    // No frame runs between the click and this new status, so the bridge goes from one blocked
    // reading straight to another.
    sensor.SetStatus({false, true, true});
    g.Frames(2);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("HovrixButton"));
    EXPECT_EQ(sensor.status(), (std::vector<bool>{true, true, true}));
}

TEST(GesturePaths, AStatusOfFewerThanTwoElementsNeverReachesTheOverlay) {
    testkit::GameWorld g;
    StartWithGestures(g);
    auto& registry = *ZorlanSingletons::main.get();
    // As a first element, false would name the settings reason, and three frames are more than the
    // two readings the overlay needs. It stays hidden only because so short a status is not passed
    // on.
    engine::DesktopGestureSensor::Current().SetStatus({false});
    g.Frames(3);
    EXPECT_FALSE(registry.veltraServiceStatusMenu->showing());
    EXPECT_FALSE(registry.veltraServiceStatusMenu->_blockedBySettings->activeSelf());
    EXPECT_FALSE(registry.pauseMenu->isPaused);
}

TEST(GesturePaths, SwipesAreDroppedWhileThePauseMenuIsOpen) {
    testkit::GameWorld g;
    StartWithGestures(g);
    auto& registry = *ZorlanSingletons::main.get();
    registry.pauseMenu->Pause();
    engine::DesktopGestureSensor::Current().QueueSwipe(-1);
    g.Frames(1);
    EXPECT_EQ(ZorlanBridge2::direction.get(), Direction::None);
    EXPECT_FALSE(g.log().Contains("Swipe Detected"));

    registry.pauseMenu->UnPause();
    // The same swipe is seen within one frame once the menu is closed, which ties the earlier drop
    // to the pause and not to the setup.
    engine::DesktopGestureSensor::Current().QueueSwipe(-1);
    g.Frames(1);
    EXPECT_EQ(ZorlanBridge2::direction.get(), Direction::Left);
}

TEST(GesturePaths, TheSubscriptionBridgeOutlivesItsSceneAndTheNextSceneKeepsIt) {
    testkit::TestWorld t;
    auto withGestures = [](engine::Scene) { content::AddGestureObjects(*engine::GameObject::Create("Scene")); };
    engine::SceneManager::AddToBuildList("WithGestures", withGestures);
    engine::SceneManager::AddToBuildList("Plain", [](engine::Scene) { engine::GameObject::Create("Scene"); });
    ASSERT_TRUE(t.world().LoadFirstScene("WithGestures"));
    t.Frames(1);
    // A Ref can still be tested after its object is destroyed, which the checks after each scene
    // load rely on.
    engine::Ref<ZorlanBridge> first = engine::FindObjectOfType<ZorlanBridge>();
    ASSERT_TRUE(first);
    ASSERT_TRUE(ZorlanBridge2::main.get());

    engine::SceneManager::LoadScene("Plain");
    t.Frames(2);
    EXPECT_TRUE(first) << "kept across the load";
    EXPECT_FALSE(ZorlanBridge2::main.get()) << "the polling bridge belongs to its scene";

    engine::SceneManager::LoadScene("WithGestures");
    t.Frames(2);
    EXPECT_TRUE(first) << "the bridge from before goes on serving the new scene";
    // The new scene adds its own gesture objects, yet one bridge is found. As `first` is still
    // alive, that one is the old bridge.
    EXPECT_EQ(engine::FindObjectsOfType<ZorlanBridge>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<ZorlanInteractionDelegator>().size(), 1u);
    // The polling bridge went away with the first scene, so this one was made by the new scene.
    EXPECT_TRUE(ZorlanBridge2::main.get());
    EXPECT_EQ(t.log().Count("Duplicate ZorlanBridge detected!"), 0);
}
