#pragma once
// RoamingBird: keeps its BirdBehaviour wandering around home. Each time the bird reaches its target
// it gets a new random one within RoamRange (horizontally) of homePosition.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class BirdBehaviour;

class RoamingBird : public engine::Behaviour {
public:
    static constexpr float RoamRange = 30;

    engine::Ref<BirdBehaviour> birdBehaviour;  // the one on this object, found when created
    engine::Vector3 homePosition{0, 0, 0};     // where the bird was when created

    void Awake() override;
    void Update() override;
};
