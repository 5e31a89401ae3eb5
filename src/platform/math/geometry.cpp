/*
 * Implements containment, overlap, growth and ray tests for boxes, rectangles and planes. Most box
 * methods turn the stored centre and extents into corners with min() and max() and work on those;
 * Encapsulate then writes back through SetMinMax. Ray hits are reported as a multiple of
 * ray.direction, so they are true distances only while that direction has unit length.
 */
#include "platform/math/geometry.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace engine {

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

// extents is a half-size, so an amount of 2 moves each face out by 1.
void Bounds::Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: intersect the ray's parameter range with each axis' slab.
    const Vector3 lo = min(), hi = max();
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // A ray parallel to this slab never crosses its faces: it misses if it starts outside
        // them, otherwise the axis sets no limit. This also avoids dividing by zero.
        if (d == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) {
            const float t = t0;
            t0 = t1;
            t1 = t;
        }
        // The hit range is where all slab ranges overlap. From (0, 0, -5) along +z, a box from -1
        // to 1 gives 4 to 6, so distance is 4.
        tNear = Mathf::Max(tNear, t0);
        tFar = Mathf::Min(tFar, t1);
        if (tNear > tFar) return false;
    }
    if (tFar < 0.0f) return false;
    distance = Mathf::Max(tNear, 0.0f);
    return true;
}

bool Rect::Contains(const Vector2& p) const {
    const float x0 = Mathf::Min(x, x + width), x1 = Mathf::Max(x, x + width);
    const float y0 = Mathf::Min(y, y + height), y1 = Mathf::Max(y, y + height);
    return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
}

bool Rect::Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

Plane Plane::FromNormalAndPoint(const Vector3& normal, const Vector3& point) {
    const Vector3 n = normal.normalized();
    return {n, -Vector3::Dot(n, point)};
}

Plane Plane::From3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
    return FromNormalAndPoint(Vector3::Cross(b - a, c - a), a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    // Solves Dot(normal, origin + direction * enter) + distance = 0. With normal (0, 1, 0),
    // distance -3 and a ray from (0, 5, 0) straight down, enter is -2 / -1 = 2.
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Abs(along) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
