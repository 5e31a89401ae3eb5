#pragma once
// ChaseWildBird: an ordinary wild bird of a chase, on a ChasedBird's object. A second after it is
// enabled it listens for the player's call-out; once called out it lays speed tunnels at intervals
// until the player tricks in one; when reached it joins the player's flock and the chase counts its
// id. It also asks its bird for a new lane now and then (lane requests move nothing).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

class ChasedBird;
class ChaserPlayer;

class ChaseWildBird : public engine::Behaviour {
public:
    engine::Ref<ChasedBird> chaseBird;         // on the same object, found when enabled
    engine::Vector2 laneChangeRange{6, 10};    // seconds between lane requests
    int32_t birdIdNum = 0;                     // this bird's index among the level's birds
    bool showSwipeTutorial = true;             // not read
    bool _started = false;                     // the safety delay has passed
    float _startTime = 0;
    float _saftyDelay = 1;  // seconds after enabling before the bird listens for the call-out
    bool dontChangeLanes = false;  // no lane requests while a tunnel is prepared

    // The current level's id for birdIdNum; empty when no level is current.
    std::string GetBirdId() const;

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine CalledOut(engine::Ref<ChaserPlayer> player);
    engine::Routine LaneRequests();
    engine::Routine WaitUntilInView();
    void Reached(ChaserPlayer* player);
};
