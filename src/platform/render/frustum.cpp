#include "platform/render/frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromViewProjection(const Matrix4x4& m) {
    // A clip-space point is inside when -w <= x, y, z <= w; each inequality is a plane in world
    // space made of the matrix rows.
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    const Vector4 rows[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        Vector3 n{rows[i].x, rows[i].y, rows[i].z};
        const float len = n.magnitude();
        const float inv = len > 0 ? 1.0f / len : 0.0f;
        f.planes[static_cast<size_t>(i)] = Plane{n * inv, rows[i].w * inv};
    }
    return f;
}

bool Frustum::IntersectsSphere(const Vector3& center, float radius) const {
    for (const Plane& p : planes)
        if (p.GetDistanceToPoint(center) < -radius) return false;
    return true;
}

bool Frustum::IntersectsBox(const Bounds& box) const {
    const Vector3& c = box.center;
    const Vector3& e = box.extents;
    for (const Plane& p : planes) {
        const float reach = std::abs(p.normal.x) * e.x + std::abs(p.normal.y) * e.y + std::abs(p.normal.z) * e.z;
        if (p.GetDistanceToPoint(c) < -reach) return false;
    }
    return true;
}

}  // namespace engine
