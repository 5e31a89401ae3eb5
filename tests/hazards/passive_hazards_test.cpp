// The bush that stuns briefly and the hit overlay.
#include <gtest/gtest.h>

#include "chase/chase_fixture.h"
#include "chase/chaser_player.h"
#include "content/world/props.h"
#include "framework/so_values.h"
#include "hazards/obstacle_hit.h"
#include "hazards/simple_passive_hazard.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/physics/sphere_collider.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// These tests cover two trigger components: a bush that stuns the player once and wobbles, and an
// obstacle that shows an overlay for a while. Contacts come either from the player flying into a
// collider or from calling OnTriggerEnter by hand, which leaves physics and timing out of the
// case. The bush tests need the chase fixture, because its player holds the stun and immunity
// values the bush acts on. The order of the members matters: the world comes first, then the
// objects made in it, then the references into them.
struct BushTest : ::testing::Test {
    testkit::TestWorld world;
    chasetest::ChaseFixture chase;
    ChaserPlayer& player = chase.player();
    SOFloat& stun = *player._stunDurration;

    // A bush whose trigger the player is about to fly into.
    SimplePassiveHazard* BushAhead(float ahead) {
        // The bush is moved into place and given its hazard inside the scope, so it wakes
        // complete.
        engine::World::BuildScope scope;
        GameObject* bush = content::world::BuildBush(nullptr, 2.5f, 3);
        bush->transform().SetPosition(player.transform().position() + Vector3{0, -0.9f, ahead});
        return bush->AddComponent<SimplePassiveHazard>();
    }
};

TEST_F(BushTest, FlyingIntoABushStunsHalfASecondOnceAndWobblesItBackToRest) {
    SimplePassiveHazard* bush = BushAhead(0);
    const Quaternion rest = bush->transform().rotation();
    world.Frames(2);
    ASSERT_TRUE(bush->triggered);
    // A range is used instead of 0.5 exactly, because part of the stun may already have run off in
    // these two frames.
    EXPECT_GT(stun._float, 0.4f);
    EXPECT_LE(stun._float, 0.5f);
    world.Seconds(0.12);
    EXPECT_GT(Quaternion::Angle(bush->transform().rotation(), rest), 1.f) << "the bush swings";
    world.Seconds(0.5);
    EXPECT_LT(Quaternion::Angle(bush->transform().rotation(), rest), 0.01f) << "and comes back to rest";

    // Only once per scene: a second contact does nothing.
    stun._float = 0;
    // The call is made by hand because the player may have left the bush by now; the triggered
    // flag is what turns it away.
    bush->OnTriggerEnter(*player.GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(stun._float, 0);
}

TEST_F(BushTest, OnlyThePlayerSetsItOffAndAnImmunePlayerIsNotStunned) {
    // At 400 ahead the player does not reach the bush, so the direct calls below are its sole
    // contacts.
    SimplePassiveHazard* bush = BushAhead(400);
    world.Frames(1);
    GameObject* other = GameObject::Create("Stone");
    auto* stone = other->AddComponent<engine::SphereCollider>(0.5f);
    bush->OnTriggerEnter(*stone);
    EXPECT_FALSE(bush->triggered);

    player._stunImmunity->_bool = true;
    bush->OnTriggerEnter(*player.GetComponent<engine::Collider>());
    EXPECT_TRUE(bush->triggered) << "the bush is used up all the same";
    EXPECT_FLOAT_EQ(stun._float, 0);
}

struct ObstacleHitTest : ::testing::Test {
    testkit::TestWorld world;
    GameObject* overlay = GameObject::Create("Hit Overlay");
    ObstacleHit* hit = MakeHit();
    engine::SphereCollider* something = GameObject::Create("Rock")->AddComponent<engine::SphereCollider>(1.f);

    // The overlay is switched off before the component exists, so a visible overlay later can only
    // come from a hit.
    ObstacleHit* MakeHit() {
        overlay->SetActive(false);
        auto* h = GameObject::Create("Obstacle")->AddComponent<ObstacleHit>();
        h->hitCanvas = overlay;
        return h;
    }
};

TEST_F(ObstacleHitTest, AnythingEnteringShowsTheOverlayForOneSecondOfGameTime) {
    hit->OnTriggerEnter(*something);
    world.Frames(1);
    EXPECT_TRUE(overlay->activeSelf());
    world.Seconds(0.9);
    EXPECT_TRUE(overlay->activeSelf());
    // About 0.92 s of the second is used up here. The pause adds nothing, and the 0.15 s after it
    // carries the time past 1 s.
    engine::Time::timeScale = 0;
    world.Seconds(2);
    EXPECT_TRUE(overlay->activeSelf()) << "paused game time holds it";
    engine::Time::timeScale = 1;
    world.Seconds(0.15);
    EXPECT_FALSE(overlay->activeSelf());

    // No frame runs before the check: the overlay is shown inside the call itself.
    hit->OnTriggerEnter(*something);
    EXPECT_TRUE(overlay->activeSelf()) << "each hit shows it again";
}

}  // namespace
