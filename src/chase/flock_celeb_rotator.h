#pragma once
// FlockCelebRotator: the ring that recruited birds join while they celebrate. It sits below the
// player and turns about the player's position around the player's forward axis.
#include "platform/core/behaviour.h"

class FlockCelebRotator : public engine::Behaviour {
public:
    float _speed = 180;  // degrees per second

    void Update() override;
};
