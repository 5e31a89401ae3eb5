/*
 * Exercises a record that holds a start-to-end window plus the stretches blocked by hazards.
 * Stretches are registered per hazard, while queries read a separate blocker list that is rebuilt
 * on registration or on request, so the two can differ for a while. An end inside a blocked
 * stretch is refused, and accepted changes raise a dirty flag for whoever consumes the record.
 */
#include <gtest/gtest.h>

#include "hazards/so_tunnel_zones.h"
#include "support/test_world.h"

namespace {

struct TunnelZonesTest : ::testing::Test {
    testkit::TestWorld world;
    SOTunnelZones zones;
    HazardSystem* a = world.Make<HazardSystem>("Hazard A");
    HazardSystem* b = world.Make<HazardSystem>("Hazard B");
};

TEST_F(TunnelZonesTest, WindowAndHazardStretchesExcludeTheirBoundaries) {
    zones.SetStartDN(0.2f);
    ASSERT_TRUE(zones.SetEndDN(0.35f));
    EXPECT_FALSE(zones.IsInWindow(0.2f));
    // Both ends are exclusive, so the probes sit 0.0001 inside each end.
    EXPECT_TRUE(zones.IsInWindow(0.2001f));
    EXPECT_TRUE(zones.IsInWindow(0.3499f));
    EXPECT_FALSE(zones.IsInWindow(0.35f));

    zones.AddDangerZone(a, 0.5f, 0.6f);
    // The hazard's own ends count as free; only values strictly between 0.5 and 0.6 are blocked.
    EXPECT_TRUE(zones.NotInHazardDangerZone(0.5f));
    EXPECT_FALSE(zones.NotInHazardDangerZone(0.55f));
    EXPECT_TRUE(zones.NotInHazardDangerZone(0.6f));
}

TEST_F(TunnelZonesTest, AnEndInsideAHazardIsRefusedAndKeepsThePreviousEnd) {
    EXPECT_TRUE(zones.SetEndDN(0.9f)) << "with no hazard ever registered every end is accepted";
    // Cleared by hand so that the refused call below can be seen to leave the flag alone.
    zones._isDirty = false;
    zones.AddDangerZone(a, 0.5f, 0.6f);
    EXPECT_FALSE(zones.SetEndDN(0.55f));
    EXPECT_FLOAT_EQ(zones._endDN, 0.9f);
    EXPECT_FALSE(zones._isDirty);
    EXPECT_TRUE(zones.SetEndDN(0.61f));
    EXPECT_FLOAT_EQ(zones._endDN, 0.61f);
    EXPECT_TRUE(zones._isDirty);
}

TEST_F(TunnelZonesTest, RemovedHazardsBlockUntilTheNextRegistrationRebuilds) {
    zones.AddDangerZone(a, 0.1f, 0.2f);
    zones.AddDangerZone(b, 0.5f, 0.6f);
    zones.RemoveHazardFromZones(a);
    EXPECT_FALSE(zones.NotInHazardDangerZone(0.15f)) << "the blocker list is not rebuilt by a removal";
    zones.AddDangerZone(b, 0.7f, 0.8f);  // replaces b's stretch and rebuilds
    EXPECT_TRUE(zones.NotInHazardDangerZone(0.15f));
    EXPECT_TRUE(zones.NotInHazardDangerZone(0.55f)) << "b's old stretch was replaced";
    EXPECT_FALSE(zones.NotInHazardDangerZone(0.75f));
    // Hazard a was removed and b's second registration replaced its first, so one entry remains,
    // not two or three.
    ASSERT_EQ(zones._dangerZones->size(), 1u);

    zones.ClearDangerZones();
    EXPECT_FALSE(zones.NotInHazardDangerZone(0.75f)) << "clearing does not rebuild either";
    zones.PopulateBoostBlockers();
    EXPECT_TRUE(zones.NotInHazardDangerZone(0.75f));
}

TEST_F(TunnelZonesTest, EverySetterMarksTheRecordDirty) {
    const std::function<void()> setters[] = {
        [&] { zones.SetFartRadius(1.5f); }, [&] { zones.SetDir(SwipeDir::Left); },
        [&] { zones.SetIsTrick(true); },    [&] { zones.SetStartDN(0.3f); },
        [&] { zones.SetEndDN(0.4f); }};
    // The flag is reset before each setter, so one that fails to raise it cannot hide behind an
    // earlier one. The end at 0.4 is accepted because no hazard is registered here.
    for (auto& set : setters) {
        zones._isDirty = false;
        set();
        EXPECT_TRUE(zones._isDirty);
    }
    EXPECT_FLOAT_EQ(zones._fartRadius, 1.5f);
    EXPECT_EQ(zones._dir, SwipeDir::Left);
    EXPECT_TRUE(zones._isTrick);
}

}  // namespace
