// The chase's finish line.
#include <gtest/gtest.h>

#include "chase/chase_fixture.h"
#include "chase/chase_sequence.h"
#include "levels/level_finish.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {

// The line stands 20 units ahead, so the player needs about two seconds to reach it.
TEST(LevelFinish, ThePlayerCrossingItWinsTheChaseAndTheLineGoes) {
    testkit::TestWorld world;
    chasetest::ChaseFixture chase;
    engine::GameObject* line;
    {
        engine::World::BuildScope scope;
        line = engine::GameObject::Create("Finish");
        line->transform().localPosition = {0, 20, 20};
        line->AddComponent<engine::BoxCollider>(engine::Vector3{20, 20, 1})->isTrigger = true;
        line->AddComponent<LevelFinish>();
    }
    // The Ref turns false once the object is destroyed, which the raw pointer could not show.
    engine::Ref<engine::GameObject> finish = line;
    world.Frames(1);

    // Another body passing through is ignored.
    auto* other = engine::GameObject::Create("Other");
    other->AddComponent<engine::Rigidbody>();
    auto* otherCollider = other->AddComponent<engine::SphereCollider>(0.5f);
    // Calling the handler directly needs no real overlap. The frame after it gives a destruction
    // the chance to show.
    line->GetComponent<LevelFinish>()->OnTriggerEnter(*otherCollider);
    world.Frames(1);
    EXPECT_TRUE(finish);
    EXPECT_FALSE(chase.chase().winned);

    // Three seconds leave about one to spare after the crossing.
    world.Seconds(3);
    EXPECT_TRUE(chase.chase().winned) << "20 units at 10 per second";
    EXPECT_FALSE(finish) << "the line destroys itself";
}

}  // namespace
