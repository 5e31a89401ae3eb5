#pragma once
// ChaserPlayerFlock: the birds the player has recruited, in order, and their formation. Only what
// the chase reads so far (the count); recruiting into it comes with the player's flock.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class ChaserPlayer;
class FlockedChaseBird;
class FlockFormation;

class ChaserPlayerFlock : public engine::Behaviour {
public:
    engine::Ref<ChaserPlayer> player;
    std::vector<engine::Ref<FlockedChaseBird>> flock;  // in order of recruitment
    engine::Ref<FlockFormation> formation;

    int Count() const { return static_cast<int>(flock.size()); }
};
