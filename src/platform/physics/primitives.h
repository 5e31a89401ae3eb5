#pragma once
// Closest-point and ray tests on primitive shapes, shared by the colliders and the queries
// (engine-internal). Ray tests take the ray as origin + t * direction and report the first entry
// with 0 <= t <= tMax; a ray that starts inside a solid (sphere, box, capsule) reports nothing.
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine::phys {

Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);
// Squared distance between segments p1-q1 and p2-q2; c1 and c2 receive the closest points.
float ClosestPointsOnSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                              Vector3& c2);
Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);
// An oriented box given by its centre, rotation and half sizes; points inside map to themselves.
Vector3 ClosestPointOnBox(const Vector3& p, const Vector3& center, const Quaternion& rotation, const Vector3& extents);

// `direction` is unit length for these three; `normal` is the outward surface normal at the entry.
bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius, float tMax, float& t);
bool RayBox(const Vector3& origin, const Vector3& direction, const Vector3& center, const Quaternion& rotation,
            const Vector3& extents, float tMax, float& t, Vector3& normal);
bool RayCapsule(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b, float radius,
                float tMax, float& t, Vector3& normal);
// Any direction length (t is in its units). The front face is the side Cross(b - a, c - a) points to,
// wound clockwise seen from the front; back faces are hit only when twoSided.
bool RayTriangle(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b, const Vector3& c,
                 float tMax, bool twoSided, float& t);

}  // namespace engine::phys
