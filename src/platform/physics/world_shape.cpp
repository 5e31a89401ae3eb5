/*
 * Builds world-space shapes with their bounding boxes and runs the ray, nearest-point and overlap
 * tests on them. Spheres, boxes and capsules are solved directly from their world parameters.
 * Terrains and meshes stay in local space: a query is carried into that frame to find candidate
 * triangles, and for nearest-point and overlap tests those are carried back so that distances are
 * measured in world units. The shape's kind selects which fields are meaningful, so shapes should
 * come from the factory functions, which fill the matching fields and the bounds together.
 */
#include "platform/physics/world_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/collision_mesh.h"
#include "platform/physics/convex.h"
#include "platform/physics/height_field.h"
#include "platform/physics/primitives.h"

namespace engine {

namespace {

// Each world half size is the sum of what the three rotated half axes contribute to that axis. A
// box with x and z half sizes of 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414 along
// x.
Bounds BoundsOfBox(const Vector3& center, const Quaternion& rotation, const Vector3& extents) {
    const Vector3 ax = rotation * Vector3{extents.x, 0, 0};
    const Vector3 ay = rotation * Vector3{0, extents.y, 0};
    const Vector3 az = rotation * Vector3{0, 0, extents.z};
    const Vector3 half{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                       std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return {center, half};
}

// A local box carried into the world (or back) through its eight corners.
template <class Map>
Bounds MapBox(const Bounds& box, Map&& map) {
    const Vector3 lo = box.min(), hi = box.max();
    // Starts from a real corner, because a default box at the origin would stretch the result to
    // include the origin. The loop adds the other seven, with bits 0, 1 and 2 of i choosing hi or
    // lo on x, y and z.
    Bounds out{map(lo), {0, 0, 0}};
    for (int i = 1; i < 8; ++i) out.Encapsulate(map(Vector3{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}

// Calls fn(a, b, c, index) with world-space triangles of a terrain or mesh near a world box.
template <class F>
void ForEachSurfaceTriangle(const WorldShape& s, const Bounds& worldBox, F&& fn) {
    // Under rotation the local box is larger than the world box, so fn can receive triangles
    // outside worldBox and has to do its own exact test.
    const Bounds local = MapBox(worldBox, [&](const Vector3& p) { return s.pose.InverseTransformPoint(p); });
    auto toWorld = [&](const Vector3& a, const Vector3& b, const Vector3& c, int index) {
        // The result of fn goes back to the enumeration: true asks for further triangles, false
        // ends the search.
        return fn(s.pose.TransformPoint(a), s.pose.TransformPoint(b), s.pose.TransformPoint(c), index);
    };
    if (s.kind == ShapeKind::Terrain) {
        s.field->ForEachTriangleIn(local, toWorld);
    } else {
        s.mesh->ForEachTriangleIn(local, toWorld);
    }
}

// Expects a convex shape: the default branch treats whatever is not a sphere or capsule as a box.
phys::Convex ToConvex(const WorldShape& s) {
    switch (s.kind) {
        case ShapeKind::Sphere: return phys::Convex::Point(s.center, s.radius);
        case ShapeKind::Capsule: return phys::Convex::Segment(s.a, s.b, s.radius);
        default: {
            const Vector3 axes[3] = {s.rotation * Vector3{s.extents.x, 0, 0}, s.rotation * Vector3{0, s.extents.y, 0},
                                     s.rotation * Vector3{0, 0, s.extents.z}};
            return phys::Convex::Box(s.center, axes);
        }
    }
}

bool ConvexPairOverlap(const WorldShape& x, const WorldShape& y) {
    // Ordering the pair by kind halves the mixed cases, so the code below relies on the order of
    // the ShapeKind values.
    const WorldShape& p = x.kind <= y.kind ? x : y;  // Sphere < Box < Capsule
    const WorldShape& q = x.kind <= y.kind ? y : x;
    if (p.kind == ShapeKind::Sphere) {
        // A box has no radius of its own, so the sphere's radius alone is compared with the
        // distance to it. For two spheres of radius 1 and 2 with centres 3 apart, 9 <= 9 holds:
        // touching counts as overlap.
        const float r = p.radius + (q.kind == ShapeKind::Box ? 0.0f : q.radius);
        Vector3 nearest;
        switch (q.kind) {
            case ShapeKind::Sphere: nearest = q.center; break;
            // A sphere centre inside the box is its own nearest point, giving distance 0 and
            // therefore an overlap.
            case ShapeKind::Box: nearest = phys::ClosestPointOnBox(p.center, q.center, q.rotation, q.extents); break;
            default: nearest = phys::ClosestPointOnSegment(p.center, q.a, q.b); break;
        }
        return (nearest - p.center).sqrMagnitude() <= r * r;
    }
    // p has the lower kind, so when p is a capsule q must be one too. What remains after this is
    // box with box and box with capsule.
    if (p.kind == ShapeKind::Capsule) {  // both capsules
        Vector3 c1, c2;
        const float r = p.radius + q.radius;
        return phys::ClosestPointsOnSegments(p.a, p.b, q.a, q.b, c1, c2) <= r * r;
    }
    return phys::ConvexOverlap(ToConvex(p), ToConvex(q));
}

bool ConvexTriangleOverlap(const WorldShape& s, const Vector3& a, const Vector3& b, const Vector3& c) {
    if (s.kind == ShapeKind::Sphere)
        return (phys::ClosestPointOnTriangle(s.center, a, b, c) - s.center).sqrMagnitude() <= s.radius * s.radius;
    return phys::ConvexOverlap(ToConvex(s), phys::Convex::Triangle(a, b, c));
}

Vector3 ClosestOnSurface(const WorldShape& s, const Vector3& p, float searchRadius) {
    // Stays the answer if no triangle is found within the search box.
    Vector3 best = p;
    float bestSq = std::numeric_limits<float>::infinity();
    // The second value is a half size, so this cube encloses the whole sphere of searchRadius
    // around p.
    const Bounds box{p, Vector3::one * searchRadius};
    ForEachSurfaceTriangle(s, box, [&](const Vector3& a, const Vector3& b, const Vector3& c, int) {
        const Vector3 q = phys::ClosestPointOnTriangle(p, a, b, c);
        if (const float d = (q - p).sqrMagnitude(); d < bestSq) {
            bestSq = d;
            best = q;
        }
        return true;
    });
    return best;
}

Vector3 ClosestOnMesh(const WorldShape& s, const Vector3& p) {
    // Branch and bound over the mesh's tree: a node whose local box is farther than the best world
    // distance (scaled down by the smallest scale) cannot hold a nearer triangle.
    const CollisionMesh& mesh = *s.mesh;
    const Vector3 local = s.pose.InverseTransformPoint(p);
    const float minScale = s.pose.minAbsScale();
    Vector3 best = p;
    // Infinity lets the first nodes through; each nearer triangle then lowers the limit and prunes
    // more of the tree.
    float bestSq = std::numeric_limits<float>::infinity();
    mesh.tree().Traverse(
        [&](int, const phys::Bvh::Node& n) {
            const Bounds box = Bounds::FromMinMax(n.lo, n.hi);
            // With scale (2, 3, 4), a node 5 away in local space is at least 10 away in the world,
            // so it is skipped once bestSq is below 100. Using a larger scale here could discard
            // the true nearest triangle.
            const float d = std::sqrt(box.SqrDistance(local)) * minScale;
            return d * d <= bestSq;
        },
        [&](int tri) {
            Vector3 a, b, c;
            mesh.Triangle(tri, a, b, c);
            // Measured in world space, since under non-uniform scale the nearest triangle in local
            // space need not be the nearest in the world.
            const Vector3 q = phys::ClosestPointOnTriangle(p, s.pose.TransformPoint(a), s.pose.TransformPoint(b),
                                                           s.pose.TransformPoint(c));
            if (const float d = (q - p).sqrMagnitude(); d < bestSq) {
                bestSq = d;
                best = q;
            }
            return true;
        });
    return best;
}

Vector3 ClosestOnTerrain(const WorldShape& s, const Vector3& p) {
    const HeightField& f = *s.field;
    const Vector3 local = s.pose.InverseTransformPoint(p);
    const Bounds lb = f.bounds();
    // A point beyond the terrain's footprint is moved to the nearest edge, so the height is
    // sampled within the field's bounds.
    const float x = std::clamp(local.x, lb.min().x, lb.max().x), z = std::clamp(local.z, lb.min().z, lb.max().z);
    const float ground = f.SampleHeight(x, z);
    // Exact comparison works because clamp returns an in-range value unchanged.
    const bool over = x == local.x && z == local.z;
    if (over && local.y <= ground) return p;  // under the surface counts as inside
    // The surface point straight below (or at the nearest edge) bounds the search.
    const Vector3 below = s.pose.TransformPoint({x, ground, z});
    const float reach = (below - p).magnitude();
    // The point below is on the surface, so the nearest one cannot be farther. The margin keeps
    // rounding from excluding it: a reach of 10 searches 10.0101.
    return ClosestOnSurface(s, p, reach * 1.001f + 1e-4f);
}

}  // namespace

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.radius = radius;
    s.bounds = {center, Vector3::one * radius};
    return s;
}

WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& extents) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.rotation = rotation;
    s.extents = extents;
    s.bounds = BoundsOfBox(center, rotation, extents);
    return s;
}

WorldShape WorldShape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = radius;
    s.center = (a + b) * 0.5f;
    s.bounds = Bounds::FromMinMax(Vector3::Min(a, b) - Vector3::one * radius, Vector3::Max(a, b) + Vector3::one * radius);
    return s;
}

// Keeps a raw pointer and leaves owner empty; whoever needs the field to outlive its source must
// set owner. A null field is accepted and leaves the bounds at zero size.
WorldShape WorldShape::Terrain(const Pose& pose, const HeightField* field) {
    WorldShape s;
    s.kind = ShapeKind::Terrain;
    s.pose = pose;
    s.field = field;
    s.center = pose.position;
    if (field) s.bounds = MapBox(field->bounds(), [&](const Vector3& p) { return pose.TransformPoint(p); });
    return s;
}

WorldShape WorldShape::Mesh(const Pose& pose, const CollisionMesh* mesh) {
    WorldShape s;
    s.kind = ShapeKind::Mesh;
    s.pose = pose;
    s.mesh = mesh;
    s.center = pose.position;
    // An empty mesh has no extent to map, so its bounds stay a point at the origin and the queries
    // check for emptiness themselves.
    if (mesh && mesh->triangleCount() > 0)
        s.bounds = MapBox(mesh->bounds(), [&](const Vector3& p) { return pose.TransformPoint(p); });
    return s;
}

bool RaycastShape(const WorldShape& s, const Ray& ray, float maxDistance, bool hitBackfaces, RaycastHit& hit) {
    float t = 0;
    Vector3 normal{0, 0, 0};
    int triangle = -1;
    switch (s.kind) {
        case ShapeKind::Sphere:
            if (!phys::RaySphere(ray.origin, ray.direction, s.center, s.radius, maxDistance, t)) return false;
            // Rays starting inside report nothing, so this outward direction faces the ray.
            normal = (ray.GetPoint(t) - s.center).normalized();
            break;
        case ShapeKind::Box:
            if (!phys::RayBox(ray.origin, ray.direction, s.center, s.rotation, s.extents, maxDistance, t, normal)) return false;
            break;
        case ShapeKind::Capsule:
            if (!phys::RayCapsule(ray.origin, ray.direction, s.a, s.b, s.radius, maxDistance, t, normal)) return false;
            break;
        case ShapeKind::Terrain:
        case ShapeKind::Mesh: {
            if (s.kind == ShapeKind::Terrain ? !s.field : (!s.mesh || s.mesh->triangleCount() == 0)) return false;
            // In local space with the direction unnormalised, t stays the world distance.
            const Vector3 o = s.pose.InverseTransformPoint(ray.origin);
            // The direction must not be normalised: at scale 2 a unit direction becomes 0.5 long
            // and a surface 10 away becomes 5 away, so t = 5 / 0.5 = 10.
            const Vector3 d = s.pose.InverseTransformVector(ray.direction);
            Vector3 localNormal;
            const bool found = s.kind == ShapeKind::Terrain
                                   ? s.field->Raycast(o, d, maxDistance, hitBackfaces, t, localNormal, triangle)
                                   : s.mesh->Raycast(o, d, maxDistance, hitBackfaces, t, localNormal, triangle);
            if (!found) return false;
            // Normals need their own transform, as non-uniform scale would tilt one carried like
            // an ordinary vector off the perpendicular.
            normal = s.pose.TransformNormal(localNormal);
            break;
        }
    }
    // Written after every failure exit, so a miss leaves the caller's hit untouched. The collider
    // field is left for the caller to fill.
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = normal;
    hit.triangleIndex = triangle;
    return true;
}

Vector3 ClosestPointOnShape(const WorldShape& s, const Vector3& p) {
    switch (s.kind) {
        case ShapeKind::Sphere: {
            const Vector3 v = p - s.center;
            const float len = v.magnitude();
            // With radius 2 and p 5 away, v is scaled by 0.4 to end on the surface. A point at the
            // centre returns first, which avoids dividing by zero.
            return len <= s.radius ? p : s.center + v * (s.radius / len);
        }
        case ShapeKind::Box: return phys::ClosestPointOnBox(p, s.center, s.rotation, s.extents);
        case ShapeKind::Capsule: {
            const Vector3 q = phys::ClosestPointOnSegment(p, s.a, s.b);
            const Vector3 v = p - q;
            const float len = v.magnitude();
            return len <= s.radius ? p : q + v * (s.radius / len);
        }
        case ShapeKind::Terrain: return s.field ? ClosestOnTerrain(s, p) : p;
        case ShapeKind::Mesh: return s.mesh && s.mesh->triangleCount() > 0 ? ClosestOnMesh(s, p) : p;
    }
    return p;
}

bool ShapesOverlap(const WorldShape& x, const WorldShape& y) {
    // Cheap rejection before the exact tests; the triangle walk below also depends on these bounds
    // to choose its candidates.
    if (!x.bounds.Intersects(y.bounds)) return false;
    if (x.convex() && y.convex()) return ConvexPairOverlap(x, y);
    if (!x.convex() && !y.convex()) return false;
    const WorldShape& solid = x.convex() ? x : y;
    const WorldShape& surface = x.convex() ? y : x;
    // Missing data still has point-sized bounds that can pass the check above, so it has to be
    // caught before the pointer is followed.
    if (surface.kind == ShapeKind::Terrain ? !surface.field : !surface.mesh) return false;
    bool touching = false;
    ForEachSurfaceTriangle(surface, solid.bounds, [&](const Vector3& a, const Vector3& b, const Vector3& c, int) {
        touching = ConvexTriangleOverlap(solid, a, b, c);
        // One touching triangle settles the answer, so the walk ends there.
        return !touching;
    });
    return touching;
}

}  // namespace engine
