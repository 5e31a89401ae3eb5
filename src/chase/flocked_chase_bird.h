#pragma once
// FlockedChaseBird: a chased bird's behaviour once the player has recruited it. Only the flag the
// chase reads so far; the celebration and the formation flight come with the player's flock.
#include "platform/core/behaviour.h"

class FlockedChaseBird : public engine::Behaviour {
public:
    bool isFlocked = false;
};
