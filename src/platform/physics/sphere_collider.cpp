/*
 * Places the sphere with the pose; a radius of 0.5 under scale (1, 2, 3) becomes 1.5, and a
 * negative radius counts as positive.
 */
#include "platform/physics/sphere_collider.h"

#include <cmath>

namespace engine {

WorldShape SphereCollider::ComputeShape(const Pose& pose) const {
    return WorldShape::Sphere(pose.TransformPoint(center), std::fabs(radius) * pose.maxAbsScale());
}

ShapeParams SphereCollider::Params() const { return {{center.x, center.y, center.z, radius}}; }

}  // namespace engine
