#pragma once
// A capsule in the object's local space: `height` end to end (caps included) along the local axis
// `direction` (0 = x, 1 = y, 2 = z). The radius scales with the larger of the two other axes of the
// world scale, the height with its own axis; a height below twice the radius makes a sphere.
#include "platform/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    CapsuleCollider() = default;
    CapsuleCollider(float radius_, float height_, int direction_ = 1, const Vector3& center_ = {0, 0, 0})
        : center(center_), radius(radius_), height(height_), direction(direction_) {}

    WorldShape ComputeShape(const Pose& pose) const override;
    ShapeParams Params() const override;
};

}  // namespace engine
