#pragma once
// FlockFormation: the slots recruited birds fly in, one FlockFormationPosition child per slot.
// Only what the chase needs so far: the slots in hierarchy order and the scale.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class FlockFormationPosition : public engine::Behaviour {
public:
    engine::Vector3 position() const { return transform().localPosition; }
};

class FlockFormation : public engine::Behaviour {
public:
    std::vector<engine::Ref<FlockFormationPosition>> positions;  // gathered when created
    float scale = 0.5f;

    void Awake() override;
};
