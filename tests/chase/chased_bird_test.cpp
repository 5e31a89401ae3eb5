// ChasedBird: dead zones, the fart limit, the lead limit, wandering, the one-shot listening, the
// tunnel's growth, its contrail markers and recruiting.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "chase/bird_fixture.h"
#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chased_bird_behind.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "chase/chaser_spline_rig.h"
#include "chase/flocked_chase_bird.h"
#include "flight/bird_behind_sphere.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/services/analytics_sink.h"

namespace {

using birdtest::BirdChase;
using birdtest::CourseWith;
using birdtest::Wild;

// Both ends of a dead zone are exclusive: a zone that starts or ends exactly at the bird's TF
// leaves it clear, while one running from t - 0.01 to t + 0.01 covers it. The same answer has to
// hold for the query, the two kinds of tunnel and the call, so each row of the table is checked
// against them together.
TEST(ChasedBirdDeadZones, InsideOneTheBirdNeitherFartsNorCalls) {
    struct Case {
        const char* name;
        float from, to;  // the dead zone around the bird's TF t: (t + from, t + to)
        bool clear;
    };
    const Case cases[] = {
        {"inside", -0.01f, 0.01f, false},
        {"starting exactly here", 0, 0.01f, true},
        {"ending exactly here", -0.01f, 0, true},
        {"further on", 0.01f, 0.02f, true},
    };
    // A new world and chase for each row keeps a tunnel or a sound from one row out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestWorld world;
        birdtest::Listen({AudioEvent::RoamingBird_Squack, AudioEvent::FartCloud_Emit});
        BirdChase chase(CourseWith({Wild("Robin", 10)}));
        chase.Begin(world);
        ChasedBird& bird = chase.Bird("Robin");
        const float t = bird.splineRig->GetCurrentTF();
        bird._fartDeadZones = {Deadzones("bridge", t + c.from, t + c.to)};
        SOTunnelZones& zones = chase.zones();
        // No tunnel starts at -1, so a start that is no longer -1 shows that a tunnel was laid.
        zones._startDN = zones._endDN = -1;

        EXPECT_EQ(bird.isClearToFart(), c.clear);
        bird.WildBird_SpeedFart(false);
        EXPECT_EQ(zones._startDN != -1, c.clear) << "a wild tunnel";
        // Put back to -1 so that the boss tunnel is judged on its own and not by what the wild one
        // left behind.
        zones._startDN = -1;
        bird.BossBird_SpeedFart(SwipeDir::Right, false);
        EXPECT_EQ(zones._startDN != -1, c.clear) << "a boss tunnel";
        // The wild call writes Omni, so Right in the record can have come from the boss call
        // alone. In the dead zone the direction passed in must not reach the record either.
        EXPECT_EQ(zones._dir == SwipeDir::Right, c.clear);
        bird.Cawk();
        EXPECT_EQ(birdtest::Playing(AudioEvent::RoamingBird_Squack), c.clear);
        EXPECT_EQ(birdtest::Playing(AudioEvent::FartCloud_Emit), c.clear);
    }
}

// The lead is measured along the course from the player's rig to the bird's. The two leads lie
// half a unit either side of the limit of 12, so one bird lays its tunnel and the other is
// refused.
TEST(ChasedBirdTunnels, AWildBirdMoreThanTwelveAheadLaysNone) {
    for (const float ahead : {11.5f, 12.5f}) {
        SCOPED_TRACE(ahead);
        testkit::TestWorld world;
        BirdChase chase(CourseWith({Wild("Robin", ahead)}));
        chase.Begin(world);
        ChasedBird& bird = chase.Bird("Robin");
        // Confirms that the spawn offset really became the lead, since the rest of the case
        // depends on which side of 12 the bird is.
        ASSERT_FLOAT_EQ(bird.splineRig->splineDist - chase.player().splineRig->splineDist, ahead);
        SOTunnelZones& zones = chase.zones();
        // Left is a value the wild bird does not write, so a change to Omni proves that the record
        // was filled in, and a remaining Left that it was not touched.
        zones._dir = SwipeDir::Left;
        bird.WildBird_SpeedFart(false);
        const bool laid = ahead < 12;
        // The timer holds the moment the tunnel was begun and not a countdown, so a tunnel laid in
        // this frame carries the current time exactly.
        EXPECT_EQ(bird._fartTimmer == engine::Time::time, laid);
        EXPECT_EQ(zones._dir == SwipeDir::Omni, laid);
    }
}

// The tunnel is a start and an end in the shared record. The start is written once, and the end is
// moved along with the bird until the duration has passed.
TEST(ChasedBirdTunnels, TheWindowOpensAsTheBirdMovesOnAndGrowsForItsDuration) {
    testkit::TestWorld world(0.02);
    BirdChase chase(CourseWith({Wild("Robin", 10)}, 10));
    chase.Begin(world);
    world.Seconds(1);
    ChasedBird& bird = chase.Bird("Robin");
    SOTunnelZones& zones = chase.zones();
    const float end = zones._endDN;
    EXPECT_EQ(end, 0) << "a bird that has not farted leaves the record alone";

    // Set by hand before the tunnel begins, so that the checks below can see the lock held while
    // the tunnel grows and dropped when it ends.
    bird._lockXForFarting = true;
    bird.WildBird_SpeedFart(false);
    const float at = bird.splineRig->splineDist;
    // Dividing by 995 and not by the course length of 1000 puts the start slightly ahead of the
    // bird. At 20 units the start is 20 / 995 = 0.0201 and the end 0.0200, so the window stays
    // empty until the bird has moved on about 0.1 units.
    EXPECT_FLOAT_EQ(zones._startDN, at / 995);
    EXPECT_FLOAT_EQ(zones._endDN, at / 1000);
    EXPECT_FALSE(zones.IsInWindow(at / 1000)) << "the start lies just beyond the end";
    EXPECT_FALSE(zones._isTrick);
    EXPECT_FLOAT_EQ(zones._fartRadius, 1.5f);

    world.Seconds(1);
    EXPECT_FLOAT_EQ(zones._endDN, bird.splineRig->GetCurrentDN(0)) << "the end follows the bird";
    // After one second at 10 units per second the end is about 10 units past the place where the
    // tunnel began, so a point 6 units on lies inside.
    EXPECT_TRUE(zones.IsInWindow((at + 6) / 1000));
    EXPECT_TRUE(bird._lockXForFarting);
    // Brings the time since the start to 2.1 s, just past the duration of 2 s, so the end stopped
    // moving a few frames ago and the bird has already flown beyond it.
    world.Seconds(1.1);
    const float final = zones._endDN;
    EXPECT_LT(final, bird.splineRig->GetCurrentDN(0)) << "after 2 s the tunnel stops growing";
    EXPECT_FALSE(bird._lockXForFarting) << "and the bird leaves the rail";
    world.Seconds(1);
    EXPECT_EQ(zones._endDN, final);
}

// A danger zone does two things to a growing tunnel: it keeps the end from entering the zone, and
// it stops the tunnel for good by changing the timer.
TEST(ChasedBirdTunnels, AHazardStretchRefusesTheEndAndStopsTheTunnel) {
    testkit::TestWorld world(0.02);
    BirdChase chase(CourseWith({Wild("Robin", 10)}, 10));
    chase.Begin(world);
    world.Seconds(4.5);  // past twice the tunnel length, so a refused tunnel stays stopped
    ChasedBird& bird = chase.Bird("Robin");
    SOTunnelZones& zones = chase.zones();
    bird.WildBird_SpeedFart(false);
    const float dn = bird.splineRig->GetCurrentDN(0);
    // The zone begins 1 unit ahead on a course of 1000 and is 500 units long. At 10 units per
    // second the bird enters it after 0.1 s and is still inside when the test ends.
    zones.AddDangerZone(nullptr, dn + 0.001f, dn + 0.5f);
    world.Seconds(0.5);
    EXPECT_LE(zones._endDN, dn + 0.001f) << "no end inside the hazard's stretch";
    // The refusal sets the start time to the duration itself, which is 2. With the clock past 4.5
    // the tunnel then counts as at least 2.5 s old, more than its 2 s, so there is no time left.
    // Before 4 s on the clock the same value would still leave time to grow.
    EXPECT_FLOAT_EQ(bird._fartTimmer, bird._maxFartDurration);
    EXPECT_FALSE(bird._hasTimeToFart());
    // Taking the danger zones away shows that the stopped timer holds the tunnel back, and not the
    // zone the bird is still flying through.
    zones.ClearDangerZones();
    zones.PopulateBoostBlockers();
    const float stopped = zones._endDN;
    world.Seconds(0.5);
    EXPECT_EQ(zones._endDN, stopped) << "the tunnel does not start growing again";
}

TEST(ChasedBirdLeadLimit, ABirdTooFarAheadIsPulledBackAndOneBehindIsLeftAlone) {
    struct Case {
        float placed, expected;
    };
    // With a limit of 20, a lead of 30 is cut to 20 and a lead of 15 is kept. A bird 30 behind
    // stays there, because the limit works in the forward direction and is not a range around the
    // player.
    for (const Case c : {Case{30, 20}, Case{15, 15}, Case{-30, -30}}) {
        SCOPED_TRACE(c.placed);
        testkit::TestWorld world;
        BirdChase chase(CourseWith({Wild("Robin", 20)}));
        chase.Begin(world);
        ChasedBird& bird = chase.Bird("Robin");
        EXPECT_FLOAT_EQ(bird.maximumDistanceFromPlayer, 20) << "the lead is the spawn offset's forward part";
        const float player = chase.player().splineRig->splineDist;
        bird.splineRig->splineDist = player + c.placed;
        // One frame is enough, so the bird is set back at once and not eased. The lead is then
        // measured from the player's new position, as the player may have moved in that frame too.
        world.Frames(1);
        EXPECT_FLOAT_EQ(bird.splineRig->splineDist - chase.player().splineRig->splineDist, c.expected);
    }
}

// About nine targets in ten are whole lanes and the rest fall between them. With a lane width of 2
// the whole ones are spread evenly over five lanes, and none of the targets lies beyond 2.49 on
// either side.
TEST(ChasedBirdWander, TargetsAreMostlyWholeLanesWithinTheLaneWidth) {
    testkit::TestWorld world;
    auto setup = Wild("Robin", 10);
    setup.laneWidth = 2;  // a new target every frame
    BirdChase chase(CourseWith({setup}));
    chase.Begin(world);
    ChasedBird& bird = chase.Bird("Robin");
    std::map<int, int> lanes;
    int whole = 0;
    const int samples = 3000;
    for (int i = 0; i < samples; ++i) {
        world.Frames(1);
        const float x = bird._xTarget;
        ASSERT_GE(x, -2.49f);
        ASSERT_LE(x, 2.49f);
        if (x == std::round(x)) {
            ++whole;
            ++lanes[static_cast<int>(x)];
        }
    }
    // The tolerances are wide enough for chance. With 3000 samples the share of whole lanes has a
    // standard deviation of about 0.0055, so 0.03 is more than five of them. For one lane out of
    // some 2700 whole targets it is about 0.008, against the 0.04 allowed.
    EXPECT_NEAR(static_cast<float>(whole) / samples, 0.9f, 0.03f);
    EXPECT_EQ(lanes.size(), 5u) << "the lanes -2 to 2";
    for (const auto& [lane, count] : lanes) EXPECT_NEAR(static_cast<float>(count) / whole, 0.2f, 0.04f) << lane;
}

TEST(ChasedBirdWander, FarFromThePlayerTheBirdPansAtItsOwnSpeedAndHeadsForTheRailToFart) {
    struct Case {
        const char* name;
        float panSpeed;
        bool lock;
        float expected;  // local x after 1 s, starting at 2 with the target at 2
    };
    // At a constant 3 per second the bird would cover the 2 units to the rail in 0.67 s and sit at
    // 0, outside the tolerance around 0.2. The expected value therefore needs an approach that
    // slows down near the rail. Without a pan speed even the lock does not move the bird.
    const Case cases[] = {{"no pan speed", 0, true, 2}, {"to the rail", 3, true, 0.2f}, {"holding", 3, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestWorld world(0.01);
        auto setup = Wild("Robin", 10, 2);
        setup.panSpeed = c.panSpeed;
        setup.minChangeLaneTime = setup.maxChangeLaneTime = 100;
        BirdChase chase(CourseWith({setup}));
        chase.Begin(world);
        ChasedBird& bird = chase.Bird("Robin");
        // Target and driver start where the bird already is, and the long delays keep a new target
        // from being picked within the second. Movement can then come from the lock alone.
        bird._xTarget = bird._xDriver = 2;
        bird._xTargetTimmer = 0;
        bird._xTargetSwitchDelay = 100;
        bird._lockXForFarting = c.lock;
        world.Seconds(1);
        EXPECT_NEAR(bird.transform().localPosition.x, c.expected, 0.15f);
    }
}

TEST(ChasedBirdListening, EachEventIsRaisedOnceUntilTheFlagIsSetAgain) {
    testkit::TestWorld world;
    BirdChase chase(CourseWith({Wild("Robin", 10)}));
    chase.Begin(world);
    ChasedBird& bird = chase.Bird("Robin");
    int called = 0, reached = 0;
    // The comparison adds 1 only if the event passes on the same player that was handed in.
    bird.OnPlayerCalledOutToMe.Subscribe([&](ChaserPlayer* p) { called += p == &chase.player(); });
    bird.OnPlayerReachedMe.Subscribe([&](ChaserPlayer* p) { reached += p == &chase.player(); });
    EXPECT_TRUE(bird.listeningForReachMe) << "set when waking";
    bird.listeningForCallOut = true;
    // The first round lowers both flags as it raises the events, so the second finds nobody
    // listening and the counts stay at 1.
    for (int i = 0; i < 2; ++i) {
        bird.PlayerCalledOut(&chase.player());
        bird.PlayerReachedMe(&chase.player());
    }
    EXPECT_EQ(called, 1);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(bird.listeningForCallOut);
    EXPECT_FALSE(bird.listeningForReachMe);
    bird.listeningForCallOut = true;
    bird.PlayerCalledOut(&chase.player());
    EXPECT_EQ(called, 2);
}

TEST(ChasedBirdListening, AfterEveryTrickWindowTheBirdListensForTheCallOutAgain) {
    testkit::TestWorld world;
    BirdChase chase(CourseWith({Wild("Robin", 10)}));
    chase.Begin(world);
    ChasedBird& bird = chase.Bird("Robin");
    world.Seconds(1.5);
    bird.listeningForCallOut = false;
    ChaserPlayer& player = chase.player();
    // The window lasts 0.5 s. At 0.3 s it is still open and the flag stays down; at 0.7 s it has
    // closed and the bird has raised the flag itself.
    player.isGlobalSpeedTricking = true;
    player.globalSpeedTrickTimer = 0.5f;
    world.Seconds(0.3);
    EXPECT_FALSE(bird.listeningForCallOut);
    world.Seconds(0.4);
    EXPECT_TRUE(bird.listeningForCallOut);
}

TEST(ChasedBirdRecruiting, RecruitingTwiceCountsTheBirdOnce) {
    testkit::TestWorld world;
    engine::MemoryAnalyticsSink& analytics = birdtest::Analytics();
    BirdChase chase(CourseWith({Wild("Robin", 10)}));
    chase.Begin(world);
    ChasedBird& bird = chase.Bird("Robin");
    ChaserPlayerFlock& flock = *chase.player().flock;
    // Read before recruiting, because the analytics event records where on the course the bird was
    // collected.
    const float tf = bird.splineRig->GetCurrentTF();
    bird.SetFlocked(&flock);
    bird.SetFlocked(&flock);
    EXPECT_TRUE(bird.isFlocked());
    EXPECT_EQ(flock.Count(), 1);
    EXPECT_EQ(ChaseSequence::currentStats->birdsCollected, 1);
    EXPECT_FALSE(bird.laneControl);
    EXPECT_EQ(bird.noiseAmount, 0);
    EXPECT_FALSE(bird.birdBehind->gameObject().activeSelf()) << "the trail is off";
    const engine::AnalyticsEvent* event = analytics.Last("BirdCollected");
    ASSERT_NE(event, nullptr);
    // std::get_if accepts a null pointer, so a missing parameter and one that is not a string both
    // end at the check below.
    const auto* id = std::get_if<std::string>(event->params.Find("birdID"));
    ASSERT_NE(id, nullptr);
    EXPECT_NE(id->find(" TF: "), std::string::npos) << *id;
    // The separator is 5 characters long, so the number starts 5 after its position. The narrow
    // tolerance demands about six decimals in the text; a TF shortened to two would fail.
    EXPECT_NEAR(std::stof(id->substr(id->find(" TF: ") + 5)), tf, 1e-6f) << *id;

    // Once recruited the bird stops its chase work: no lead limit, no tunnel growth.
    bird.splineRig->splineDist = chase.player().splineRig->splineDist + 50;
    world.Frames(1);
    // The lead limit of this bird is 10, from its spawn offset, so an unrecruited bird would have
    // been pulled back from 50 within the frame.
    EXPECT_GT(bird.splineRig->splineDist - chase.player().splineRig->splineDist, 49);
}

TEST(ChasedBirdBehind, TheMarkersFollowTheBirdHalfAUnitApartAndLeaveWithTheTrail) {
    testkit::TestWorld world(0.02);
    BirdChase chase(CourseWith({Wild("Robin", 10)}, 10));
    chase.Begin(world);
    ChasedBird& bird = chase.Bird("Robin");
    ChasedBirdBehind& trail = *bird.birdBehind;
    EXPECT_EQ(trail.chasedBird.get(), &bird);
    world.Seconds(3);  // about 30 units at 10 per second
    ASSERT_EQ(trail.behinds.size(), 180u);
    EXPECT_EQ(BirdBehindSphere::list->size(), 180u);
    const engine::Vector3 at = trail.transform().position();
    // A marker is dropped once the trail has moved more than 0.5: 0.6 apart at 0.2 a frame.
    for (int i = 1; i < 40; ++i) {
        // Index 0 is the newest marker and higher indices lie further back along z. The 40 markers
        // compared span about 24 units, less than the 30 flown, so they were all dropped during
        // the flight.
        const float gap = trail.behinds[i - 1]->transform().position().z - trail.behinds[i]->transform().position().z;
        ASSERT_GT(gap, 0.5f) << i;
        ASSERT_LT(gap, 0.7f) << i;
        EXPECT_FALSE(trail.behinds[i]->isRoll);
    }
    EXPECT_LT(at.z - trail.behinds[0]->transform().position().z, 0.7f);
    for (const auto& marker : trail.behinds)
        ASSERT_NEAR(marker->transform().position().y, 20, 0.5f) << "every marker on the bird's path, none at the origin";
    // The point lies 10 units back, well within the dropped markers. With markers 0.6 apart the
    // nearest is at most 0.3 away, which is the tolerance used.
    const engine::Vector3 probe = at + engine::Vector3{0, 0, -10};
    EXPECT_NEAR((trail.GetAssistTargetPosition(probe, {}) - probe).magnitude(), 0, 0.3f);

    trail.SetActive(false);
    EXPECT_TRUE(BirdBehindSphere::list->empty());
    EXPECT_FALSE(trail.gameObject().activeSelf());
    // The reference is taken while the marker still exists; it tests false once the object has
    // been destroyed, which is checked after a frame has run.
    engine::Ref<engine::GameObject> markers = &trail.behinds[0]->gameObject();
    engine::Destroy(&bird.gameObject());
    world.Frames(1);
    EXPECT_FALSE(markers) << "the markers go with the trail";
}

TEST(ChasedBirdWaking, WithoutASpawnRuleTheBirdCannotWake) {
    testkit::TestWorld world;
    ChasedBird* bare = nullptr;
    // The callback adds the bird while the fixture is being built, before the first frame, and
    // gives it no spawn rule.
    chasetest::ChaseFixture chase([&](chasetest::ChaseFixture& f) { bare = f.AddChasedBird(5, 0, "Bare"); });
    world.Frames(1);
    EXPECT_FALSE(bare->woke());
    EXPECT_EQ(world.log().Count("ChasedBird 'Bare' has no WildBirdSpawnBehaviour and cannot wake"), 1);
    for (const auto& b : ChasedBird::list.get()) EXPECT_NE(b.get(), bare) << "it takes no part in the chase";
}

}  // namespace
