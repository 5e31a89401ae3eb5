// The animation driver: bank targets and their clamp, spring and reference banking, the pause
// freeze, mirroring, state changes and the roll tricks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chase/chased_bird.h"
#include "flight/barrel_roll_fx_controller.h"
#include "flight/burst_ring_fx.h"
#include "flight_fixtures.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_world.h"

namespace {

using flighttest::Bird;
using flighttest::MakeBird;
using flighttest::Roll;

// The expected target is minus the input times the power, limited to 70 either way: 100 at power
// 1.1 gives -110, held at -70, while -10 gives 11. The target is read straight after SetBanking
// with no frame run, so this covers the arithmetic and not the easing toward it.
TEST(FlyingBirdAnimatorBanking, TargetIsTheNegatedInputTimesPowerClampedTo70) {
    testkit::TestWorld t;
    Bird b = MakeBird();
    struct Case {
        float power, bank, target;
    } cases[] = {{1.1f, 100, -70}, {1.1f, -10, 11}, {1.1f, 10, -11}, {1.1f, -1000, 70}, {2, 30, -60},
                 {1.1f, std::numeric_limits<float>::infinity(), -70}, {1.1f, 0, 0}};
    // Power goes in before the input because the target is checked right after SetBanking.
    for (const Case& c : cases) {
        b.anim->bankingPower = c.power;
        b.anim->SetBanking(c.bank);
        EXPECT_NEAR(b.anim->targetBankingAngle(), c.target, 1e-4f) << "bank " << c.bank << " power " << c.power;
    }
    // The last case leaves the target at 0, which would hide a NaN that changes nothing. A bank of
    // 20 at power 1.1 first moves it to -22, so the 0 below has to come from the NaN call itself.
    b.anim->SetBanking(20);
    b.anim->SetBanking(std::nanf(""));
    EXPECT_EQ(b.anim->targetBankingAngle(), 0) << "a NaN input banks level";
    EXPECT_EQ(t.log().Count("nan"), 1);
}

TEST(FlyingBirdAnimatorBanking, SpringsEaseTheBankingTransformToTheTargetWithoutOvershoot) {
    testkit::TestWorld t;
    Bird b = MakeBird();
    t.Frames(1);
    b.anim->SetBanking(1e6f);  // as hard right as it goes: -70
    float previous = 0;
    // Overshoot can show in two ways: a roll below -70.01 fails the second check, and a swing back
    // toward level fails the first. The small margins absorb float noise.
    for (int i = 0; i < 90; ++i) {
        t.Frames(1);
        const float roll = Roll(*b.banking);
        ASSERT_LE(roll, previous + 1e-3f) << "frame " << i << ": the bank moves one way only";
        ASSERT_GE(roll, -70.01f) << "frame " << i;
        previous = roll;
    }
    EXPECT_NEAR(previous, -70, 0.5f);
    // With no reference set, lastPos follows the bird's own position; the reference test below
    // expects the reference's position there instead.
    EXPECT_TRUE(engine::Vector3::Approximately(b.anim->lastPos, b.go->transform().position()));
}

// The bird slides 0.1 to the right per frame, 6 units in all, without being rotated itself. A
// forward x above 0.95 means the child has come within about 18 degrees of the direction of
// travel.
TEST(FlyingBirdAnimatorBanking, SideTurnTransformTurnsToFaceTheMotion) {
    testkit::TestWorld t;
    Bird b = MakeBird();
    auto* turn = engine::GameObject::Create("SideTurn", b.banking);
    b.anim->sideTurnTransform = &turn->transform();
    t.Frames(1);
    for (int i = 0; i < 60; ++i) {
        b.go->transform().localPosition += engine::Vector3{0.1f, 0, 0};  // flying right
        t.Frames(1);
    }
    EXPECT_GT(turn->transform().forward().x, 0.95f);
}

// The roll is -70 times the tracker, which eases toward S. Steps of 0.1 give S = 0.5 and a roll of
// -35. Steps of -1 would give -5 on the same scale, so the clamp at -1 shows up as a roll of 70.
TEST(FlyingBirdAnimatorBanking, AReferenceTransformBanksFromItsSidewaysMotion) {
    testkit::TestWorld t;
    Bird b = MakeBird();
    auto* ref = engine::GameObject::Create("Reference");
    b.anim->xPosRefTransform = &ref->transform();
    // A negative input asks for a positive roll, the opposite sign to the -35 expected below, so
    // springs that still had a say would show.
    b.anim->SetBanking(-50);  // ignored: the reference wins over the springs
    t.Frames(1);
    for (int i = 0; i < 120; ++i) {
        ref->transform().localPosition.x += 0.1f;  // S = 0.5 each frame
        t.Frames(1);
    }
    EXPECT_NEAR(b.anim->bankingTracker, 0.5f, 1e-3f);
    EXPECT_NEAR(Roll(*b.banking), -35, 0.1f);
    // The reference has no parent, so its local x is also its world x and can be compared with
    // lastPos directly.
    EXPECT_FLOAT_EQ(b.anim->lastPos.x, ref->transform().localPosition.x);

    for (int i = 0; i < 120; ++i) {
        ref->transform().localPosition.x -= 1;  // far more than the clamp
        t.Frames(1);
    }
    EXPECT_NEAR(Roll(*b.banking), 70, 0.1f);
}

// The bird is reparented after its components are added but before the first frame, so the search
// for a chased bird above it must not be over by the time MakeBird returns. The second half checks
// that the search does not replace a reference set beforehand.
TEST(FlyingBirdAnimatorBanking, ChasedBirdAboveBecomesTheReference) {
    testkit::TestWorld t;
    auto* chased = engine::GameObject::Create("Chased");
    chased->AddComponent<ChasedBird>();
    Bird b = MakeBird();
    b.go->transform().SetParent(&chased->transform(), false);
    t.Frames(1);
    EXPECT_EQ(b.anim->xPosRefTransform.get(), &chased->transform());

    Bird own = MakeBird("Preset");
    auto* preset = engine::GameObject::Create("Preset reference");
    own.anim->xPosRefTransform = &preset->transform();
    own.go->transform().SetParent(&chased->transform(), false);
    t.Frames(1);
    EXPECT_EQ(own.anim->xPosRefTransform.get(), &preset->transform()) << "a set reference stays";
}

// Two birds cover both banking paths: b banks by its springs and r by a reference. The freeze has
// to hold for both, and for the flap speed.
TEST(FlyingBirdAnimatorBanking, BankAndFlapSpeedFreezeBelowTimeScaleOneTenth) {
    testkit::TestWorld t;
    Bird b = MakeBird();
    auto* ref = engine::GameObject::Create("Reference");
    Bird r = MakeBird("Referenced");
    r.anim->xPosRefTransform = &ref->transform();
    t.Frames(1);
    b.anim->SetBanking(40);
    b.anim->SetLanding();
    t.Frames(3);
    // These values are taken a few frames into the easing, while bank and flap speed still have
    // some way to go. Once settled they would stay the same without a freeze, and the test would
    // prove nothing.
    const float bank = Roll(*b.banking), flap = b.anim->flapSpeed, tracker = r.anim->bankingTracker;

    engine::Time::timeScale = 0.09f;
    for (int i = 0; i < 30; ++i) {
        // The reference keeps moving during the freeze, so r has sideways motion that it must
        // ignore.
        ref->transform().localPosition.x += 0.1f;
        t.Frames(1);
    }
    EXPECT_EQ(Roll(*b.banking), bank);
    EXPECT_EQ(b.anim->flapSpeed, flap);
    EXPECT_EQ(r.anim->bankingTracker, tracker);

    engine::Time::timeScale = 0.1f;  // the boundary already moves
    // The reference stands still in this frame. The tracker can rise because of the 3 units
    // covered during the freeze, which means the last position must not be updated while frozen.
    t.Frames(1);
    EXPECT_LT(Roll(*b.banking), bank);
    EXPECT_GT(b.anim->flapSpeed, flap);
    EXPECT_GT(r.anim->bankingTracker, tracker);
}

TEST(FlyingBirdAnimatorBlend, BlendReachesTheAnimatorAndSwitchesContrailsAbove095) {
    testkit::TestWorld t;
    Bird b = MakeBird("Bird", true);
    t.Frames(1);
    struct Case {
        float blend;
        bool contrails;
    } cases[] = {{1, true}, {0.951f, true}, {0.95f, false}, {0.3f, false}};
    // The threshold is strict: 0.951 turns the contrails on and exactly 0.95 turns them off. No
    // frame runs between call and checks, so SetFlapGlideBlend has to pass the value on itself.
    for (const Case& c : cases) {
        b.anim->SetFlapGlideBlend(c.blend);
        EXPECT_FLOAT_EQ(b.animator->GetFloat("Blend"), c.blend);
        EXPECT_EQ(b.wingtip->emitting, c.contrails) << "blend " << c.blend;
    }
}

TEST(FlyingBirdAnimatorBlend, MirroringBirdShowsTheOtherBirdsBlendAndContrails) {
    testkit::TestWorld t;
    Bird leader = MakeBird("Leader");
    Bird follower = MakeBird("Follower", true);
    follower.anim->mirroring = leader.anim;
    t.Frames(1);

    // The leader is set first because the follower takes over the leader's blend during its own
    // call. The 0.1 handed to the follower is dropped in favour of 1.
    leader.anim->SetFlapGlideBlend(1);
    follower.anim->SetFlapGlideBlend(0.1f);
    EXPECT_EQ(follower.anim->flappingBlend, 1);
    EXPECT_EQ(follower.animator->GetFloat("Blend"), 1);
    EXPECT_TRUE(follower.wingtip->emitting) << "contrails follow the mirrored blend";

    // The values are now the other way round: the follower's own 1 would switch its contrails on,
    // the leader's 0.4 keeps them off.
    leader.anim->SetFlapGlideBlend(0.4f);
    follower.anim->SetFlapGlideBlend(1);
    EXPECT_FLOAT_EQ(follower.animator->GetFloat("Blend"), 0.4f);
    EXPECT_FALSE(follower.wingtip->emitting);

    // Each frame the follower takes the leader's values before its own flap speed step.
    leader.anim->SetLanding();
    t.Seconds(1);
    // Writing the field directly bypasses SetFlapGlideBlend, so the follower can get 0.7 only
    // through its per-frame copy.
    leader.anim->flappingBlend = 0.7f;
    t.Frames(1);
    EXPECT_EQ(follower.anim->flappingBlend, 0.7f);
    EXPECT_GT(follower.anim->flapSpeed, 2.5f) << "the follower flaps at the leader's landing speed";
}

TEST(FlyingBirdAnimatorStates, ChangingToTheCurrentStateCrossFadesNothing) {
    testkit::TestWorld t;
    Bird b = MakeBird();
    t.Frames(1);
    EXPECT_EQ(b.anim->currentState(), FlyingBirdAnimator::State::Flying);
    EXPECT_FALSE(b.animator->IsInTransition(0)) << "waking asks for Flying, which it already is";

    b.anim->SetPerched();
    EXPECT_TRUE(b.animator->IsInTransition(0));
    EXPECT_TRUE(b.animator->GetNextAnimatorStateInfo(0).IsName("Perched"));
    // The cross-fade has to finish first, so that Perched is the current state and not just the
    // next one. Its normalized time is then kept, since a restart of the state would reset it.
    t.Seconds(1);
    ASSERT_TRUE(b.animator->GetCurrentAnimatorStateInfo(0).IsName("Perched"));
    const float time = b.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    b.anim->SetPerched();
    EXPECT_FALSE(b.animator->IsInTransition(0)) << "a second SetPerched cross-fades nothing";
    EXPECT_EQ(b.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, time);
    EXPECT_EQ(b.anim->currentState(), FlyingBirdAnimator::State::Perched);

    // Neither SetLanding nor SetFly writes 7, so the 3 below must come from SetLanding.
    b.anim->targetFlapSpeed = 7;
    b.anim->SetLanding();
    EXPECT_EQ(b.anim->targetFlapSpeed, 3);
    EXPECT_TRUE(b.animator->GetNextAnimatorStateInfo(0).IsName("Flying"));
    t.Seconds(2);
    EXPECT_NEAR(b.anim->flapSpeed, 3, 0.01f);
    // Landing and flying share the Flying state and differ in target flap speed, 3 against 1. This
    // call therefore changes the speed but starts no cross-fade.
    b.anim->SetFly();
    EXPECT_EQ(b.anim->targetFlapSpeed, 1);
    EXPECT_FALSE(b.animator->IsInTransition(0));
}

// The state is read straight after the call and must already be the current one, so a cross-fade
// into the roll would fail. The big roll plays on layer 1, which rests in Level; the others play
// on layer 0 and return to Flying. "Barrel right" also asks for an effect while none is assigned,
// which must not stop the roll.
TEST(FlyingBirdAnimatorRolls, EachRollStartsItsStateAtOnceAndOnlyFullRollsRaiseOnRoll) {
    struct Case {
        const char* name;
        void (*roll)(FlyingBirdAnimator&);
        int layer;
        const char* state;
        int onRoll;
    } cases[] = {
        {"half right", [](FlyingBirdAnimator& a) { a.DoHalfRoll(true); }, 0, "HalfRoll_R", 0},
        {"half left", [](FlyingBirdAnimator& a) { a.DoHalfRoll(false); }, 0, "HalfRoll_L", 0},
        {"barrel right", [](FlyingBirdAnimator& a) { a.DoBarrelRoll(true, true); }, 0, "Barrel_R", 1},
        {"barrel left", [](FlyingBirdAnimator& a) { a.DoBarrelRoll(false, false); }, 0, "Barrel_L", 1},
        {"big", [](FlyingBirdAnimator& a) { a.DoBigBarrelRoll(); }, 1, "RollLeftBig", 1},
    };
    for (const Case& c : cases) {
        testkit::TestWorld t;
        Bird b = MakeBird();
        int rolls = 0;
        b.anim->OnRoll.Subscribe([&] { ++rolls; });
        t.Frames(1);
        c.roll(*b.anim);
        EXPECT_TRUE(b.animator->GetCurrentAnimatorStateInfo(c.layer).IsName(c.state)) << c.name;
        EXPECT_EQ(rolls, c.onRoll) << c.name;
        t.Seconds(2);
        const char* after = c.layer == 0 ? "Flying" : "Level";
        EXPECT_TRUE(b.animator->GetCurrentAnimatorStateInfo(c.layer).IsName(after)) << c.name << " ends back in " << after;
    }
}

TEST(FlyingBirdAnimatorRolls, BarrelRollPlaysTheCoilForItsSideOnlyWhenAsked) {
    testkit::TestWorld t;
    Bird b = MakeBird();
    auto* coilGo = engine::GameObject::Create("Coil", b.banking);
    // The scale is set before the controller is added, because leftScale is derived from it by
    // negating x: 2 becomes -2.
    coilGo->transform().localScale = {2, 1, 1};
    auto* coil = coilGo->AddComponent<BarrelRollFXController>();
    coil->coilMesh = coilGo->AddComponent<engine::MeshRenderer>();
    b.anim->barrelRollFX = coil;
    t.Frames(1);
    EXPECT_EQ(coil->leftScale.x, -2);

    b.anim->DoBarrelRoll(false, true);
    EXPECT_EQ(coilGo->transform().localScale.x, -2) << "a left roll mirrors the coil";
    // An alpha of 0.75 after a quarter of a second fits an even fade over one second. At 1.35
    // seconds the coil must be invisible.
    t.Seconds(0.25);
    EXPECT_NEAR(coil->coilMesh->material()->color().a, 0.75f, 0.02f);
    t.Seconds(1.1);
    EXPECT_NEAR(coil->coilMesh->material()->color().a, 0, 1e-3f);

    // A right roll with its effect would set the scale back to 2, so the -2 left from the previous
    // roll shows that the coil was not touched.
    b.anim->DoBarrelRoll(true, false);
    EXPECT_EQ(coilGo->transform().localScale.x, -2) << "no effect without doFX";
    b.anim->DoBarrelRoll(true, true);
    EXPECT_EQ(coilGo->transform().localScale.x, 2);
}

TEST(FlyingBirdAnimatorRolls, BurstPopsTheRingAndHidesItAgain) {
    testkit::TestWorld t;
    Bird b = MakeBird();
    b.anim->DoBurstFX();  // without an effect: nothing, no error
    auto* ringGo = engine::GameObject::Create("Burst", b.banking);
    auto* burst = ringGo->AddComponent<BurstRingFX>();
    burst->burstRing = ringGo->AddComponent<engine::MeshRenderer>();
    b.anim->burstFX = burst;
    t.Seconds(1);
    // The ring is hidden by hand so that DoBurstFX has to activate it again. The zero scale is
    // checked before a frame runs, so the call itself must reset it.
    ringGo->SetActive(false);

    b.anim->DoBurstFX();
    EXPECT_TRUE(ringGo->activeSelf());
    EXPECT_EQ(ringGo->transform().localScale, engine::Vector3::zero);
    t.Seconds(0.15);
    EXPECT_GT(ringGo->transform().localScale.x, 0.3f) << "it grows from nothing";
    t.Seconds(0.3);
    EXPECT_FALSE(ringGo->activeSelf()) << "hidden once faded";
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

}  // namespace
