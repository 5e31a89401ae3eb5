#pragma once
// FlockFormation: the shape recruited birds fly in. Each FlockFormationPosition below it is one
// slot; the flock member with index i takes slot i, offset by the slot's position × scale.
#include <vector>

#include "flock/flock_formation_position.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
class Transform;
}

class FlockFormation : public engine::Behaviour {
public:
    std::vector<engine::Ref<FlockFormationPosition>> positions;  // active slots in hierarchy order, gathered when created
    float scale = 0.5f;

    // A live working copy of this formation's object tree (names, local poses, active flags and
    // slots) and its scale, below `parent`; it gathers its slots when it wakes. The template itself
    // may be inactive (then it never gathers its own).
    FlockFormation* MakeCopy(engine::Transform* parent) const;

    void Awake() override;
};
