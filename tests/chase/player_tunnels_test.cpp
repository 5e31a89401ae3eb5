// The player in the tunnels: the roll zone, swipes that trick or only tip the bird, the two tricks,
// missed tunnels, stun immunity, and a sensor swipe reaching the player along both paths.
#include <gtest/gtest.h>

#include "chase/bird_fixture.h"
#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "chase/roll_burd_roll.h"
#include "flight/burst_ring_fx.h"
#include "flight/flying_bird_animator.h"
#include "framework/so_values.h"
#include "hazards/so_tunnel_zones.h"
#include "input/gesture_records.h"
#include "input/zorlan_bridge2.h"
#include "input/zorlan_interaction_delegator.h"
#include "platform/animation/animator.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/trail_renderer.h"
#include "platform/services/analytics_sink.h"

namespace {

using birdtest::BirdChase;
using birdtest::CourseWith;
using birdtest::Wild;

// A tunnel around the player asking for `dir`, 1.5 either side of the rail.
void OpenTunnel(SOTunnelZones& zones, SwipeDir dir, bool trick = false) {
    // DN is the rig's share of the course, so a window from -1 to 2 takes in every position from 0
    // to 1. The player is inside it wherever the rig stands, and no test has to travel to a tunnel
    // first.
    zones._startDN = -1;
    zones._endDN = 2;
    zones._fartRadius = 1.5f;
    zones._dir = dir;
    zones._isTrick = trick;
}

// Leaves the start at -1, so the window becomes -1 to -0.5 and lies wholly behind the start of the
// course. The player notices on the next frame, not during this call.
void CloseTunnel(SOTunnelZones& zones) { zones._endDN = -0.5f; }

std::string State(const ChaserPlayer& player) { return player._birdAnimator->GetCurrentAnimatorStateInfo(0).name; }

// The world is declared first because the chase is built inside it and must be destroyed before
// it. The references below depend on the chase in the same way, so keep the order of these
// members.
struct TunnelTest : ::testing::Test {
    testkit::TestWorld world{0.02};
    engine::MemoryAnalyticsSink& analytics = birdtest::Analytics();
    BirdChase chase{CourseWith({})};
    ChaserPlayer& player = chase.player();
    SOTunnelZones& zones = chase.zones();
    int swiped = 0, left = 0, right = 0, boosts = 0;

    void SetUp() override {
        player.Swiped.Subscribe([this] { ++swiped; });
        player.OnBarreledLeft.Subscribe([this] { ++left; });
        player.OnBarreledRight.Subscribe([this] { ++right; });
        player.OnBoost.Subscribe([this] { ++boosts; });
        world.Frames(2);
    }
    void Swipe(bool toRight) { toRight ? player.OnSwipeRight() : player.OnSwipeLeft(); }
};

TEST_F(TunnelTest, TheRollZoneHoldsWhileTheWindowDoesAndNotWhileBoosting) {
    OpenTunnel(zones, SwipeDir::Omni);
    // At x = 2 the player is within the window along the course but past the radius of 1.5 across
    // it. The two flags therefore differ, which shows that the roll zone needs both conditions to
    // begin.
    player.transform().localPosition = {2, 0, 0};
    world.Frames(1);
    EXPECT_TRUE(player.insideFartWindow);
    EXPECT_FALSE(player.isInRollZone) << "outside the tunnel's radius";
    player.transform().localPosition = {1, 0, 0};
    world.Frames(1);
    EXPECT_TRUE(player.isInRollZone);
    // 2.5 is farther out than the position that was refused above. The radius is tested on entry
    // only, so drifting sideways does not end the zone.
    player.transform().localPosition = {2.5f, 0, 0};
    world.Frames(1);
    EXPECT_TRUE(player.isInRollZone) << "once entered it holds as long as the window";
    CloseTunnel(zones);
    world.Frames(1);
    EXPECT_FALSE(player.isInRollZone);

    player.transform().localPosition = {0, 0, 0};
    // Fuel above zero counts as boosting, and the flag on the next line keeps that fuel from
    // burning during the frame. The player is back on the rail at x = 0, so position cannot be
    // what keeps the zone shut.
    player.speedBoostBurnTank = 3;
    player._isBoostingAfterWildBird = true;
    OpenTunnel(zones, SwipeDir::Omni);
    world.Frames(1);
    EXPECT_FALSE(player.isInRollZone) << "no roll zone while boosting";
}

TEST(PlayerSwipes, ASwipeTricksOnlyInTheRollZoneAndInTheWantedDirection) {
    struct Case {
        const char* name;
        SwipeDir tunnel;
        bool toRight;
        bool valid;
        const char* roll;  // the state a quarter of a second on, "" for none
    };
    // An omni tunnel accepts either direction, but its trick reaches no Barrel_ state. These rows
    // therefore pair a valid trick with an empty roll, although OnBarreledLeft or OnBarreledRight
    // still fires.
    const Case cases[] = {
        {"left in a right tunnel", SwipeDir::Right, false, false, ""},
        {"right in a right tunnel", SwipeDir::Right, true, true, "Barrel_R"},
        {"left in a left tunnel", SwipeDir::Left, false, true, "Barrel_L"},
        {"left in an omni tunnel", SwipeDir::Omni, false, true, ""},
        {"right in an omni tunnel", SwipeDir::Omni, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world and chase, since the fuel and timers of one trick would
        // decide how the next swipe is taken.
        testkit::TestWorld w(0.02);
        BirdChase ch(CourseWith({}));
        ChaserPlayer& p = ch.player();
        int swipes = 0, barrels = 0, boosted = 0;
        p.Swiped.Subscribe([&] { ++swipes; });
        (c.toRight ? p.OnBarreledRight : p.OnBarreledLeft).Subscribe([&] { ++barrels; });
        p.OnBoost.Subscribe([&] { ++boosted; });
        // The test supplies its own ring, so whether the object is active tells if the burst was
        // played.
        engine::GameObject* ring = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "Burst");
        auto* burst = ring->AddComponent<BurstRingFX>();
        burst->burstRing = ring->GetComponent<engine::MeshRenderer>();
        p.birdAnim->burstFX = burst;
        w.Frames(2);
        // Switched off after the first frames have run and before the swipe, so an active ring
        // later on can only come from the trick.
        ring->SetActive(false);
        OpenTunnel(ch.zones(), c.tunnel);
        w.Frames(1);
        ASSERT_TRUE(p.isInRollZone);
        // The handlers are called directly and the checks follow without a frame between. The
        // events, the fuel and the trail width must all be set inside the swipe call.
        c.toRight ? p.OnSwipeRight() : p.OnSwipeLeft();
        EXPECT_EQ(swipes, c.valid ? 1 : 0);
        EXPECT_EQ(barrels, c.valid ? 1 : 0);
        EXPECT_EQ(boosted, c.valid ? 1 : 0);
        EXPECT_EQ(p.isBoosting(), c.valid);
        if (c.valid) {
            EXPECT_FLOAT_EQ(p.trickModeTrail->widthMultiplier, 2);
        } else {
            EXPECT_EQ(State(p), c.toRight ? "HalfRoll_R" : "HalfRoll_L") << "a half roll only";
        }
        // Three frames of 0.02 s make 0.06 s, just past the delay of 0.05 s.
        w.Frames(3);
        EXPECT_EQ(ring->activeSelf(), c.valid) << "the burst plays after 0.05 s";
        bool barrelled = false;
        // Watches for at most 30 frames, or 0.6 s. A case with a named roll stops as soon as that
        // state shows, while one without runs the full time to prove that no barrel comes.
        for (int i = 0; i < 30; ++i) {
            w.Frames(1);
            // rfind with position 0 is a prefix test, so Barrel_L and Barrel_R both match and
            // HalfRoll_L does not.
            barrelled |= State(p).rfind("Barrel_", 0) == 0;
            if (*c.roll && State(p) == c.roll) break;
        }
        EXPECT_EQ(barrelled, *c.roll != 0);
    }
}

TEST_F(TunnelTest, ASecondSwipeDuringTheBoostOnlyTipsTheBird) {
    OpenTunnel(zones, SwipeDir::Omni);
    world.Frames(1);
    player.OnSwipeLeft();
    ASSERT_EQ(swiped, 1);
    // The tunnel is still open and takes either direction, so what turns the second swipe away is
    // the trick already running.
    world.Frames(1);
    player.OnSwipeLeft();
    EXPECT_EQ(swiped, 1);
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(State(player), "HalfRoll_L");
}

TEST_F(TunnelTest, ASpeedTrickGivesFuelAndTheSpeedWindowAndEndsTheSwipeWait) {
    // Set to a value of the test's own, so the timer checked below is seen to be filled from this
    // field.
    player._globalSpeedTrickBoostDurration = 1.5f;
    player.waitForBoost = true;
    OpenTunnel(zones, SwipeDir::Omni);
    world.Frames(1);
    player.OnSwipeRight();
    EXPECT_FALSE(player.waitForBoost);
    // No frame has passed since the swipe, so the tank and both timers still hold their full
    // starting values.
    EXPECT_FLOAT_EQ(player.speedBoostBurnTank, player.speedBoostFuelTank);
    EXPECT_TRUE(player.isGlobalSpeedTricking);
    EXPECT_FLOAT_EQ(player.globalSpeedTrickTimer, 1.5f);
    EXPECT_FLOAT_EQ(player.barrellingTimer, 2);
    EXPECT_FALSE(player._isBoostingAfterWildBird) << "no wild bird is the target";
    EXPECT_TRUE(chase.controller().isAnticipating);
    const engine::AnalyticsEvent* event = analytics.Last("TunnelSuccess");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(std::get<std::string>(*event->params.Find("BirdId")), engine::SceneManager::GetActiveScene().name());
    // The two kinds of tunnel log different events. A speed trick writes TunnelSuccess and a trick
    // tunnel writes HazardSuccess, and each test checks that the other one is absent.
    EXPECT_EQ(analytics.Count("HazardSuccess"), 0);
}

TEST_F(TunnelTest, ATrickTunnelGivesTheSpeedWindowWithoutFuelAndEndsTheTrickWait) {
    player._globalSpeedTrickBoostDurration = 1.5f;
    player.waitForTrick = true;
    OpenTunnel(zones, SwipeDir::Omni, true);
    world.Frames(1);
    // Read before the swipe because the event's id carries the position at that moment. No frame
    // runs in between, so the text must match exactly.
    const float tf = player.splineRig->GetCurrentTF();
    player.OnSwipeRight();
    EXPECT_FALSE(player.waitForTrick);
    EXPECT_FALSE(player.isBoosting()) << "no fuel";
    EXPECT_TRUE(player.isGlobalSpeedTricking);
    // OnBoost fires here although the tank stays empty, so a listener cannot take the event as
    // proof that isBoosting() is true.
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(analytics.Count("TunnelSuccess"), 0);
    const engine::AnalyticsEvent* event = analytics.Last("HazardSuccess");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(std::get<std::string>(*event->params.Find("HazardId")),
              engine::SceneManager::GetActiveScene().name() + " TF: " + gesture_text::General(tf));
}

TEST(PlayerTricks, BehindAWildBirdTheBoostHoldsItsFuelUntilABirdIsReached) {
    testkit::TestWorld world(0.02);
    BirdChase chase(CourseWith({Wild("Robin", 10)}));
    chase.Begin(world);
    ChaserPlayer& player = chase.player();
    world.Frames(1);
    ASSERT_EQ(player.targetBird.get(), &chase.Bird("Robin"));
    OpenTunnel(chase.zones(), SwipeDir::Omni);
    world.Frames(1);
    player.OnSwipeLeft();
    EXPECT_TRUE(player._isBoostingAfterWildBird);
    // Two seconds would burn part of the tank in an ordinary boost. With a wild bird as the target
    // the fuel stays at its full value until the bird is reached.
    world.Seconds(2);
    EXPECT_FLOAT_EQ(player.speedBoostBurnTank, player.speedBoostFuelTank);
    // The limit of 600 makes a chase that never reaches the bird fail instead of running forever.
    ASSERT_TRUE(birdtest::RunUntil(world, [&] { return chase.Bird("Robin").isFlocked(); }, 600));
    EXPECT_FALSE(player.isBoosting()) << "reaching a bird ends the boost";
    EXPECT_FALSE(player._isBoostingAfterWildBird);
}

TEST(PlayerTunnels, AMissIsLoggedAndReportedOnlyWithAListener) {
    struct Case {
        const char* name;
        bool listener;
        bool trick;  // false: no swipe; true: a trick tunnel's trick (no fuel, the miss stays armed)
        int misses;
    };
    const Case cases[] = {{"no listener", false, false, 0},
                          {"a listener", true, false, 1},
                          {"a trick without fuel", true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestWorld world(0.02);
        engine::MemoryAnalyticsSink& analytics = birdtest::Analytics();
        BirdChase chase(CourseWith({}));
        ChaserPlayer& player = chase.player();
        int heard = 0, entered = 0;
        // Having a subscriber is itself the condition under test: without one, the miss is neither
        // logged nor sent to analytics.
        if (c.listener) player.OnMissedFartZone.Subscribe([&] { ++heard; });
        player.OnEnteredFartZone.Subscribe([&] { ++entered; });
        world.Frames(2);
        OpenTunnel(chase.zones(), SwipeDir::Omni, c.trick);
        world.Frames(1);
        EXPECT_EQ(entered, 1);
        // Entering the window arms the miss, with or without a listener. Leaving the window while
        // it is armed reports it, and a speed trick clears it first.
        EXPECT_TRUE(player.missingFartWindow);
        if (c.trick) player.OnSwipeLeft();
        world.Frames(1);
        CloseTunnel(chase.zones());
        world.Frames(2);
        EXPECT_EQ(heard, c.misses);
        EXPECT_EQ(world.log().Count("Missed fart zone"), c.misses);
        EXPECT_EQ(analytics.Count("TunnelMissed"), c.misses);
        if (c.misses) {
            EXPECT_EQ(std::get<std::string>(*analytics.Last("TunnelMissed")->params.Find("BirdId")),
                      engine::SceneManager::GetActiveScene().name());
        }
        // The flag is cleared on leaving even when nothing was reported, so an old miss cannot
        // carry over into the next tunnel.
        EXPECT_FALSE(player.missingFartWindow);
    }
}

TEST_F(TunnelTest, ASpeedTrickDisarmsTheMiss) {
    // The listener does nothing but has to be there. Without one the counts below would be zero
    // even if the miss were still armed.
    player.OnMissedFartZone.Subscribe([] {});
    OpenTunnel(zones, SwipeDir::Omni);
    world.Frames(1);
    player.OnSwipeLeft();
    world.Frames(1);
    CloseTunnel(zones);
    world.Frames(2);
    EXPECT_EQ(analytics.Count("TunnelMissed"), 0);
    EXPECT_EQ(world.log().Count("Missed fart zone"), 0);
}

TEST(PlayerTunnels, EnteringTheRollZoneCallsTheDraftedBird) {
    // A bird far enough ahead to be neither called out nor reached.
    testkit::TestWorld w(0.02);
    birdtest::Listen({AudioEvent::RoamingBird_Squack});
    BirdChase ch(CourseWith({Wild("Robin", 20)}));
    ch.Begin(w);
    // Set by hand in place of real drafting, so the call has a bird to come from as soon as the
    // zone is entered.
    ch.player().draftingTarget = &ch.Bird("Robin");
    OpenTunnel(ch.zones(), SwipeDir::Omni);
    w.Frames(1);
    EXPECT_TRUE(ch.player().justEnteredRollZone);
    EXPECT_TRUE(birdtest::Playing(AudioEvent::RoamingBird_Squack));
}

TEST_F(TunnelTest, TheBirdStaysImmuneForTwoSecondsAfterTheBoost) {
    // The checks fall at about 0.02, 0.62, 2.42 and 2.72 s. With the boost over near 0.5 s, two
    // seconds of immunity end near 2.5 s, between the last two checks.
    player.speedBoostBurnTank = 0.5f;
    world.Frames(1);
    ASSERT_TRUE(player._stunImmunity->_bool);
    world.Seconds(0.6);
    EXPECT_FALSE(player.isBoosting());
    world.Seconds(1.8);
    EXPECT_TRUE(player._stunImmunity->_bool);
    world.Seconds(0.3);
    EXPECT_FALSE(player._stunImmunity->_bool);
}

// The swipe forwarder: the polling bridge's swipe and a gesture record through the delegator reach
// the player in the same frame, as one sensor swipe does; only the first tricks.
TEST(RollBurdRoll, OneSwipeAlongBothPathsDoesOneTrick) {
    testkit::TestWorld world(0.02);
    // Created before the chase so that it already exists when the chase's swipe listener registers
    // with it.
    auto* delegator = engine::GameObject::Create("Delegator")->AddComponent<ZorlanInteractionDelegator>();
    BirdChase chase(CourseWith({}));
    ChaserPlayer& player = chase.player();
    int swiped = 0;
    player.Swiped.Subscribe([&] { ++swiped; });
    world.Frames(2);
    ASSERT_EQ(delegator->interactionListeners.size(), 1u) << "it registers itself before its first frame";
    delegator->RegisterBakedListeners();  // as a scene sweep would: now it hears every record twice
    ASSERT_EQ(delegator->interactionListeners.size(), 2u);
    OpenTunnel(chase.zones(), SwipeDir::Right);
    world.Frames(1);
    ASSERT_TRUE(player.isInRollZone);

    auto record = std::make_shared<SwipeData>();
    record->swipeDirection = 1;  // right
    kolvat::EventData data;
    data.Data = record;
    // Reaches the listener twice, once for each registration. The polled bridge adds a third
    // arrival in the next frame, and only the first of the three may trick.
    delegator->OnSwipe(data);
    ZorlanBridge2::direction = ZorlanBridge2::Direction::Right;
    world.Frames(1);
    // The direction is static and is read by polling, so it is put back to None or later frames
    // and tests would see another swipe.
    ZorlanBridge2::direction = ZorlanBridge2::Direction::None;
    EXPECT_EQ(swiped, 1);
    EXPECT_TRUE(player.isBoosting());
    EXPECT_EQ(State(player), "HalfRoll_R") << "the later arrivals only tip the bird";

    // A left record is a left swipe: in this right tunnel it does not trick either.
    player.speedBoostBurnTank = 0;
    // Together with the emptied tank this ends the first trick by hand, without letting a frame
    // pass.
    player.isGlobalSpeedTricking = false;
    // The event data shares this record, so changing the direction here changes what the next
    // OnSwipe delivers.
    record->swipeDirection = 4;
    delegator->OnSwipe(data);
    EXPECT_EQ(swiped, 1);
    EXPECT_EQ(State(player), "HalfRoll_L");
}

}  // namespace
