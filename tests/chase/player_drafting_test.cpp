// The player drafting in contrails: the capture radii, several trails within reach, and the timers
// and feedback of entering and leaving a contrail.
#include <gtest/gtest.h>

#include "chase/bird_fixture.h"
#include "chase/chased_bird.h"
#include "chase/chased_bird_behind.h"
#include "chase/chaser_player.h"
#include "flight/bird_behind_sphere.h"
#include "flight/bird_contrail.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/audio/sound_groups.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace {

using birdtest::BirdChase;
using birdtest::CourseWith;
using birdtest::Wild;
using engine::Vector3;

// A contrail trail of `bird` with hand-placed markers and none of its own.
ChasedBirdBehind* Trail(ChasedBird* bird) {
    auto* trail = engine::GameObject::Create("Trail")->AddComponent<ChasedBirdBehind>();
    trail->resolution = 0;
    // The bird may be null, which gives a trail that can still be drafted but belongs to nobody.
    // The radius tests use that to leave bird behaviour out.
    trail->chasedBird = bird;
    return trail;
}

BirdBehindSphere* Marker(ChasedBirdBehind* trail, const Vector3& at) {
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<BirdBehindSphere>();
    // The marker's `bird` field takes the trail, not the chased bird. The bird is reached through
    // the trail's own chasedBird.
    marker->bird = trail;
    marker->transform().SetPosition(at);
    return marker;
}

void Touch(testkit::TestWorld& world) {
    const float w = static_cast<float>(engine::Screen::width());
    // Both coordinates are taken from the width. Nothing here lifts the finger, so it stays down
    // for the frames that follow.
    world.input().PointerDown({0.5f * w, 0.5f * w});
}

// The cases close in on each limit from both sides. Without a finger the squared limit lies
// between 0.15 and 0.17 to start drafting and between 0.19 and 0.21 to go on, so a bird at the
// edge does not flicker in and out. With a finger it is about 0.8, and about 1.2 while boosting.
TEST(PlayerDrafting, TheCaptureRadiusShrinksWithoutAFingerAndGrowsWhileBoosting) {
    struct Case {
        const char* name;
        bool touching, holding, boosting;
        float squared;  // squared distance to the marker
        bool drafts;
    };
    const Case cases[] = {
        {"no finger, acquiring", false, false, false, 0.15f, true},
        {"no finger, acquiring, too far", false, false, false, 0.17f, false},
        {"no finger, staying", false, true, false, 0.19f, true},
        {"no finger, staying, too far", false, true, false, 0.21f, false},
        {"finger, acquiring", true, false, false, 0.79f, true},
        {"finger, acquiring, too far", true, false, false, 0.81f, false},
        {"finger, staying", true, true, false, 0.99f, true},
        {"finger, boosting", true, false, true, 1.19f, true},
        {"finger, boosting, too far", true, false, true, 1.21f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestWorld world;
        BirdChase chase(CourseWith({}));
        ChaserPlayer& player = chase.player();
        if (c.touching) Touch(world);
        world.Frames(2);
        // The marker is set only after the warm-up frames and relative to where the player is
        // then. One frame follows, so the distance stays close to the intended one.
        ChasedBirdBehind* trail = Trail(nullptr);
        // The table holds squared distances, so the root gives the sideways offset: 0.16 would be
        // 0.4 units.
        Marker(trail, player.transform().position() + Vector3{std::sqrt(c.squared), 0, 0});
        // Setting the target by hand puts the player in the state of already following this trail,
        // which selects the wider limit for staying.
        if (c.holding) player.assistBirdTarget = trail;
        if (c.boosting) {
            player.speedBoostBurnTank = 3;
            player._isBoostingAfterWildBird = true;
        }
        world.Frames(1);
        EXPECT_EQ(player.isDrafting, c.drafts);
        // When the marker is too far, a target that was set beforehand has to be let go as well.
        EXPECT_EQ(player.assistBirdTarget.get() == trail, c.drafts);
    }
}

TEST(PlayerDrafting, AMarkerAboveCountsHalfAUnitNearer) {
    // At 0.8 above, the marker counts as 0.3 away, and 0.09 is within 0.16. At 0.95 it counts as
    // 0.45, and 0.2025 is outside. Without the half unit, 0.8 would be 0.64 and out of reach too.
    for (const auto& [above, drafts] : {std::pair{0.8f, true}, std::pair{0.95f, false}}) {
        SCOPED_TRACE(above);
        testkit::TestWorld world;
        BirdChase chase(CourseWith({}));
        world.Frames(2);
        Marker(Trail(nullptr), chase.player().transform().position() + Vector3{0, above, 0});
        world.Frames(1);
        EXPECT_EQ(chase.player().isDrafting, drafts);  // without a finger: 0.16 squared
    }
}

TEST(PlayerDrafting, WithTwoTrailsInReachTheLastDecidesExceptInTheRollZone) {
    for (bool rollZone : {false, true}) {
        SCOPED_TRACE(rollZone ? "in the roll zone" : "outside");
        testkit::TestWorld world;
        BirdChase chase(CourseWith({Wild("First", 20), Wild("Second", 30)}));
        chase.Begin(world);
        ChaserPlayer& player = chase.player();
        ChasedBird& first = chase.Bird("First");
        ChasedBird& second = chase.Bird("Second");
        world.Seconds(3.5);  // the body contrails are lit
        // Changing the zone by hand is the only difference between the two passes.
        if (rollZone) {
            SOTunnelZones& zones = chase.zones();
            zones._startDN = -1;
            zones._endDN = 2;
            zones._fartRadius = 1;
        }
        Touch(world);
        const Vector3 at = player.transform().position();
        // Both markers are 0.3 away on opposite sides, so distance cannot settle which bird wins
        // and only their order is left.
        Marker(Trail(&first), at + Vector3{0.3f, 0, 0});
        Marker(Trail(&second), at + Vector3{-0.3f, 0, 0});
        // The contrails may already glow after the wait. With the timers at zero, a positive value
        // must come from the next frame.
        for (BirdContrail* c : {first.allContrails[0].get(), second.allContrails[0].get()}) c->glowTimer = 0;
        world.Frames(1);
        EXPECT_TRUE(player.isDrafting);
        EXPECT_EQ(player.isInRollZone, rollZone);
        EXPECT_EQ(player.draftingTarget.get(), rollZone ? &first : &second);
        EXPECT_GT(first.allContrails[0]->glowTimer, 0) << "the first capture glows";
        // In the roll zone the first capture ends the search, so the second contrail is never
        // touched.
        EXPECT_EQ(second.allContrails[0]->glowTimer > 0, !rollZone) << "the second only when the loop went on";
    }
}

TEST(PlayerDrafting, EnteringPlaysTheSoundOnceAndLeavingKeepsTheDraftedBird) {
    // A step of 0.02 makes the timer values below exact sums of frames.
    testkit::TestWorld world(0.02);
    birdtest::Listen({AudioEvent::Contrail_Enter});
    BirdChase chase(CourseWith({Wild("Robin", 20)}));
    chase.Begin(world);
    ChaserPlayer& player = chase.player();
    ChasedBird& bird = chase.Bird("Robin");
    Touch(world);
    world.Frames(1);
    BirdBehindSphere* marker = Marker(Trail(&bird), player.transform().position() + Vector3{0.5f, 0, 0});
    world.Frames(1);
    EXPECT_TRUE(birdtest::Playing(AudioEvent::Contrail_Enter));
    world.Frames(3);
    EXPECT_EQ(engine::World::current().Service<engine::SoundGroups>().PlayingCount("Contrail_Enter"), 1) << "once";
    world.Seconds(0.44);
    // From placing the marker, 1 + 3 + 22 frames have run, and 26 times 0.02 is 0.52. The blend
    // has grown at the same rate, one per second.
    EXPECT_NEAR(player.draftingTimer, 0.52f, 1e-4f);
    EXPECT_NEAR(player.draftingBlend, 0.52f, 1e-4f);
    EXPECT_GT(player.deltaToContrail, 0.49f) << "the contrail is to the right";
    EXPECT_GT(player.assistStrengthCurrent, 0);

    // At 3 units the marker is beyond every capture radius, even with a finger down.
    marker->transform().SetPosition(player.transform().position() + Vector3{-3, 0, 0});
    world.Seconds(0.2);
    EXPECT_FALSE(player.isDrafting);
    EXPECT_EQ(player.draftingTimer, 0);
    // Ten frames of 0.02 have passed outside, while the drafting timer went straight back to zero.
    EXPECT_NEAR(player.notDraftingTimer, 0.2f, 1e-4f);
    EXPECT_FALSE(player.assistBirdTarget);
    EXPECT_EQ(player.draftingTarget.get(), &bird) << "kept after leaving the contrail";
    // The offset is still measured when the player is not drafting, and a negative value means the
    // contrail is to the left.
    EXPECT_LT(player.deltaToContrail, -2.9f);
    EXPECT_EQ(player.assistStrengthCurrent, 0);
}

}  // namespace
