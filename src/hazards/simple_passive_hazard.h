#pragma once
// SimplePassiveHazard: a bush on the course. The player flying into its trigger volume makes it
// rustle and wobble and stuns the player for half a second; each bush works once per scene.
#include "platform/core/behaviour.h"

class SimplePassiveHazard : public engine::Behaviour {
public:
    bool triggered = false;  // never cleared

    // How far the bush swings about its own x axis while it wobbles back to rest.
    static constexpr float kWobbleAngle = 12;
    static constexpr float kWobbleTime = 0.5f;
    static constexpr float kStunTime = 0.5f;

    void OnTriggerEnter(engine::Collider& other) override;
};
