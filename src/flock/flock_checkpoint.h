#pragma once
// FlockCheckpoint: a trigger volume across a chase course that demands a flock size. The player
// flying through it with fewer than requiredBirds birds fails the chase; either way the checkpoint
// goes away. Other colliders pass through unnoticed.
#include <cstdint>

#include "platform/core/behaviour.h"

class FlockCheckpoint : public engine::Behaviour {
public:
    int32_t requiredBirds = 0;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _passed = false;  // a player with several colliders is judged once
};
