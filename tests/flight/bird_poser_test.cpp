// BirdPoser: the wings beat through the flap cycle and hold still in a glide; rolls turn the body
// the right way and end level; perching folds the wings and shows the feet; stun, boost and the
// big roll show; cross-fades blend.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/birds/bird_animator_controller.h"
#include "content/birds/bird_model.h"
#include "content/birds/bird_poser.h"
#include "levels/bird_data.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/math/mathf.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;
namespace birds = content::birds;

// Plain pointers into one built bird; the struct frees nothing. Positions are read in the root's
// frame, where the left wingtip has a negative x, up is positive y and the tail lies towards
// negative z.
struct PosedBird {
    engine::GameObject* root;
    engine::Animator* animator;
    birds::BirdPoser* poser;
    engine::Transform* tipL;
    engine::Transform* tipR;
    engine::Transform* body;

    // Wingtip heights above the body centre, in the bird's own frame.
    float TipHeight(engine::Transform* tip) const { return root->transform().InverseTransformPoint(tip->position()).y; }
    Vector3 Local(engine::Transform* t) const { return root->transform().InverseTransformPoint(t->position()); }
    // DeltaAngle turns the 0 to 360 Euler angle into a signed one: 350 becomes -10. Positive
    // values put the left wing down, negative ones the right.
    float BodyRoll() const { return engine::Mathf::DeltaAngle(0, body->localEulerAngles().z); }
};

// The Animator goes on the outer object and the poser sits on the model below it, so the poser has
// to find its animator among its parents.
PosedBird MakePosedBird(const char* model = "songbird") {
    BirdData kind;
    kind.name = model;
    kind.model = model;
    auto* root = engine::GameObject::Create("Bird");
    auto* animator = root->AddComponent<engine::Animator>(birds::BirdAnimatorController());
    engine::GameObject* model_ = birds::BuildBirdModel(&root->transform(), kind);
    engine::Transform& m = model_->transform();
    return {root, animator, model_->GetComponent<birds::BirdPoser>(), m.Find("Body/Wing_L/WingTip_L/Tip_L"),
            m.Find("Body/Wing_R/WingTip_R/Tip_R"), m.Find("Body")};
}

TEST(BirdPoser, FlappingBeatsTheWingsThroughTheCycleInMirrorImage) {
    testkit::TestWorld t;
    PosedBird b = MakePosedBird();
    b.animator->SetFloat("Blend", 1);
    // The poser has looked up its animator and posed the bird by the end of this frame; the checks
    // below need both.
    t.Frames(1);
    EXPECT_EQ(b.poser->animator.get(), b.animator) << "found in the parent";

    float low = 1e9f, high = -1e9f;
    // Frames in one cycle at 60 per second. The cast drops the fraction, so two more are added to
    // make sure a whole cycle is seen: a cycle of 0.5 s would give 32.
    const int frames = static_cast<int>(birds::kFlapCycleLength * 60) + 2;
    for (int i = 0; i < frames; ++i) {
        t.Frames(1);
        const float left = b.TipHeight(b.tipL), right = b.TipHeight(b.tipR);
        ASSERT_NEAR(left, right, 1e-3f) << "both wings beat together";
        // Mirror image means equal heights but opposite x.
        ASSERT_NEAR(b.Local(b.tipL).x, -b.Local(b.tipR).x, 1e-3f);
        low = std::min(low, left);
        high = std::max(high, left);
    }
    // The sign is turned because the left tip has a negative x. Measuring the stroke against this
    // reach keeps the limits independent of the bird's size.
    const float reach = -b.Local(b.tipL).x;
    EXPECT_GT(high - low, 0.9f * reach) << "a full stroke, from well above to well below the body";
    EXPECT_GT(high, 0.3f * reach);
    EXPECT_LT(low, -0.2f * reach);

    b.animator->SetFloat("FlapSpeed", 2);  // the cycle runs twice as fast
    // normalizedTime keeps counting past 1 as the state loops, so the difference is the number of
    // cycles run. One nominal cycle length at double speed should add 2.
    const float start = b.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    t.Seconds(birds::kFlapCycleLength);
    EXPECT_NEAR(b.animator->GetCurrentAnimatorStateInfo(0).normalizedTime - start, 2, 0.1f);
}

TEST(BirdPoser, GlidingHoldsTheWingsOutAndStill) {
    testkit::TestWorld t;
    PosedBird b = MakePosedBird();
    b.animator->SetFloat("Blend", 0);
    t.Frames(2);
    // Taken after two frames as the reference; each later frame must match it, so even a slow
    // drift fails.
    const Vector3 held = b.Local(b.tipL);
    for (int i = 0; i < 40; ++i) {
        t.Frames(1);
        ASSERT_TRUE(Vector3::Approximately(b.Local(b.tipL), held, 1e-5f)) << "frame " << i;
    }
    EXPECT_GT(-held.x, 0.5f) << "spread wide";
    EXPECT_NEAR(held.y, b.TipHeight(b.tipR), 1e-4f);

    b.animator->SetFloat("Blend", 0.5f);  // half a flap: the wings move, but less
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 30; ++i) {
        t.Frames(1);
        low = std::min(low, b.TipHeight(b.tipL));
        high = std::max(high, b.TipHeight(b.tipL));
    }
    EXPECT_GT(high - low, 0.1f);
}

TEST(BirdPoser, RollsTurnTheBodyTheirWayAndEndLevel) {
    struct Case {
        const char* state;
        float sign;       // -1: right wing down first
        float peakAbove;  // the roll passes this angle at some point
    } cases[] = {{"Barrel_R", -1, 170}, {"Barrel_L", 1, 170}, {"HalfRoll_R", -1, 80}, {"HalfRoll_L", 1, 80}};
    for (const Case& c : cases) {
        // A fresh world for each case, so no roll starts from the state the last one left.
        testkit::TestWorld t;
        PosedBird b = MakePosedBird();
        t.Frames(1);
        b.animator->Play(c.state);
        // Read early in the roll, because the signed angle flips past half a turn: 190 degrees
        // reads as -170 and would look like a roll to the other side.
        t.Seconds(0.1);
        // The sign folds both directions into one check: a right roll at -20 gives -1 * -20 = 20.
        EXPECT_GT(c.sign * b.BodyRoll(), 5) << c.state << " starts to its side";
        if (c.sign < 0) {
            EXPECT_LT(b.TipHeight(b.tipR), b.TipHeight(b.tipL)) << c.state;
        } else {
            EXPECT_LT(b.TipHeight(b.tipL), b.TipHeight(b.tipR)) << c.state;
        }
        float peak = 0;
        for (int i = 0; i < 40; ++i) {
            t.Frames(1);
            // The signed angle cannot exceed 180, so its size is what shows a full turn. Frames
            // may step over the exact 180, which is why the barrel rolls need only pass 170.
            peak = std::max(peak, std::abs(b.BodyRoll()));
        }
        EXPECT_GT(peak, c.peakAbove) << c.state;
        // Nothing asks for the way back: the controller must return to Flying by itself.
        t.Seconds(1);
        EXPECT_TRUE(b.animator->GetCurrentAnimatorStateInfo(0).IsName("Flying"));
        EXPECT_NEAR(b.BodyRoll(), 0, 0.5f) << c.state << " ends level";
    }
}

TEST(BirdPoser, BigRollTurnsTheWholeBirdLeftOnItsOwnLayer) {
    testkit::TestWorld t;
    PosedBird b = MakePosedBird();
    b.animator->SetFloat("Blend", 1);
    t.Frames(1);
    b.animator->Play("RollLeftBig");
    // Well inside the roll but before half a turn, so the sign still tells the direction.
    t.Seconds(birds::kBigRollLength * 0.3);
    EXPECT_GT(b.BodyRoll(), 20) << "to the left";
    EXPECT_TRUE(b.animator->GetCurrentAnimatorStateInfo(0).IsName("Flying")) << "the flap goes on underneath";
    // Together with the 0.3 above this makes 1.3 roll lengths, so the roll is over.
    t.Seconds(birds::kBigRollLength);
    EXPECT_NEAR(b.BodyRoll(), 0, 0.5f);
}

TEST(BirdPoser, PerchingFoldsTheWingsAndShowsTheFeet) {
    testkit::TestWorld t;
    PosedBird b = MakePosedBird();
    t.Frames(1);
    const float spread = -b.Local(b.tipL).x;
    // This path starts at the outer object and so includes BirdModel; the lookups in MakePosedBird
    // start one level lower.
    engine::GameObject& feet = b.root->transform().Find("BirdModel/Body/Feet")->gameObject();
    EXPECT_FALSE(feet.activeSelf());

    b.animator->CrossFade("Perched", 0.2f);
    // Three frames are 0.05 s, a quarter of the 0.2 s fade, so the wings must be caught part of
    // the way in.
    t.Frames(3);
    const float midFade = -b.Local(b.tipL).x;
    EXPECT_LT(midFade, spread);
    t.Seconds(1);
    const float folded = -b.Local(b.tipL).x;
    EXPECT_LT(folded, midFade) << "a cross-fade folds gradually";
    EXPECT_LT(folded, 0.35f * spread) << "folded against the body";
    EXPECT_LT(b.Local(b.tipL).z, -0.3f) << "the wingtips lie back along the tail";
    EXPECT_TRUE(feet.activeSelf());
}

TEST(BirdPoser, StunWobblesUntilItWearsOffAndBoostSweepsTheWingsBack) {
    testkit::TestWorld t;
    PosedBird b = MakePosedBird();
    t.Frames(1);
    // Blend has not been set, so this is the resting pose. Boost and stun are both measured
    // against it and must both lead back to it.
    const Vector3 gliding = b.Local(b.tipL);

    b.animator->SetBool("isBoosting", true);
    t.Seconds(0.5);
    EXPECT_LT(b.Local(b.tipL).z, gliding.z - 0.2f) << "swept back";
    b.animator->SetBool("isBoosting", false);
    t.Seconds(0.5);
    EXPECT_TRUE(Vector3::Approximately(b.Local(b.tipL), gliding, 1e-3f)) << "and out again";

    b.animator->SetBool("stunned", true);
    t.Frames(2);
    // While the transition is still blending, the old state counts as current and Stunned as next,
    // so either place is accepted.
    EXPECT_TRUE(b.animator->GetCurrentAnimatorStateInfo(0).IsName("Stunned") ||
                b.animator->GetNextAnimatorStateInfo(0).IsName("Stunned"));
    // The range over a second is measured rather than one angle, since a single frame could catch
    // the wobble near level. A swing from -16 to 16 gives 32 and passes.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 60; ++i) {
        t.Frames(1);
        low = std::min(low, b.BodyRoll());
        high = std::max(high, b.BodyRoll());
    }
    EXPECT_GT(high - low, 30) << "a dazed wobble";
    EXPECT_LT(b.TipHeight(b.tipL), gliding.y - 0.1f) << "limp wings";

    b.animator->SetBool("stunned", false);
    t.Seconds(1);
    EXPECT_TRUE(b.animator->GetCurrentAnimatorStateInfo(0).IsName("Flying"));
    EXPECT_TRUE(Vector3::Approximately(b.Local(b.tipL), gliding, 1e-3f));
}

TEST(BirdPoser, WithoutAnAnimatorTheBirdGlides) {
    testkit::TestWorld t;
    BirdData kind;
    kind.model = "owl";
    engine::GameObject* model = birds::BuildBirdModel(nullptr, kind);
    // Gives the poser time to look for an animator and find none.
    t.Frames(2);
    auto* poser = model->GetComponent<birds::BirdPoser>();
    EXPECT_EQ(poser->animator.get(), nullptr);
    // A raised shoulder with no fold at all is the glide pose, so the poser falls back to it
    // instead of leaving the wings unposed.
    EXPECT_GT(poser->pose().shoulder, 0);
    EXPECT_EQ(poser->pose().fold, 0);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

}  // namespace
