// The flight input feeders: thumb steering, swipe boosts and the swipe shows, and the free-flight
// scene steered by a scripted thumb.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <variant>
#include <vector>

#include "content/gesture_objects.h"
#include "flight/bird_flight_behaviour.h"
#include "flock/npc_roll_burd.h"
#include "input/gesture_records.h"
#include "input/swipe_boost_feeder.h"
#include "input/swipe_event_broadcaster.h"
#include "input/swipe_fx.h"
#include "input/swipe_shower.h"
#include "input/thumb_input_feeder.h"
#include "input/thumb_turn.h"
#include "input/zorlan_bridge.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/screen.h"
#include "platform/core/script.h"
#include "platform/core/script_input.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/particle_system.h"
#include "content/scenes/scenes.h"
#include "support/game_world.h"
#include "support/test_world.h"


using engine::Vector2;
using engine::Vector3;

namespace {

// A flight model that only takes the driver (no tuning: it does not move), with a thumb feeder.
ThumbInputFeeder* MakeThumbBird(float percentage) {
    // TurnDriver looks up the flight model on the feeder's own object, so both components have to
    // share this one.
    auto* go = engine::GameObject::Create("Bird");
    go->AddComponent<BirdFlightBehaviour>();
    auto* feeder = go->AddComponent<ThumbInputFeeder>();
    feeder->_percentageOfScreenUsed = percentage;
    return feeder;
}

float TurnDriver(const ThumbInputFeeder& feeder) { return feeder.GetComponent<BirdFlightBehaviour>()->_turnDriver; }

Vector2 AtFraction(float x) { return {x * static_cast<float>(engine::Screen::width()), 300}; }

// The gesture bridges of a scene and `build`'s objects, woken together as a scene load does.
template <class Build>
void SceneWithGestures(Build&& build) {
    // The scope stays open until the function returns, so whatever `build` creates falls inside it
    // along with the bridges.
    engine::World::BuildScope scope;
    content::AddGestureObjects(*engine::GameObject::Create("Gestures"));
    build();
}

// The search result is dereferenced unchecked, so call this only once SceneWithGestures has put a
// bridge in the world.
ZorlanBridge& Bridge() { return *engine::FindObjectOfType<ZorlanBridge>(); }

}  // namespace

// ---------------------------------------------------------------- ThumbInputFeeder

struct ThumbCase {
    // Share of the screen width, centred, over which the turn goes from -1 to 1; outside it the
    // driver stays at the nearer end.
    float percentage;
    float screenFraction;
    float driver;
};

class ThumbMapping : public ::testing::TestWithParam<ThumbCase> {};

// The expected driver is the distance from the screen's middle divided by half the band, held to
// -1..1. At 50 % the half band is 0.25, so 0.375 gives -0.125 / 0.25 = -0.5; at 100 % it is 0.5,
// so 0.9 gives 0.8.
TEST_P(ThumbMapping, TheCentralBandSpreadsOverTheWholeTurn) {
    const ThumbCase c = GetParam();
    testkit::TestWorld t;
    ThumbInputFeeder* feeder = MakeThumbBird(c.percentage);
    t.input().PointerDown(AtFraction(c.screenFraction));
    t.Frames(1);
    EXPECT_TRUE(feeder->_isFingerTouchingScreen);
    EXPECT_NEAR(TurnDriver(*feeder), c.driver, 1e-4f);
    // With the feeder's curve left as created, its own _xDriver and the value handed to the flight
    // model have to agree.
    EXPECT_FLOAT_EQ(feeder->_xDriver, TurnDriver(*feeder));
}

INSTANTIATE_TEST_SUITE_P(Feeders, ThumbMapping,
                         ::testing::Values(
                             // At 50 % the outer quarters are full turns, the middle half is linear.
                             ThumbCase{50, 0.0f, -1}, ThumbCase{50, 0.2f, -1}, ThumbCase{50, 0.25f, -1},
                             ThumbCase{50, 0.375f, -0.5f}, ThumbCase{50, 0.5f, 0}, ThumbCase{50, 0.625f, 0.5f},
                             ThumbCase{50, 0.75f, 1}, ThumbCase{50, 0.95f, 1},
                             // At 100 % the whole width steers.
                             ThumbCase{100, 0.0f, -1}, ThumbCase{100, 0.25f, -0.5f}, ThumbCase{100, 0.9f, 0.8f}));

TEST(ThumbInputFeeder, TheCurveShapesTheLinearInput) {
    testkit::TestWorld t;
    ThumbInputFeeder* feeder = MakeThumbBird(50);
    // The curve runs from 0.2 at input -1 to 0.6 at input 1, so input 0 gives 0.4. These outputs
    // differ from the inputs, so a feeder that skipped the curve would fail both checks.
    feeder->_remappingCurve = engine::AnimationCurve::Linear(-1, 0.2f, 1, 0.6f);
    t.input().PointerDown(AtFraction(0.5f));  // linear input 0: the curve's middle
    t.Frames(1);
    EXPECT_NEAR(TurnDriver(*feeder), 0.4f, 1e-5f);
    // The finger moves without lifting, which shows that the curve is applied again to the new
    // position. At 50 % the fraction 0.75 is the band's right edge.
    t.input().PointerMove(AtFraction(0.75f));  // linear input 1
    t.Frames(1);
    EXPECT_NEAR(TurnDriver(*feeder), 0.6f, 1e-5f);
}

TEST(ThumbInputFeeder, ALiftedFingerLetsTheTurnEaseBackWithoutAJump) {
    // The step is fixed at 1/60 s because the expected decay depends on it: speed 6 takes off 6/60
    // of the driver per frame and keeps 0.9.
    testkit::TestWorld t(1.0 / 60);
    ThumbInputFeeder* feeder = MakeThumbBird(100);
    feeder->_noFingerSnappingSpeed = 6;
    t.input().PointerDown(AtFraction(1));
    t.Frames(2);
    ASSERT_FLOAT_EQ(TurnDriver(*feeder), 1);
    t.input().PointerUp();
    // The held value 1 opens the list, so the first comparison covers the very frame of the lift,
    // where a jump would show: it has to read 0.9.
    std::vector<float> drivers{1};
    for (int i = 0; i < 90; ++i) {
        t.Frames(1);
        drivers.push_back(TurnDriver(*feeder));
    }
    EXPECT_FALSE(feeder->_isFingerTouchingScreen);
    const float keep = 1 - 6.f / 60;
    for (size_t i = 1; i < drivers.size(); ++i) EXPECT_NEAR(drivers[i], drivers[i - 1] * keep, 1e-5f) << i;
    // After 90 frames about 0.9^90, or 0.00008, is left: well under the limit, yet above zero
    // because each step takes a share of what remains.
    EXPECT_LT(drivers.back(), 0.01f);
    EXPECT_GT(drivers.back(), 0);
}

// ---------------------------------------------------------------- ThumbTurn

struct TurnCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and use only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    bool pointerDown;
    bool debugTurn;
    float bank;  // degrees about z
    float yaw;   // degrees this frame
};

class ThumbTurnCases : public ::testing::TestWithParam<TurnCase> {};

// One frame of 0.02 s at turn speed 100 makes the expected yaw easy to work out, since a full turn
// is 2 degrees. The bank sits on a child, so it is read as a local angle while the yaw is read
// from the turner itself.
TEST_P(ThumbTurnCases, BanksAndYawsFromTheThumbThenTheDebugTurn) {
    const TurnCase c = GetParam();
    testkit::TestWorld t(0.02);
    auto* go = engine::GameObject::Create("Turner");
    auto* bank = engine::GameObject::Create("Bank", &go->transform());
    // A starting bank of 5 degrees lets the "Neither" case prove that the bank is left alone
    // rather than reset to zero.
    bank->transform().localRotation = engine::Quaternion::Euler(0, 0, 5);
    auto* turn = go->AddComponent<ThumbTurn>();
    turn->_turnSpeed = 100;
    turn->_bankTranform = &bank->transform();
    turn->_debugTurn = c.debugTurn;
    if (c.pointerDown) t.input().PointerDown(AtFraction(0.25f));  // offset -0.25
    t.Frames(1);
    // DeltaAngle folds the angle into -180..180, so a bank read back as 290 compares as -70.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, bank->transform().localEulerAngles().z), c.bank, 1e-3f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, go->transform().eulerAngles().y), c.yaw, 1e-3f);
}

// The thumb's offset of -0.25 banks by -0.25 * -70 = 17.5 and yaws by -0.25 * 100 * 0.02 = -0.5.
// The debug turn banks by -70 and yaws by 100 * 0.02 = 2, so together the yaw is 1.5.
INSTANTIATE_TEST_SUITE_P(
    Feeders, ThumbTurnCases,
    ::testing::Values(TurnCase{"ThumbLeft", true, false, 17.5f, -0.5f},
                      // The debug branch runs after the thumb's: it sets the bank, and both yaws add up.
                      TurnCase{"ThumbLeftAndDebug", true, true, -70, 1.5f},
                      TurnCase{"DebugWithoutThumb", false, true, -70, 2},
                      TurnCase{"Neither", false, false, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- swipe listeners

TEST(SwipeBoostFeeder, SubscribesWhenCreatedAndBoostsOnEverySwipe) {
    testkit::TestWorld t;
    BirdFlightBehaviour* bird = nullptr;
    SceneWithGestures([&] {
        auto* go = engine::GameObject::Create("Bird");
        bird = go->AddComponent<BirdFlightBehaviour>();
        // A full reserve that neither burns nor refills: the tanks show each boost exactly.
        bird->_boostReservesMax = 8;
        bird->_boostReserveTank = 8;
        go->AddComponent<SwipeBoostFeeder>()->_burd = bird;
    });
    // No frame has run yet, so the subscription has to come from waking the objects and not from a
    // first Update.
    EXPECT_TRUE(Bridge().isSubedToSwipe);
    t.Seconds(0.5);

    auto& sensor = engine::DesktopGestureSensor::Current();
    sensor.QueueSwipe(-1);
    t.Frames(2);
    // Each swipe halves the reserve, 8 to 4 and then 4 to 2. The burning tank reaches 8 and then
    // 12, so the second swipe adds 4 for the 2 it takes.
    EXPECT_FLOAT_EQ(bird->_boostBurningTank, 8);
    EXPECT_FLOAT_EQ(bird->_boostReserveTank, 4);
    t.Seconds(0.5);  // past the bridge's cooldown
    sensor.QueueSwipe(1);
    t.Frames(2);
    EXPECT_FLOAT_EQ(bird->_boostBurningTank, 12);
    EXPECT_FLOAT_EQ(bird->_boostReserveTank, 2);
    // One log line per swipe rules out a swipe being delivered twice.
    EXPECT_EQ(t.log().Count("Boost"), 2);
}

namespace {

// Reads the class-wide swipe flags in the middle of every frame.
class SwipeFlagProbe : public engine::Behaviour {
public:
    std::vector<std::pair<bool, bool>> seen;  // (left, right) per frame
    // The flags last a single frame, so this probe's place in the update order decides whether it
    // sees them; changing the value can change the readings.
    SwipeFlagProbe() { executionOrder = 10; }
    void Update() override { seen.emplace_back(SwipeShower::swipeLeft(), SwipeShower::swipeRight()); }
};

// The controller is created in the current World's assets, so a TestWorld must exist first. Idle
// is the default state, so finding Left or Right later means that a swipe started it. The test
// looks the states up by these exact names.
const engine::AnimatorController* SwipeController() {
    auto* c = engine::World::current().assets().Create<engine::AnimatorController>("SwipeShowerTest");
    auto& base = c->AddLayer("Base");
    base.AddState("Idle", 1, true);
    base.AddState("Left", 0.5f, false);
    base.AddState("Right", 0.5f, false);
    base.defaultState = "Idle";
    return c;
}

}  // namespace

TEST(SwipeShower, ShowsAPolledSwipeAndFlagsItForThatFrameOnly) {
    testkit::TestWorld t;
    SwipeShower* shower = nullptr;
    SceneWithGestures([&] {
        auto* go = engine::GameObject::Create("Shower");
        shower = go->AddComponent<SwipeShower>();
        // The animator sits on a child and is not assigned to the shower here; the check on `anim`
        // below shows that the shower finds it by itself.
        engine::GameObject::Create("Model", &go->transform())->AddComponent<engine::Animator>(SwipeController());
    });
    auto* probe = t.Make<SwipeFlagProbe>("Probe");
    t.Frames(2);
    EXPECT_TRUE(Bridge().isSubedToSwipe);  // subscribed before its first frame
    ASSERT_TRUE(shower->anim);

    // Dropping the earlier readings makes index 0 the first frame after the swipe is queued.
    probe->seen.clear();
    engine::DesktopGestureSensor::Current().QueueSwipe(-1);
    t.Frames(3);
    ASSERT_EQ(probe->seen.size(), 3u);
    EXPECT_EQ(probe->seen[0], std::make_pair(true, false));
    EXPECT_EQ(probe->seen[1], std::make_pair(false, false));
    EXPECT_EQ(probe->seen[2], std::make_pair(false, false));
    EXPECT_TRUE(shower->anim->GetCurrentAnimatorStateInfo(0).IsName("Left"));

    // As a listener: anything but a left code is a right swipe.
    SwipeData swipe;
    swipe.swipeDirection = 3;
    // Called directly with no frame in between, so both the flag and the animator's state have to
    // change within the call itself.
    shower->OnSwipe(swipe);
    EXPECT_TRUE(SwipeShower::swipeRight());
    EXPECT_TRUE(shower->anim->GetCurrentAnimatorStateInfo(0).IsName("Right"));
}

struct FxCase {
    bool isLeft;
    // The raw direction code as a listener receives it; the cases below treat 4 and 12 as left.
    int32_t direction;
    bool restarts;
};

class SwipeFXCases : public ::testing::TestWithParam<FxCase> {};

TEST_P(SwipeFXCases, RestartsOnlyForItsSide) {
    const FxCase c = GetParam();
    testkit::TestWorld t;
    auto* particles = t.Make<engine::ParticleSystem>("Burst");
    auto* fx = particles->gameObject().AddComponent<SwipeFX>();
    fx->isLeft = c.isLeft;
    fx->_pSystem = particles;
    // Stopping first makes isPlaying false, and the five particles emitted next give the count
    // something to lose. An ignored swipe leaves both as they are.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    particles->Emit(5);  // the last burst still in the air

    SwipeData swipe;
    swipe.swipeDirection = c.direction;
    fx->OnSwipe(swipe);
    // A restart shows in two ways: the system plays again and the old burst is cleared. The count
    // is 0 because no frame has run to emit new particles.
    EXPECT_EQ(particles->isPlaying(), c.restarts);
    EXPECT_EQ(particles->particleCount(), c.restarts ? 0 : 5);
}

INSTANTIATE_TEST_SUITE_P(Feeders, SwipeFXCases,
                         ::testing::Values(FxCase{true, 4, true}, FxCase{true, 12, true}, FxCase{true, 1, false},
                                           FxCase{false, 1, true}, FxCase{false, 4, false},
                                           // Neither left nor right still counts as "not left".
                                           FxCase{false, 3, true}, FxCase{false, 0, true}));

TEST(SwipeEventBroadcaster, BroadcastsSwipesAndItsDisableSilencesEveryListener) {
    testkit::TestWorld t;
    SwipeEventBroadcaster* first = nullptr;
    SwipeEventBroadcaster* second = nullptr;
    int heard = 0;
    SceneWithGestures([&] {
        first = engine::GameObject::Create("First")->AddComponent<SwipeEventBroadcaster>();
        second = engine::GameObject::Create("Second")->AddComponent<SwipeEventBroadcaster>();
        // Only the first broadcaster gets a subscriber, so `heard` goes up once per swipe although
        // both broadcasters log it.
        first->_onSwipe.Subscribe([&] { ++heard; });
    });
    t.Seconds(0.5);
    ASSERT_TRUE(Bridge().isSubedToSwipe);

    engine::DesktopGestureSensor::Current().QueueSwipe(1);
    t.Frames(2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(t.log().Count("swipe event"), 2);  // both broadcasters heard it

    // The subscription flag belongs to the one bridge that both broadcasters share, so disabling
    // either of them clears it for the other as well.
    second->SetEnabled(false);
    EXPECT_FALSE(Bridge().isSubedToSwipe);
    t.Seconds(0.5);
    engine::DesktopGestureSensor::Current().QueueSwipe(-1);
    t.Frames(2);
    EXPECT_EQ(heard, 1);  // the enabled one hears nothing either

    // The first broadcaster is still enabled but cut off, so it is switched off before it is
    // switched on: the change to enabled is what subscribes again. The second stays disabled
    // throughout.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_TRUE(Bridge().isSubedToSwipe);
}

// ---------------------------------------------------------------- the free-flight scene

TEST(FreeFlightScene, AThumbHeldRightTurnsTheHeroRightAtItsSkimmingHeight) {
    testkit::GameWorld g;
    const auto path = std::filesystem::path(FLOCKCHASE_SCENARIO_DIR) / "free_flight_right.txt";
    auto parsed = engine::LoadScript(path);
    // The result holds either the commands or an error. The streamed message is evaluated only if
    // the assertion fails, so the error is read only when there is one.
    ASSERT_TRUE(std::holds_alternative<std::vector<engine::ScriptCommand>>(parsed))
        << std::get<engine::ScriptError>(parsed).Message();
    // The scripted input is installed before Start so that it drives the scene from its first
    // frame.
    g.world().SetInputSource(std::make_shared<engine::ScriptInputSource>(std::get<0>(parsed)));
    g.world().AddToBuildList("FreeFlightTest", content::BuildFreeFlightScene);
    ASSERT_TRUE(g.Start("FreeFlightTest"));

    engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    const auto& flight = *hero->GetComponent<BirdFlightBehaviour>();
    const auto& ground = *engine::FindObjectOfType<engine::TerrainCollider>();
    const float skim = flight._skimmingHeight, band = flight._skimTolorance;

    float yaw = hero->transform().eulerAngles().y;
    // The two extremes start far outside any real height, so the first frame replaces both.
    float turnedWhileHeld = 0, turnedBefore = 0, lowest = 1e9f, highest = -1e9f;
    while (engine::Time::unscaledTimeAsDouble < 5.5) {
        g.Frames(1);
        const float now = hero->transform().eulerAngles().y;
        // Adding up signed steps per frame keeps the direction and lets the total pass 180
        // degrees; comparing only the first and last yaw would fold a 200-degree right turn into
        // 160 to the left.
        const float step = engine::Mathf::DeltaAngle(yaw, now);
        yaw = now;
        (engine::Time::unscaledTimeAsDouble <= 0.5 ? turnedBefore : turnedWhileHeld) += step;
        const Vector3 p = hero->transform().position();
        const float height = p.y - ground.SampleHeight(p);
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    EXPECT_NEAR(turnedBefore, 0, 1e-3f);
    // Full right at 50 degrees a second, less the easing in: well over half a circle, all rightwards.
    EXPECT_GT(turnedWhileHeld, 180);
    // The hold lasts from 0.5 s to 5.5 s, so five seconds at the full rate, 250 degrees at 50 a
    // second, is the ceiling.
    EXPECT_LT(turnedWhileHeld, 5 * flight._turnAmount);
    // One unit of slack on each side of the tolerance band allows for small overshoots while
    // turning.
    EXPECT_GE(lowest, skim - band - 1);
    EXPECT_LE(highest, skim + band + 1);
    EXPECT_EQ(g.log().CountLevel(engine::LogLevel::Error), 0);

    // Lifted, the thumb lets the bird straighten out.
    g.Seconds(1.5);
    EXPECT_LT(std::abs(flight._turnDriver), 0.01f);
}

TEST(FreeFlightScene, TheMiddleFlockMemberShowsOffBarrelRolls) {
    testkit::GameWorld g;
    g.world().AddToBuildList("FreeFlightTest", content::BuildFreeFlightScene);
    ASSERT_TRUE(g.Start("FreeFlightTest"));
    auto* roller = engine::FindObjectOfType<NPCRollBurd>();
    ASSERT_NE(roller, nullptr);
    ASSERT_TRUE(roller->_animator);
    int rollsSeen = 0;
    bool rolling = false;
    while (engine::Time::unscaledTimeAsDouble < 20) {
        g.Frames(1);
        const auto state = roller->_animator->GetCurrentAnimatorStateInfo(0);
        const bool now = state.IsName("Barrel_L") || state.IsName("Barrel_R");
        // Only the change into a roll state counts, so a roll that plays over many frames adds
        // one.
        if (now && !rolling) ++rollsSeen;
        rolling = now;
    }
    // One roll every four to nine seconds, each played through the model's roll state.
    EXPECT_GE(rollsSeen, 2);
    // Twenty seconds hold at least two gaps of nine seconds and at most five of four, hence the
    // range 2 to 5.
    EXPECT_LE(rollsSeen, 5);
}
