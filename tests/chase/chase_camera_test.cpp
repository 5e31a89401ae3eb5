/*
 * Puts a chasing player on a straight course in a simulated world and checks how the camera rig
 * reacts. The tests set player or bird state directly, step the world, then read the rig's
 * targets, its smoothed lens and the camera the brain has picked. Frames must run between a change
 * and its check, because the rig picks up new state while the world steps.
 */
#include <gtest/gtest.h>

#include <optional>

#include "chase/chase_fixture.h"
#include "chase/chase_sequence.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/framing_transposer.h"
#include "platform/camera/virtual_camera.h"

namespace {

using chasetest::ChaseFixture;
using chasetest::StraightCourse;

TEST(ChaseCameraFraming, DistanceAndFieldOfViewFollowTheBirdAheadDraftingAndDuels) {
    struct Case {
        const char* name;
        std::optional<float> birdAhead;
        bool drafting, duel;
        float distance, fov;
    };
    // The expected values combine: drafting scales the distance by 0.8 and adds 25 to the view, a
    // duel scales it by 0.9 and adds 2. Both together give 3 * 0.8 * 0.9 = 2.16 and 75 + 25 + 2 =
    // 102.
    const Case cases[] = {
        {"no target", std::nullopt, false, false, 3, 75},
        {"bird 10 ahead", 10.f, false, false, 3, 75},
        {"bird 25 ahead", 25.f, false, false, 4, 75},
        {"bird on top", 0.f, false, false, 2, 75},
        {"fully drafting", 10.f, true, false, 2.4f, 100},
        {"duel", 10.f, false, true, 2.7f, 77},
        {"drafting duel", 10.f, true, true, 2.16f, 102},
    };
    for (const Case& c : cases) {
        testkit::TestWorld world;
        ChasedBird* bird = nullptr;
        ChaseFixture chase(
            [&](ChaseFixture& f) {
                if (c.birdAhead) bird = f.AddChasedBird(*c.birdAhead, 0);
            },
            StraightCourse(1000, 0));
        if (bird) bird->listeningForCallOut = !c.duel;
        chasetest::HoldDrafting(chase.player(), c.drafting);
        chase.player().draftingBlend = 1;
        world.Frames(3);
        EXPECT_NEAR(chase.cam().cameraDistanceTarget(), c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(chase.cam().fieldOfViewTarget(), c.fov, 1e-3f) << c.name;
        // The targets are right after three frames, but the real distance and lens ease towards
        // them, hence the six seconds and the looser tolerances. The lens settles 5 above its
        // target.
        world.Seconds(6);
        EXPECT_NEAR(chase.cam().baseGameplayFraming->cameraDistance, c.distance, 0.01f) << c.name;
        EXPECT_NEAR(chase.cam().baseGameplayCam->lens.fieldOfView, c.fov + 5, 0.1f) << c.name;
    }
}

TEST(ChaseCameraFraming, AnticipationAndRecruitCloseUpChangeTheFieldOfView) {
    testkit::TestWorld world(0.02);
    ChaseFixture chase({}, StraightCourse(1000, 0));
    world.Frames(2);
    chase.chase().SpeedAnticipationAnimation();  // a trick without fuel: the boost timer stays 0
    world.Frames(1);
    EXPECT_NEAR(chase.cam().fieldOfViewTarget(), 135, 1e-3f) << "the spring aims at 140";
    // The anticipation lasts 0.8 s, so after one second the target is back at its normal value.
    world.Seconds(1);
    EXPECT_NEAR(chase.cam().fieldOfViewTarget(), 75, 1e-3f);

    chase.player().OnPickUpWildBird.Invoke(nullptr);
    world.Frames(1);
    EXPECT_NEAR(chase.cam().fieldOfViewTarget(), 60, 1e-3f);
    world.Seconds(1.1);
    EXPECT_NEAR(chase.cam().fieldOfViewTarget(), 75, 1e-3f);
}

TEST(ChaseCameraBoost, TheCloseUpShowsForTheFirstTwoSecondsOfABoostAndDuringFuelLessTricks) {
    testkit::TestWorld world(0.02);
    ChaseFixture chase({}, StraightCourse(1000, 0));
    world.Frames(2);
    engine::VirtualCamera& boostCam = *chase.cam().speedBoostCam;
    EXPECT_EQ(boostCam.priority, 0);

    chase.player().speedBoostBurnTank = 10;
    world.Seconds(1);
    EXPECT_EQ(boostCam.priority, 20);
    EXPECT_EQ(chase.cam().brain->ActiveVirtualCamera(), &boostCam);
    // At 2.5 s the close-up is over although fuel remains, and priority -1 puts it below its idle
    // 0.
    world.Seconds(1.5);
    EXPECT_EQ(boostCam.priority, -1);
    world.Frames(1);
    EXPECT_EQ(chase.cam().brain->ActiveVirtualCamera(), chase.cam().baseGameplayCam.get());

    chase.player().speedBoostBurnTank = 0;
    chase.player().isGlobalSpeedTricking = true;
    chase.player().globalSpeedTrickTimer = 1;
    world.Frames(2);
    EXPECT_EQ(boostCam.priority, 20);
    world.Seconds(1.1);
    EXPECT_EQ(boostCam.priority, 0);
}

}  // namespace
