#pragma once
// A collider's shape placed in the world, and the exact tests on it (engine-internal). Colliders make
// one from their parameters and their transform's pose; queries and trigger detection use it.
#include <cstdint>
#include <memory>

#include "platform/math/geometry.h"
#include "platform/physics/pose.h"
#include "platform/physics/raycast_hit.h"

namespace engine {

class HeightField;
class CollisionMesh;

enum class ShapeKind : uint8_t { Sphere, Box, Capsule, Terrain, Mesh };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Bounds bounds{{0, 0, 0}, {0, 0, 0}};
    Vector3 center{0, 0, 0};                     // sphere, box
    float radius = 0;                            // sphere, capsule
    Vector3 a{0, 0, 0}, b{0, 0, 0};              // capsule segment
    Quaternion rotation = Quaternion::identity;  // box
    Vector3 extents{0, 0, 0};                    // box half sizes
    Pose pose;                                   // terrain, mesh: their local frame
    const HeightField* field = nullptr;
    const CollisionMesh* mesh = nullptr;
    std::shared_ptr<const void> owner;           // keeps the field or mesh alive while this copy lives

    bool convex() const { return kind == ShapeKind::Sphere || kind == ShapeKind::Box || kind == ShapeKind::Capsule; }

    static WorldShape Sphere(const Vector3& center, float radius);
    static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& extents);
    static WorldShape Capsule(const Vector3& a, const Vector3& b, float radius);
    static WorldShape Terrain(const Pose& pose, const HeightField* field);
    static WorldShape Mesh(const Pose& pose, const CollisionMesh* mesh);
};

// The ray's first hit on the shape within maxDistance (direction unit length). Fills point, normal,
// distance and triangleIndex.
bool RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance, bool hitBackfaces, RaycastHit& hit);
// The nearest point of the shape; a point inside a sphere, box or capsule, or under a terrain, is its
// own answer. An empty terrain or mesh answers the point itself.
Vector3 ClosestPointOnShape(const WorldShape& shape, const Vector3& point);
// Whether two shapes share a point. Solids count their inside; a terrain or mesh counts its surface,
// and two surfaces never overlap.
bool ShapesOverlap(const WorldShape& x, const WorldShape& y);

}  // namespace engine
