#pragma once
// The six planes of a view frustum, taken from a view-projection matrix that maps into GL clip
// space (as Matrix4x4::Perspective does). Plane normals point inwards.
#include <array>

#include "platform/math/geometry.h"
#include "platform/math/matrix4x4.h"

namespace engine {

struct Frustum {
    std::array<Plane, 6> planes;  // left, right, bottom, top, near, far

    static Frustum FromViewProjection(const Matrix4x4& viewProjection);
    // True when any part of the sphere lies inside (conservative near the frustum's corners).
    bool IntersectsSphere(const Vector3& center, float radius) const;
    bool Contains(const Vector3& point) const { return IntersectsSphere(point, 0); }
    // True unless the box lies wholly outside one plane (conservative near the frustum's edges,
    // but tighter than the sphere around the box: a long terrain strip beside the view is out).
    bool IntersectsBox(const Bounds& box) const;
};

}  // namespace engine
