#pragma once
// A box in the object's local space: it turns with the object and scales per axis.
#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    BoxCollider() = default;
    explicit BoxCollider(const Vector3& size_, const Vector3& center_ = {0, 0, 0}) : center(center_), size(size_) {}

    WorldShape ComputeShape(const Pose& pose) const override;
    ShapeParams Params() const override;
};

}  // namespace engine
