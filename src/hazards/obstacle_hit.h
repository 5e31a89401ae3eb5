#pragma once
// ObstacleHit: flashes a hit overlay for a second whenever anything enters its trigger volume.
// Each entry runs its own show-and-hide: a second hit within the second is hidden with the first.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class ObstacleHit : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hitCanvas;  // the overlay; kept hidden between hits

    static constexpr float kShowTime = 1;  // seconds of scaled game time

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine ShowHit();
};
