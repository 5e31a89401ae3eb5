#pragma once
// Small geometric value types: rays, axis-aligned boxes, 2-D rectangles, planes.

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f, 0.0f, 0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length

    constexpr Ray() = default;
    // The direction is normalised so distances along the ray are true distances.
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Axis-aligned box stored as centre and half-size (extents). Build one from a
// full size with FromCenterSize, or from corners with FromMinMax.
struct Bounds {
    Vector3 center, extents;

    static constexpr Bounds FromCenterSize(const Vector3& center, const Vector3& size) {
        return {center, size * 0.5f};
    }
    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) { *this = FromMinMax(min, max); }

    // Faces count as inside.
    bool Contains(const Vector3& point) const;
    // Touching boxes intersect.
    bool Intersects(const Bounds& other) const;
    // Grows to include the point / the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the full size by amount on every axis.
    void Expand(float amount);
    // Squared distance from point to the box; 0 inside.
    float SqrDistance(const Vector3& point) const;
    // Nearest point of the box (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    // Distance along the ray to where it enters the box; 0 if it starts inside.
    // False if the ray misses or the box lies behind it.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float d;
        return IntersectRay(ray, d);
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

// 2-D rectangle from its minimum corner (x, y) and its size.
struct Rect {
    float x, y, width, height;

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }

    // Half-open: the min edges are inside, the max edges are not. Works for
    // negative width or height too.
    bool Contains(const Vector2& point) const;
    // True when the rectangles share some area.
    bool Overlaps(const Rect& other) const;
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Plane of points p with Dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
    Vector3 normal;
    float distance;

    // Plane through point with the given normal (normalised here).
    static Plane FromNormalAndPoint(const Vector3& normal, const Vector3& point);
    // Plane through three points; normal follows Cross(b - a, c - a).
    static Plane From3Points(const Vector3& a, const Vector3& b, const Vector3& c);

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    // Distance along the ray to the plane. False when the ray is parallel (enter = 0)
    // or the plane is behind it (enter is then negative).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
