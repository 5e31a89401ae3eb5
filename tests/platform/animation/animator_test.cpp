/*
 * Steps small state machines through frames or direct Advance calls and compares states, times and
 * log lines with hand-computed values. Parameters set on the animator are examined when it next
 * advances; a matching transition then starts a cross-fade, during which the outgoing state
 * remains current and the target is reported as next. Play and CrossFade bypass those conditions
 * and act at once. Tests built on MakeAnimator share the bird controller below, and a TestWorld
 * has to exist first because assets and objects are created in the current world.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/test_world.h"

using namespace engine;

namespace {
// A bird: flies, rolls right on a trigger and comes back when the roll ends, perches on a count,
// gets stunned from any state.
AnimatorController* BirdController() {
    auto* c = World::current().assets().Create<AnimatorController>("Bird");
    c->AddFloat("Blend");
    c->AddFloat("FlapSpeed", 1);
    c->AddBool("stunned");
    c->AddInt("perches");
    c->AddTrigger("rollright");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Flying", 1.0f, true).speedParameter = "FlapSpeed";
    base.AddState("RollRight", 0.5f, false);
    base.AddState("Perched", 2.0f, true);
    base.AddState("Stunned", 1.0f, true);
    base.AddTransition("Flying", "RollRight").WhenTrigger("rollright").Duration(0.2f);  // 0.2 s of Flying
    base.AddTransition("RollRight", "Flying").ExitTime(1).Duration(0.2f);               // 0.1 s of the roll
    // FixedDuration is in seconds, unlike Duration, which is a fraction of the source state; 0
    // switches within a single frame.
    base.AddTransition("Flying", "Perched").When("perches", ConditionMode::Equals, 3).FixedDuration(0);
    base.AddTransition("Perched", "Flying").When("Blend", ConditionMode::Greater, 0.5f).FixedDuration(0);
    // The condition stays true while stunned is held, so without NoSelfTransition the state would
    // keep re-entering itself from time 0.
    base.AddAnyStateTransition("Stunned").WhenBool("stunned", true).NoSelfTransition().FixedDuration(0);
    base.AddTransition("Stunned", "Flying").WhenBool("stunned", false).FixedDuration(0);
    AnimatorLayer& wings = c->AddLayer("Wings", 0.25f);
    wings.AddState("Idle");
    wings.AddState("Tuck", 0.5f, false);
    EXPECT_TRUE(c->Validate().empty());
    return c;
}

Animator* MakeAnimator() { return GameObject::Create("bird")->AddComponent<Animator>(BirdController()); }

std::string Current(const Animator* a, int layer = 0) { return a->GetCurrentAnimatorStateInfo(layer).name; }
}  // namespace

TEST(Animator, TriggerRollsRightAndComesBackAtExitTime) {
    testkit::TestWorld t(0.01);
    Animator* a = MakeAnimator();
    EXPECT_EQ(Current(a), "Flying");
    a->SetTrigger("rollright");
    // This frame just starts the fade; its time begins counting with the next frame, which is why
    // 20 more frames complete 0.2 s.
    t.Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "RollRight");
    EXPECT_FALSE(a->IsTriggerSet("rollright")) << "the transition used the trigger up";
    t.Frames(20);  // the 0.2 s cross-fade ends
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("RollRight"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-3f) << "the roll ran during the fade";
    // 0.2 s plus 29 frames is 0.49 s, just short of the roll's 0.5 s; the frame after that reaches
    // exit time 1 and starts the fade back.
    t.Frames(29);
    EXPECT_EQ(Current(a), "RollRight") << "not before its end";
    t.Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "Flying");
    t.Frames(10);
    EXPECT_EQ(Current(a), "Flying");
    EXPECT_FALSE(a->IsInTransition(0));
    t.Frames(100);
    EXPECT_EQ(Current(a), "Flying") << "the used trigger does not roll again";
}

TEST(Animator, TriggersWaitUntilATransitionUsesThemOrTheyAreReset) {
    testkit::TestWorld t(0.01);
    Animator* a = MakeAnimator();
    a->SetInteger("perches", 3);
    t.Frames(1);
    ASSERT_EQ(Current(a), "Perched");
    a->SetTrigger("rollright");
    t.Frames(10);
    EXPECT_TRUE(a->IsTriggerSet("rollright")) << "no transition from Perched uses it";
    // perches has to leave 3 as well, or Flying would again satisfy its transition to Perched.
    a->SetInteger("perches", 0);
    a->SetFloat("Blend", 1);
    t.Frames(2);  // back to Flying, then the waiting trigger rolls
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "RollRight");

    // Play cancels the roll's fade, and the trigger is set and cleared with no frame between, so
    // no transition gets to see it.
    a->Play("Flying", 0, 0);
    a->SetTrigger("rollright");
    a->ResetTrigger("rollright");
    t.Frames(5);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(Current(a), "Flying");
}

TEST(Animator, ParameterTypesConditionsAndHashes) {
    testkit::TestWorld t(0.01);
    Animator* a = MakeAnimator();
    EXPECT_EQ(a->GetFloat("FlapSpeed"), 1) << "initial values come from the controller";
    a->SetFloat(Animator::StringToHash("Blend"), 0.75f);
    EXPECT_EQ(a->GetFloat("Blend"), 0.75f);
    a->SetInteger("perches", 7);
    EXPECT_EQ(a->GetInteger(Animator::StringToHash("perches")), 7);
    a->SetBool("stunned", true);
    EXPECT_TRUE(a->GetBool("stunned"));
    EXPECT_NE(Animator::StringToHash("stunned"), Animator::StringToHash("isBoosting"));
    // The second string is assembled at run time, so equality shows the hash depends on the
    // characters and not on the literal's address.
    EXPECT_EQ(Animator::StringToHash("stunned"), Animator::StringToHash(std::string("stun") + "ned"));

    // Any state reaches Stunned, and does not restart it every frame.
    t.Frames(1);
    EXPECT_EQ(Current(a), "Stunned");
    // 50 frames are half of Stunned's 1 s; a restart per frame would leave the time near 0.
    t.Frames(50);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
    a->SetBool("stunned", false);
    t.Frames(1);
    EXPECT_EQ(Current(a), "Flying");

    // Wrong names and types are warned about once each and change nothing.
    for (int i = 0; i < 3; ++i) {
        a->SetFloat("isBoosting", 1);
        a->SetBool("Blend", true);
    }
    EXPECT_EQ(t.log().Count("no parameter 'isBoosting'"), 1);
    EXPECT_EQ(t.log().Count("parameter 'Blend' is a float, not a bool"), 1);
    EXPECT_EQ(a->GetFloat("Blend"), 0.75f);
    EXPECT_FALSE(a->HasParameter("isBoosting"));
}

TEST(Animator, FloatConditionsCompareStrictly) {
    testkit::TestWorld t(0.01);
    Animator* a = MakeAnimator();
    a->Play("Perched");
    // 0.5 is exact in binary, so the first pass tests true equality with the threshold, which
    // Greater must reject.
    for (float blend : {0.5f, 0.25f}) {
        a->SetFloat("Blend", blend);
        t.Frames(1);
        EXPECT_EQ(Current(a), "Perched") << blend;
    }
    a->SetFloat("Blend", 0.51f);
    t.Frames(1);
    EXPECT_EQ(Current(a), "Flying");
}

TEST(Animator, CrossFadeWeightsAndBothTimesRun) {
    testkit::TestWorld t(0.01);
    Animator* a = MakeAnimator();
    a->CrossFade("Perched", 0.5f);  // half of Flying's 1 s
    EXPECT_TRUE(a->IsInTransition(0));
    // 25 frames are 0.25 s: half of the 0.5 s fade, a quarter of Flying's 1 s and an eighth of
    // Perched's 2 s.
    t.Frames(25);
    const AnimatorTransitionInfo fade = a->GetAnimatorTransitionInfo(0);
    EXPECT_NEAR(fade.normalizedTime, 0.5f, 1e-3f);
    EXPECT_NEAR(fade.duration, 0.5f, 1e-6f);
    EXPECT_EQ(Current(a), "Flying");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-3f);
    EXPECT_NEAR(a->GetNextAnimatorStateInfo(0).normalizedTime, 0.125f, 1e-3f) << "Perched is 2 s long";
    t.Frames(25);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(Current(a), "Perched");
    EXPECT_FALSE(a->GetNextAnimatorStateInfo(0).valid());
    EXPECT_EQ(a->GetAnimatorTransitionInfo(0).normalizedTime, 0);

    // Interrupted past halfway: fades on from the state it was heading to.
    a->CrossFadeInFixedTime("Stunned", 1);
    // 60 of the 100 fade frames have run. stunned is false, so letting the fade finish would open
    // Stunned's own transition to Flying and blur what the interruption did.
    t.Frames(60);
    a->CrossFadeInFixedTime("Flying", 1);
    EXPECT_EQ(Current(a), "Stunned");
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).name, "Flying");
    a->CrossFade("Flying", 0);
    EXPECT_FALSE(a->IsInTransition(0)) << "a zero-length cross-fade is a jump";
}

TEST(Animator, PlayWithNormalizedTime) {
    testkit::TestWorld t(0.01);
    Animator* a = MakeAnimator();
    a->Play("Perched", 0, 0.5f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Each frame adds 0.01 / 2 to the normalized time, so 100 frames take it from 0.5 to 1.0 and
    // 50 more to 1.25: one whole loop plus a quarter.
    t.Frames(100);  // 1 s of a 2 s state
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-3f);
    t.Frames(50);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-3f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).cycleTime(), 0.25f, 1e-3f);
    a->Play("Perched");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-3f) << "playing the current state keeps its time";
    // An explicit time restarts the state even when it is already current; leaving the argument
    // out does not.
    a->Play("Perched", 0, 0);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

    a->CrossFade("Flying", 0.5f);
    // No frame runs from here to the last Stunned check, because with stunned false the next one
    // would leave for Flying.
    a->Play("Stunned");
    EXPECT_FALSE(a->IsInTransition(0)) << "Play ends a cross-fade";
    EXPECT_EQ(Current(a), "Stunned");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

    a->Play("Tuck");  // only the second layer has it
    EXPECT_EQ(Current(a, 1), "Tuck");
    EXPECT_EQ(Current(a, 0), "Stunned");
    a->Play("Nowhere", 0, 0);
    EXPECT_EQ(Current(a), "Stunned");
    EXPECT_EQ(t.log().Count("no state 'Nowhere'"), 1);

    // A state that does not loop keeps counting; its pose holds the end.
    a->Play("RollRight", 0, 0);
    // 1 s over a 0.5 s state gives 2. This step also passes the exit time, but the fade to Flying
    // has just begun, so RollRight is still the current state.
    a->Advance(1);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2, 1e-5f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).cycleTime(), 1);
}

TEST(Animator, SpeedsAndClocks) {
    testkit::TestWorld t(0.01);
    Animator* a = MakeAnimator();
    a->speed = 2;
    a->SetFloat("FlapSpeed", 1.5f);
    t.Frames(10);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f * 2 * 1.5f, 1e-4f);
    // The reported speed is the state's own 1.5; the animator's factor of 2 is not folded in.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).speed, 1.5f, 1e-6f);

    Time::timeScale = 0;
    t.Frames(10);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f) << "a paused game holds the pose";
    // Unscaled time ignores timeScale but not the two speed factors, so 10 frames add another 0.3.
    a->updateMode = Animator::UpdateMode::UnscaledTime;
    t.Frames(10);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4f);
}

TEST(Animator, ExitTimeBelowOneComesBackEveryCycle) {
    testkit::TestWorld t(0.01);
    auto* c = World::current().assets().Create<AnimatorController>("Ping");
    AnimatorLayer& l = c->AddLayer("Base");
    l.AddState("A", 1, true);
    l.AddState("B", 1, true);
    l.AddTransition("A", "B").ExitTime(0.75f).FixedDuration(0);
    l.AddTransition("B", "A").ExitTime(0.75f).FixedDuration(0);
    auto* a = GameObject::Create("x")->AddComponent<Animator>(c);
    // Direct Advance calls allow steps of chosen size: 0.7 stops short of the exit at 0.75, and
    // 0.8 has passed it.
    a->Advance(0.7f);
    EXPECT_EQ(Current(a), "A");
    a->Advance(0.1f);
    EXPECT_EQ(Current(a), "B");
    // An exit time below 1 recurs at 0.75, 1.75, 2.75 and so on. At 2.2 the third one is still
    // ahead, so having passed 0.75 long ago does not count.
    a->Play("B", 0, 2.1f);  // before this cycle's window
    a->Advance(0.1f);
    EXPECT_EQ(Current(a), "B");
    a->Advance(0.6f);  // 2.8: inside the window
    EXPECT_EQ(Current(a), "A");
    a->Play("A", 0, 0.1f);
    // The step runs from 0.1 to 1.1 and ends at cycle position 0.1, so the exit has to be judged
    // on the range crossed, not the end point.
    a->Advance(1.0f);  // one long step over the window at 0.75 still counts
    EXPECT_EQ(Current(a), "B");
}

TEST(Animator, LayersAndReactivation) {
    testkit::TestWorld t(0.01);
    Animator* a = MakeAnimator();
    ASSERT_EQ(a->layerCount(), 2);
    EXPECT_EQ(a->GetLayerIndex("Wings"), 1);
    EXPECT_EQ(a->GetLayerName(1), "Wings");
    EXPECT_EQ(a->GetLayerWeight(1), 0.25f);
    a->SetLayerWeight(1, 3);
    EXPECT_EQ(a->GetLayerWeight(1), 1) << "weights stay within 0..1";
    EXPECT_TRUE(a->HasState(1, Animator::StringToHash("Tuck")));
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("Tuck")));

    a->Play("Perched");
    a->SetBool("stunned", false);
    // 0.3 is below the 0.5 that leaves Perched, yet differs from the initial 0, so the reset after
    // reactivation is visible.
    a->SetFloat("Blend", 0.3f);
    a->gameObject().SetActive(false);
    t.Frames(5);
    EXPECT_EQ(Current(a), "Perched") << "an inactive animator does not advance";
    a->gameObject().SetActive(true);
    EXPECT_EQ(Current(a), "Flying") << "re-enabled, it starts afresh";
    EXPECT_EQ(a->GetFloat("Blend"), 0);

    a->keepAnimatorStateOnDisable = true;
    a->Play("Perched");
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(Current(a), "Perched");
}

namespace {
// Sets the trigger in Update and reads the animator in LateUpdate.
class Roller : public Behaviour {
public:
    Ref<Animator> animator;
    bool sawFadeInLateUpdate = false;
    void Update() override { animator->SetTrigger("rollright"); }
    void LateUpdate() override { sawFadeInLateUpdate = animator->IsInTransition(0); }
};
}  // namespace

TEST(Animator, AdvancesBetweenUpdateAndLateUpdate) {
    testkit::TestWorld t(0.01);
    Animator* a = MakeAnimator();
    auto* r = GameObject::Create("roller")->AddComponent<Roller>();
    r->animator = a;
    // A single frame is enough only if the animator advances after Update has set the trigger and
    // before LateUpdate looks.
    t.Frames(1);
    EXPECT_TRUE(r->sawFadeInLateUpdate);
}

TEST(AnimatorController, ValidateNamesEveryProblem) {
    testkit::TestWorld t;
    AnimatorController& c = *World::current().assets().Create<AnimatorController>("Broken");
    c.AddFloat("speed");
    AnimatorLayer& l = c.AddLayer("Base");
    l.AddState("A", 0);
    // Two problems in one line: the destination and the trigger are both undeclared.
    l.AddTransition("A", "Missing").WhenTrigger("nope");
    // Equals is rejected for a float parameter, on top of the unknown source state.
    l.AddTransition("Gone", "A").When("speed", ConditionMode::Equals, 1);
    l.AddTransition("A", "A");
    const auto problems = c.Validate();
    const std::string all = [&] {
        std::string s;
        for (auto& p : problems) s += p + "\n";
        return s;
    }();
    for (const char* expected : {"length that is not positive", "unknown destination state", "unknown parameter 'nope'",
                                 "unknown source state", "does not fit the type of parameter 'speed'",
                                 "neither conditions nor an exit time"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    // An animator on a broken controller still runs without crashing.
    auto* a = GameObject::Create("x")->AddComponent<Animator>(&c);
    a->Advance(1);
    a->Play("A");
    EXPECT_EQ(Current(a), "A");
}

TEST(Animator, WithoutAControllerItWarnsOnce) {
    testkit::TestWorld t;
    auto* a = GameObject::Create("x")->AddComponent<Animator>();
    // Three different calls hit the absent controller, and they share a single warning.
    a->SetBool("stunned", true);
    a->SetTrigger("rollright");
    a->Play("Flying");
    EXPECT_EQ(t.log().Count("has no controller"), 1);
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).valid());
    EXPECT_FALSE(a->IsInTransition(0));
    t.Frames(2);
}
