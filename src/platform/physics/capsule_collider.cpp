/*
 * Turns the local capsule into a world-space segment with a radius, and lists the fields that
 * define it.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape CapsuleCollider::ComputeShape(const Pose& pose) const {
    const int axis = std::clamp(direction, 0, 2);
    const float along = std::fabs(pose.scale[axis]);
    const float across = std::max(std::fabs(pose.scale[(axis + 1) % 3]), std::fabs(pose.scale[(axis + 2) % 3]));
    const float r = std::fabs(radius) * across;
    // Radius 0.5 and height 2 at unit scale give 0.5. Height 0.8 would give -0.1, so it is held at
    // 0 and both ends meet at the center.
    const float halfSegment = std::max(std::fabs(height) * along * 0.5f - r, 0.0f);
    Vector3 localAxis{0, 0, 0};
    localAxis[axis] = 1;
    const Vector3 c = pose.TransformPoint(center);
    const Vector3 offset = (pose.rotation * localAxis) * halfSegment;
    return WorldShape::Capsule(c - offset, c + offset, r);
}

ShapeParams CapsuleCollider::Params() const {
    return {{center.x, center.y, center.z, radius, height, static_cast<float>(direction)}};
}

}  // namespace engine
