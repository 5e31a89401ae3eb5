#pragma once
// A sphere in the object's local space. Its radius grows with the largest axis of the world scale.
#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    SphereCollider() = default;
    explicit SphereCollider(float radius_, const Vector3& center_ = {0, 0, 0}) : center(center_), radius(radius_) {}

    WorldShape ComputeShape(const Pose& pose) const override;
    ShapeParams Params() const override;
};

}  // namespace engine
