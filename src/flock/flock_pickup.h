#pragma once
// FlockPickup: a wild bird of a free-flight scene that joins the hero's flock when the hero flies
// into it (a collider tagged "Player" entering its trigger). At that moment its wild behaviours stop,
// its bird levels out and flies, its AIBird takes over (following the hero), the pick-up sound
// plays, and the scene's LevelController counts it. A bird is picked up once.
//
// Content builds the bird with its AIBird disabled, a trigger collider, and a kinematic Rigidbody
// if the hero has none.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class AIBird;

class FlockPickup : public engine::Behaviour {
public:
    static constexpr const char* PlayerTag = "Player";

    // Set per scene.
    engine::Ref<AIBird> flockMember;  // enabled on pick-up
    std::vector<engine::Ref<engine::Behaviour>> wildBehaviours;  // disabled on pick-up

    bool pickedUp = false;

    void PickUp();

    void OnTriggerEnter(engine::Collider& other) override;
};
