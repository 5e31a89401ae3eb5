// A whole flying bird: the driver, the bird controller, the poser and the wingtip contrails
// working together as the game drives them.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/birds/bird_rig.h"
#include "flight/flying_bird_animator.h"
#include "flight/wingtip_contrail.h"
#include "levels/bird_data.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/math/mathf.h"
#include "platform/render/trail_renderer.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;

struct Rig {
    engine::GameObject* bird;
    FlyingBirdAnimator* anim;
    engine::Transform* tipL;
    engine::Transform* body;
};

// Banking sits between the bird and its model. Leaning turns that node while tricks turn Body
// below it, so the two add up without overwriting each other.
Rig MakeRig(const char* model = "swift") {
    BirdData kind;
    kind.name = model;
    kind.model = model;
    engine::GameObject* bird = content::birds::BuildFlyingBird(nullptr, kind, "Player");
    engine::Transform& t = bird->transform();
    return {bird, bird->GetComponent<FlyingBirdAnimator>(), t.Find("Banking/BirdModel/Body/Wing_L/WingTip_L/Tip_L"),
            t.Find("Banking/BirdModel/Body")};
}

TEST(BirdRig, DriverIsWiredToItsAnimatorBankingAndContrails) {
    testkit::TestWorld t;
    Rig r = MakeRig();
    t.Frames(1);
    EXPECT_EQ(r.anim->animator(), r.bird->GetComponent<engine::Animator>());
    // Barrel rolls and flapping run on the same Animator, not on a second one.
    EXPECT_EQ(r.anim->barrelRollAnimator.get(), r.anim->animator());
    EXPECT_EQ(r.anim->bankingTransform.get(), r.bird->transform().Find("Banking"));
    ASSERT_TRUE(r.anim->contrailController);
    EXPECT_EQ(r.anim->contrailController->contrails.size(), 2u);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Warning) + t.log().CountLevel(engine::LogLevel::Error), 0);
}

TEST(BirdRig, FlappingAtFullBlendBeatsTheWingsAndDrawsContrailsThatFollowTheTips) {
    testkit::TestWorld t;
    Rig r = MakeRig();
    t.Frames(1);
    // The contrails leave the bird's hierarchy, so they are reached through the controller's list
    // and not by a path.
    auto& contrails = r.anim->contrailController->contrails;
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 120; ++i) {
        // The blend is sent again each frame, in the way a driver would feed it during flight.
        r.anim->SetFlapGlideBlend(1);
        r.bird->transform().localPosition += Vector3{0, 0, 0.2f};  // flying forward at 12 m/s
        t.Frames(1);
        // Measured in the bird's own frame, so the forward flight does not count as wing movement.
        const float y = r.bird->transform().InverseTransformPoint(r.tipL->position()).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_GT(high - low, 0.3f);
    for (auto& c : contrails) {
        EXPECT_TRUE(c->GetComponent<engine::TrailRenderer>()->emitting);
        EXPECT_EQ(c->transform().parent(), nullptr);
    }
    EXPECT_LT(Vector3::Distance(contrails[0]->transform().position(), r.tipL->position()), 0.6f) << "close behind its tip";

    // Two seconds of gliding, since a contrail keeps drawing until its width has shrunk away.
    for (int i = 0; i < 120; ++i) {
        r.anim->SetFlapGlideBlend(0);
        t.Frames(1);
    }
    for (auto& c : contrails) EXPECT_FALSE(c->GetComponent<engine::TrailRenderer>()->emitting) << "a glide draws none";
}

TEST(BirdRig, TricksAndBankingShowOnTheModel) {
    testkit::TestWorld t;
    Rig r = MakeRig();
    t.Frames(1);
    r.anim->SetBanking(40);  // accelerating right: banks right, right wing down
    t.Seconds(0.5);
    const engine::Transform& banking = *r.anim->bankingTransform;
    // An input of 40 settles at 44 degrees the other way, a factor of -1.1. The Euler angle reads
    // 316, which DeltaAngle turns into -44.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, banking.localEulerAngles().z), -44, 1);
    r.anim->SetBanking(0);

    r.anim->DoBarrelRoll(true, true);
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        t.Frames(1);
        // The angle is Body's own, so any lean still easing out on the Banking node above it does
        // not add to the peak.
        peak = std::max(peak, std::abs(engine::Mathf::DeltaAngle(0, r.body->localEulerAngles().z)));
    }
    EXPECT_GT(peak, 170);

    r.anim->SetPerched();
    // Leaves time for the fade into the perch; the second wait does the same for the way back to
    // flight, where the feet must be hidden again.
    t.Seconds(1);
    EXPECT_TRUE(r.bird->transform().Find("Banking/BirdModel/Body/Feet")->gameObject().activeSelf());
    r.anim->SetFly();
    t.Seconds(1);
    EXPECT_FALSE(r.bird->transform().Find("Banking/BirdModel/Body/Feet")->gameObject().activeSelf());
}

}  // namespace
