#pragma once
// FlockFormationPosition: marks one slot of a FlockFormation; the slot is where it sits in the
// formation (its local position).
#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

class FlockFormationPosition : public engine::Behaviour {
public:
    engine::Vector3 position() const { return transform().localPosition; }
};
