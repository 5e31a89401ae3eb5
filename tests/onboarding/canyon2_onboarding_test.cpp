// The first directional swipe: it waits for a one-sided tunnel, freezes, and gives up after 10 s
// of real time.
#include <gtest/gtest.h>

#include "hazards/so_tunnel_zones.h"
#include "onboarding/canyon2_onboarding.h"
#include "onboarding_fixture.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace onboarding_test {
namespace {

// The zones asset belongs to the test and is the one the script reads through _boostData, so
// changing _dir on it later is enough to steer the script.
struct Canyon2 : OnboardingFixture {
    Canyon2Onboarding* script = nullptr;
    SOTunnelZones* zones = nullptr;
    Canyon2() {
        zones = t.world().assets().Create<SOTunnelZones>("TunnelZones");
        script = t.Make<Canyon2Onboarding>("Onboarding");
        script->chaserPlayer = player;
        script->pt4 = Panel("pt4");
        script->_boostData = zones;
        script->timeWarpSpeed = 4;
        t.Frames(2);
    }
    // Both values change before a frame runs, so the script cannot see the roll zone flag together
    // with an old direction. The two frames then give it time to react.
    void EnterTunnel(SwipeDir dir) {
        zones->_dir = dir;
        player->isInRollZone = true;
        t.Frames(2);
    }
};

TEST(Canyon2Onboarding, AnOmniTunnelDoesNotStartIt) {
    Canyon2 f;
    f.EnterTunnel(SwipeDir::Omni);
    f.t.Seconds(1);
    EXPECT_EQ(f.script->timescale, 1);
    EXPECT_EQ(f.t.log().Count("Active Hazard Tutorial"), 0);
}

TEST(Canyon2Onboarding, GivesUpAfterTenSecondsOfRealTime) {
    Canyon2 f;
    f.EnterTunnel(SwipeDir::Right);
    EXPECT_EQ(f.t.log().Count("Active Hazard Tutorial"), 1);
    // With the two frames of EnterTunnel this stays just under the 10 s limit. The 0.4 s further
    // down brings the sum to a little over 10.2 s, which is past it.
    f.t.Seconds(9.8);
    EXPECT_EQ(f.script->timescale, 0);
    EXPECT_EQ(engine::Time::timeScale, 0);  // frozen: only real time can end it
    EXPECT_GT(f.script->pt4->alpha, 0.99f);
    f.t.Seconds(0.4);
    EXPECT_EQ(f.script->timescale, 1);
    f.t.Seconds(1.1);
    EXPECT_LT(f.script->pt4->alpha, 0.01f);
    // Nothing has cleared isInRollZone and the direction is still Right, so a script that could
    // start twice would have logged a second time by now.
    EXPECT_EQ(f.t.log().Count("Active Hazard Tutorial"), 1);  // once per level
}

TEST(Canyon2Onboarding, ASwipeEndsItAtOnce) {
    Canyon2 f;
    f.EnterTunnel(SwipeDir::Left);
    // Far short of the 10 s limit, so the time running out cannot be what sets timescale back to
    // 1.
    f.t.Seconds(2);
    f.player->Swiped.Invoke();
    f.t.Frames(2);
    EXPECT_EQ(f.script->timescale, 1);
    EXPECT_EQ(f.t.log().Count("Swiped"), 1);
}

}  // namespace
}  // namespace onboarding_test
