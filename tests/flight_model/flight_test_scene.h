#pragma once
// Small scene pieces for the free-flight tests: flat ground and a tuned bird.
#include <gtest/gtest.h>

#include "flight/bird_flight_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"

namespace flighttest {

// A flat slab whose top is at `topY`, wide enough for any flight in these tests.
inline engine::GameObject* MakeGround(float topY, float size = 4000.0f) {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, topY - 0.5f, 0});
    ground->AddComponent<engine::BoxCollider>(engine::Vector3{size, 1, size});
    return ground;
}

// Tuning with distinct numbers, so that a rule picking the wrong one shows.
inline void Tune(BirdFlightBehaviour& b) {
    b._rayCastMask = engine::Physics::AllLayers;
    b._baseFlightSpeed = 10;
    b._momentumMax = 6;
    b._momentumAmpSpeed = 3;
    b._momentumDampSpeed = 2;
    b._boostReservesMax = 10;
    b._boostReservesRegenSpeed = 2;
    b._boostFuelBurnRate = 5;
    b._boostRegenCooldown = 1;
    b._boostPower = 8;
    b._boostSmoothingAmp = 4;
    b._turnAmount = 90;
    b._turnAmp = 1000;  // the smoothed driver takes the driver at once
    b._skimmingHeight = 10;
    b._skimTolorance = 2;
    b._riseSpeed = 4;
    b._dropSpeed = 3;
    b._diveHight = 30;
    b._diveSpeed = 9;
    b._elevationAmp = 5;
    b._dangerCloseDistance = 3;
    b._dangerCloseSpeed = 12;
    b._bankingMax = 40;
    b._pitchAmp = 5;
}

// A tuned bird at `position`, flying along +z, with pitch and bank children.
inline BirdFlightBehaviour* MakeBird(const engine::Vector3& position, const char* name = "Bird") {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition(position);
    auto* pitch = engine::GameObject::Create("Pitch", &go->transform());
    auto* bank = engine::GameObject::Create("Bank", &pitch->transform());
    auto* bird = go->AddComponent<BirdFlightBehaviour>();
    Tune(*bird);
    bird->_pitchTransformRef = &pitch->transform();
    bird->_bankTransformRef = &bank->transform();
    return bird;
}

}  // namespace flighttest
