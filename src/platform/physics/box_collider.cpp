/*
 * Turns the local box into a world-space shape and lists the fields that define it.
 */
#include "platform/physics/box_collider.h"

#include <cmath>

namespace engine {

WorldShape BoxCollider::ComputeShape(const Pose& pose) const {
    // Mirrored scales must still give positive half extents: size 2 at scale -3 gives 3.
    const Vector3 half{std::fabs(size.x * pose.scale.x) * 0.5f, std::fabs(size.y * pose.scale.y) * 0.5f,
                       std::fabs(size.z * pose.scale.z) * 0.5f};
    return WorldShape::Box(pose.TransformPoint(center), pose.rotation, half);
}

ShapeParams BoxCollider::Params() const { return {{center.x, center.y, center.z, size.x, size.y, size.z}}; }

}  // namespace engine
