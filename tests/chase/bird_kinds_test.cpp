// The bird kinds: the wild bird's call-out and tunnel loop, the boss's rhythm and swipe modes, what
// reaching each does, and the perched bird.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "chase/bird_fixture.h"
#include "chase/chase_boss_bird.h"
#include "chase/chase_sequence.h"
#include "chase/chase_wild_bird.h"
#include "chase/chased_bird.h"
#include "chase/chased_bird_behind.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "chase/chaser_spline_rig.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/services/analytics_sink.h"

namespace {

using birdtest::BirdChase;
using birdtest::ChasedBirdSetup;
using birdtest::CourseWith;
using birdtest::Wild;

// Counts each bird's tunnels (every new _fartTimmer) and the direction each one asked for.
class TunnelLog {
public:
    // Takes the timers as they stand, so a tunnel laid before the log was made is not counted.
    explicit TunnelLog(std::vector<ChasedBird*> birds) : birds_(std::move(birds)) {
        for (ChasedBird* b : birds_) last_[b] = b->_fartTimmer;
    }
    void Step(testkit::TestWorld& world, double seconds, const SOTunnelZones& zones) {
        // Measured on the game clock, so the length of a step follows the World's fixed frame
        // time.
        const double end = engine::Time::timeAsDouble + seconds;
        // The small margin absorbs rounding in the summed frame times; without it 0.2 s at 0.02 s
        // a frame could take 11 frames instead of 10.
        while (engine::Time::timeAsDouble < end - 1e-9) {
            world.Frames(1);
            for (ChasedBird* b : birds_)
                if (b->_fartTimmer != last_[b] && b->_fartTimmer == engine::Time::time) {
                    ++count_[b];
                    // The birds share one set of zones, which the next tunnel overwrites, so the
                    // direction is read in the frame the tunnel is laid.
                    dirs_[b].push_back(zones._dir);
                }
            for (ChasedBird* b : birds_) last_[b] = b->_fartTimmer;
        }
    }
    // A bird without tunnels has no entry yet; looking it up creates one that holds 0.
    int count(ChasedBird& b) { return count_[&b]; }
    const std::vector<SwipeDir>& dirs(ChasedBird& b) { return dirs_[&b]; }

private:
    // Plain pointers into the World, so a log must not be stepped after its birds are gone.
    std::vector<ChasedBird*> birds_;
    std::map<ChasedBird*, float> last_;
    std::map<ChasedBird*, int> count_;
    std::map<ChasedBird*, std::vector<SwipeDir>> dirs_;
};

TEST(ChaseWildBird, ListensAfterASecondAndLaysTunnelsUntilThePlayerTricks) {
    testkit::TestWorld world(0.02);
    BirdChase chase(CourseWith({Wild("Robin", 10)}));
    chase.Begin(world);
    ChasedBird& bird = chase.Bird("Robin");
    ChaserPlayer& player = chase.player();
    EXPECT_FLOAT_EQ(bird.contrailSpeed, 1);
    EXPECT_TRUE(bird.birdBehind->gameObject().activeSelf()) << "its trail is on";
    // Together with the 0.2 s below this brackets the one second: not listening at 0.9 s,
    // listening at 1.1 s.
    world.Seconds(0.9);
    EXPECT_FALSE(bird.listeningForCallOut);
    world.Seconds(0.2);
    EXPECT_TRUE(bird.listeningForCallOut);

    int earlierListener = 0;
    // Subscribed before the call-out on purpose, to see that the bird's own listener takes its
    // place.
    player.OnBoost.Subscribe([&] { ++earlierListener; });
    bird.PlayerCalledOut(&player);
    TunnelLog log({&bird});
    // The parts add up to 3.5 s, so 3.4 s stops just short of the tunnel and the next 0.2 s brings
    // it.
    log.Step(world, 3.4, chase.zones());
    EXPECT_EQ(log.count(bird), 0) << "2 s, then half a second in view and a second at the rail";
    EXPECT_TRUE(bird._lockXForFarting);
    log.Step(world, 0.2, chase.zones());
    ASSERT_EQ(log.count(bird), 1);
    EXPECT_EQ(chase.zones()._dir, SwipeDir::Omni);

    // Covers the longest gap of 14.5 s, so the second tunnel must have come.
    log.Step(world, 16, chase.zones());
    EXPECT_EQ(log.count(bird), 2) << "untricked, another tunnel 7.5 to 14.5 s later";
    player.OnBoost.Invoke();  // the player tricks
    EXPECT_EQ(earlierListener, 0) << "the bird's listener replaced it";
    // Longer than two of the longest gaps, 29 s, so a loop still running would show.
    log.Step(world, 30, chase.zones());
    EXPECT_EQ(log.count(bird), 2) << "after a trick the loop ends";
}

TEST(ChaseWildBird, TheEarlierCalledOutBirdLosesOnBoostAndKeepsLayingTunnels) {
    testkit::TestWorld world(0.02);
    BirdChase chase(CourseWith({Wild("First", 10), Wild("Second", 10, 1)}));
    chase.Begin(world);
    ChasedBird& first = chase.Bird("First");
    ChasedBird& second = chase.Bird("Second");
    ChaserPlayer& player = chase.player();
    world.Seconds(1.1);  // both listen
    first.PlayerCalledOut(&player);
    TunnelLog log({&first, &second});
    log.Step(world, 1, chase.zones());
    // Calling out the second bird puts its listener on OnBoost in place of the first bird's.
    second.PlayerCalledOut(&player);
    // The first bird is now 5 s past its call-out and the second 4 s. Each lays its tunnel at
    // about 3.5 s and needs at least 7.5 s more for another, so both counts are exactly 1.
    log.Step(world, 4, chase.zones());
    ASSERT_EQ(log.count(first), 1);
    ASSERT_EQ(log.count(second), 1);
    player.OnBoost.Invoke();  // a trick now counts for the second bird only
    log.Step(world, 40, chase.zones());
    EXPECT_EQ(log.count(second), 1);
    // Its third tunnel comes at the latest about 3.5 + 2 * 14.5 = 32.5 s after its call-out, well
    // within the 45 s that have passed.
    EXPECT_GE(log.count(first), 3);
}

TEST(ChaseWildBird, ARecruitedBirdLaysNoMoreTunnels) {
    testkit::TestWorld world(0.02);
    BirdChase chase(CourseWith({Wild("Robin", 10)}));
    chase.Begin(world);
    ChasedBird& bird = chase.Bird("Robin");
    world.Seconds(1.1);
    bird.PlayerCalledOut(&chase.player());
    TunnelLog log({&bird});
    // Between 2.5 and 3.5 s after the call-out the bird is at the rail, so it is recruited after
    // its preparation has begun and before the tunnel is laid.
    log.Step(world, 3, chase.zones());  // its tunnel is being prepared
    bird.SetFlocked(chase.player().flock.get());
    log.Step(world, 30, chase.zones());
    EXPECT_EQ(log.count(bird), 0) << "in the flock it would replace the tunnel of the bird being chased";
}

TEST(ChaseWildBird, AWildBirdOutOfViewKeepsItsTunnelPending) {
    testkit::TestWorld world(0.02);
    BirdChase chase(CourseWith({Wild("Robin", 10, 100)}));  // far to the side; too far ahead to pan
    chase.Begin(world);
    ChasedBird& bird = chase.Bird("Robin");
    // The test means nothing if the bird can be seen, so it stops here in that case.
    ASSERT_FALSE(bird.isWithinCameraView());
    world.Seconds(1.1);
    bird.PlayerCalledOut(&chase.player());
    TunnelLog log({&bird});
    // Long past the 3.5 s a bird in view would need; the loop waits at the step that asks for the
    // bird to be seen.
    log.Step(world, 10, chase.zones());
    EXPECT_EQ(log.count(bird), 0);
    bird.transform().localPosition = {0, 0, 0};
    // The first 2 s are already behind it, so half a second in view and a second at the rail are
    // left: 1.5 s of the 1.8 s.
    log.Step(world, 1.8, chase.zones());
    EXPECT_EQ(log.count(bird), 1);
}

TEST(ChaseWildBird, ThePlayerCallsOutWithinSevenAndReachingRecruitsAndCountsTheBird) {
    testkit::TestWorld world(0.02);
    // The sound has to be registered before it is played, or there would be nothing for Playing to
    // find.
    birdtest::Listen({AudioEvent::BirdPickup_Activate});
    engine::MemoryAnalyticsSink& analytics = birdtest::Analytics();
    // One bird on each side of the call-out distance of seven.
    BirdChase chase(CourseWith({Wild("Near", 6.5f), Wild("Far", 8)}));
    chase.Begin(world);
    ChasedBird& near = chase.Bird("Near");
    ChasedBird& far = chase.Bird("Far");
    ChaserPlayer& player = chase.player();
    ChasedBird* picked = nullptr;
    player.OnPickUpWildBird.Subscribe([&](ChasedBird* b) { picked = b; });
    world.Seconds(1.1);
    // The test calls out no bird itself, so a bird that has stopped listening was called out by
    // the player.
    EXPECT_FALSE(near.listeningForCallOut) << "called out";
    EXPECT_TRUE(far.listeningForCallOut);
    EXPECT_FALSE(near.isFlocked());

    // Passing the near bird along the course reaches it, three units to the side.
    near.transform().localPosition = {3, 0, 0};
    // Puts the player in a boost, so that the check below can see it end on reaching the bird.
    player.speedBoostBurnTank = 3;
    // Half a unit past the near bird. With leads of 6.5 and 8 the far bird is still about one unit
    // ahead and must not be recruited.
    player.splineRig->splineDist = near.splineRig->splineDist + 0.5f;
    world.Frames(1);
    EXPECT_TRUE(near.isFlocked());
    EXPECT_FALSE(far.isFlocked());
    EXPECT_EQ(picked, &near);
    EXPECT_FALSE(player.isBoosting()) << "the boost ends";
    EXPECT_TRUE(birdtest::Playing(AudioEvent::BirdPickup_Activate));
    EXPECT_EQ(chase.controller().collectedBirdIds.size(), 1u);
    EXPECT_EQ(world.log().Count("wild bird flocked"), 1);
    EXPECT_EQ(analytics.Count("BirdCollected"), 1);
    EXPECT_EQ(player.flock->Count(), 1);
}

// A spread of 0 makes the delay the same each time, which the tests that count tunnels over a set
// time depend on.
ChasedBirdSetup BossWith(SwipeMode mode, float delay, float spread = 0) {
    ChasedBirdSetup boss = birdtest::Boss("Boss", 10);
    boss.swipeMode = mode;
    boss.fartDelay = delay;
    boss.fartDelayRandom = spread;
    return boss;
}

TEST(ChaseBossBird, WhenItAppearsItPlaysItsStingerAndGivesNoDraftSpeed) {
    testkit::TestWorld world(0.02);
    birdtest::Listen({AudioEvent::Boss_Stinger});
    // A delay of 10 s keeps tunnels out of this short test.
    BirdChase chase(CourseWith({BossWith(SwipeMode::Omni, 10)}));
    chase.Begin(world);
    world.Frames(1);
    ChasedBird& boss = chase.Bird("Boss");
    EXPECT_TRUE(birdtest::Playing(AudioEvent::Boss_Stinger));
    EXPECT_FLOAT_EQ(boss.speedBoostSpeed, 9);
    // A wild bird gives 1 here, as the first test shows.
    EXPECT_FLOAT_EQ(boss.contrailSpeed, 0);
    // A boss takes no call-out; it can be reached straight away.
    EXPECT_FALSE(boss.listeningForCallOut);
    EXPECT_TRUE(boss.listeningForReachMe);
    EXPECT_TRUE(boss.birdBehind->gameObject().activeSelf());
}

TEST(ChaseBossBird, SwipeModesDecideWhatItsTunnelsAskFor) {
    struct Case {
        SwipeMode mode;
        const char* name;
    };
    for (const Case c : {Case{SwipeMode::Omni, "omni"}, Case{SwipeMode::Barrels, "barrels"}, Case{SwipeMode::Random, "random"}}) {
        SCOPED_TRACE(c.name);
        testkit::TestWorld world(0.02);
        BirdChase chase(CourseWith({BossWith(c.mode, 1)}));
        chase.Begin(world);
        ChasedBird& boss = chase.Bird("Boss");
        TunnelLog log({&boss});
        log.Step(world, 40, chase.zones());
        const std::vector<SwipeDir>& dirs = log.dirs(boss);
        // 15 tunnels in 40 s means one every 2.7 s or sooner. The number also gives the random
        // mode enough tunnels to show both kinds.
        ASSERT_GE(dirs.size(), 15u);
        // Kept apart because the alternation counts only these: Omni, Right, Omni, Left is a
        // correct sequence and becomes Right, Left.
        std::vector<SwipeDir> directional;
        for (SwipeDir d : dirs)
            if (d != SwipeDir::Omni) directional.push_back(d);
        const size_t any = dirs.size() - directional.size();
        switch (c.mode) {
            case SwipeMode::Omni: EXPECT_TRUE(directional.empty()); break;
            case SwipeMode::Barrels: EXPECT_EQ(any, 0u); break;
            case SwipeMode::Random:
                // Low limits on purpose: the order is random, so the test asks only that both
                // kinds turn up several times.
                EXPECT_GE(any, 3u);
                EXPECT_GE(directional.size(), 3u);
                break;
        }
        // The directional tunnels alternate from Right, skipping the any-swipe ones.
        for (size_t i = 0; i < directional.size(); ++i)
            EXPECT_EQ(directional[i], i % 2 == 0 ? SwipeDir::Right : SwipeDir::Left) << i;
        int rights = 0;
        for (SwipeDir d : directional) rights += d == SwipeDir::Right;
        // Each directional tunnel writes one log line naming its side, so the lines must agree
        // with the directions seen in the zones. In the Omni mode both counts are 0.
        EXPECT_EQ(world.log().Count("SwipeDir is + Right"), rights);
        EXPECT_EQ(world.log().Count("SwipeDir is + Left"), static_cast<int>(directional.size()) - rights);
    }
}

TEST(ChaseBossBird, ATunnelDueAfterTheWinIsNotLaid) {
    // The run without a win is the control: it shows that the tunnel would have been laid in the
    // same stretch of time.
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "running");
        testkit::TestWorld world(0.02);
        BirdChase chase(CourseWith({BossWith(SwipeMode::Omni, 1)}));
        chase.Begin(world);
        ChasedBird& boss = chase.Bird("Boss");
        TunnelLog log({&boss});
        // Past the delay of 1 s but before the tunnel is laid, so the win falls in the middle of
        // the preparation.
        log.Step(world, 1.5, chase.zones());
        ASSERT_EQ(log.count(boss), 0);
        ASSERT_TRUE(boss._lockXForFarting) << "the tunnel is being prepared";
        if (won) chase.controller().Win();
        log.Step(world, 1.5, chase.zones());
        EXPECT_EQ(log.count(boss), won ? 0 : 1);
    }
}

TEST(ChaseBossBird, ReachingTheBossRecruitsItAndWinsOutsideALevelWithoutAnId) {
    testkit::TestWorld world(0.02);
    BirdChase chase(CourseWith({BossWith(SwipeMode::Omni, 10)}));
    chase.Begin(world);
    ChasedBird& boss = chase.Bird("Boss");
    ChaserPlayer& player = chase.player();
    // Reaching is judged along the course, so half a unit past the boss is enough.
    player.splineRig->splineDist = boss.splineRig->splineDist + 0.5f;
    world.Frames(1);
    EXPECT_TRUE(boss.isFlocked());
    EXPECT_TRUE(chase.controller().winned);
    EXPECT_TRUE(chase.controller().BossBirdCaught());
    // The boss has no id to record, so the catch wins the chase without adding to the collected
    // birds.
    EXPECT_TRUE(chase.controller().collectedBirdIds.empty());
    EXPECT_EQ(world.log().Count("bossbird bird flocked"), 1);
}

TEST(ChasePerchedBird, ThePlayerFlyingThroughThePerchRecruitsItsBirdThere) {
    testkit::TestWorld world(0.02);
    // The course moves at 10 units a second, so the player comes to the perch without being moved
    // by hand.
    content::chase::CourseFile course = CourseWith({}, 10);
    content::chase::PerchSetup perch;
    perch.name = "Branch";
    perch.kind = "Robin";
    // A fraction of the course length: 0.03 of the default 1000 units.
    perch.place.at = 0.03f;  // 30 units on
    course.perches.push_back(perch);
    BirdChase chase(course);
    // The perched bird is found under the perch's name followed by " Bird".
    ChasedBird& bird = chase.Bird("Branch Bird");
    // A reference that turns false once the object is destroyed, which the end of the test uses.
    engine::Ref<engine::GameObject> perchObject = engine::GameObject::Find("Branch");
    ASSERT_TRUE(perchObject);
    world.Frames(1);
    EXPECT_FALSE(bird.gameObject().activeSelf()) << "hidden on its perch";
    EXPECT_EQ(ChaseSequence::currentStats->birdsMax, 2) << "the fixture's dormant bird and the perched bird";

    // Copied now, because the perch no longer exists once its bird has been recruited and a frame
    // has passed.
    const engine::Vector3 at = perchObject->transform().position();
    EXPECT_NEAR(at.z, 30, 0.5f);
    const int frame = engine::Time::frameCount;
    ASSERT_TRUE(birdtest::RunUntil(world, [&] { return bird.isFlocked(); }, 600));
    // 30 units at 10 a second take 3 s, or 150 frames of 0.02 s. More than 100 rules out a bird
    // recruited from afar, and the limit of 600 leaves ample time.
    EXPECT_GT(engine::Time::frameCount - frame, 100) << "about 3 s to get there";
    EXPECT_TRUE(bird.gameObject().activeInHierarchy());
    EXPECT_LT((bird.transform().position() - at).magnitude(), 1.5f) << "it starts from the perch";
    EXPECT_EQ(chase.player().flock->Count(), 1);
    world.Frames(1);
    EXPECT_FALSE(perchObject) << "the perch goes";
    // Recruiting a perched bird does not end the chase, unlike reaching a boss.
    EXPECT_FALSE(chase.controller().winned);
}

}  // namespace
