#pragma once
// ChasedBird: a bird ahead of the player on the chase spline, which the player drafts behind,
// calls out to and recruits. Only the members the chase controller, the player and the spawn rule
// use so far; its wandering, tunnels, contrail markers and recruiting come with the chased birds.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/motion/spring.h"

class BirdContrail;
class BirdData;
class ChaserSplineRig;
class FlockedChaseBird;

class ChasedBird : public engine::Behaviour {
public:
    engine::Ref<ChaserSplineRig> splineRig;              // the first rig in the parents, found when waking
    engine::Ref<FlockedChaseBird> flockedBehaviour;      // on the same object, found when waking
    std::vector<engine::Ref<BirdContrail>> allContrails;  // body contrails
    float contrailSpeed = 0;       // factor on the player's draft speed behind this bird
    bool listeningForCallOut = false;
    bool listeningForReachMe = false;
    float playerBoostPower = 1;    // factor on the player's boost while this bird is its target
    BirdData* birdData = nullptr;  // the bird's catalogue entry
    engine::Vector3 targetLanePosition{0, 0, 0};
    engine::SpringVector3 laneDamper;

    // The flocked behaviour's isFlocked (false without one).
    bool isFlocked() const;
    void TurnOffContrails();
    // World position; the lane spring lands on the new local position at rest.
    void Teleport(const engine::Vector3& pos);

    void Awake() override;
};
