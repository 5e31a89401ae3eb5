#pragma once
// What a raycast reports about the surface it hit. Safe to keep across frames: the collider is a Ref.
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // unit, facing the ray
    float distance = 0;       // from the ray's origin, in world units
    int triangleIndex = -1;   // the triangle of a mesh or terrain; -1 for other shapes
    Ref<Collider> collider;

    // The hit collider's transform and rigidbody; nullptr when there are none (or it is gone).
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// Which queries see trigger colliders: UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
