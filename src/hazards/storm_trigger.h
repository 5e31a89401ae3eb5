#pragma once
// StormTrigger: a volume on the route that sets the storm's next target when the player flies
// into it. Only a collider whose object carries a ChaserPlayer counts; the trigger then raises
// onTriggered (a lightning flash, say), sends the storm toward stormTarget and deactivates its
// own object, so it fires once.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

class StormTrigger : public engine::Behaviour {
public:
    float stormTarget = 1;
    engine::Event<> onTriggered;

    void OnTriggerEnter(engine::Collider& other) override;
};
