#pragma once
// ChasePerchedBird: a trigger volume on the course holding a hidden bird on a perch. When the
// player's bird (the object carrying its flock) flies through it, the bird appears at the perch,
// joins the flock on the spot, and the perch goes.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class ChasedBird;

class ChasePerchedBird : public engine::Behaviour {
public:
    engine::Ref<ChasedBird> bird;  // the perched bird, hidden when the perch is created

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
