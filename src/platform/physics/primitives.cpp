/*
 * Computes closest points and ray entries for segments, triangles, boxes, spheres and capsules,
 * without keeping any state. The ray tests return false on a miss and leave t unwritten, and count
 * a hit at exactly tMax. The solid shapes also report a miss when the ray starts inside them.
 * RayCapsule builds on RaySphere, so both need a unit direction.
 */
#include "platform/physics/primitives.h"

#include <algorithm>
#include <cmath>

namespace engine::phys {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Mostly compared with squared lengths, where it stands for a length of about 0.00003.
constexpr float kEpsilon = 1e-9f;
}  // namespace

Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // Too short to divide by its squared length, so the segment counts as the point a.
    if (len2 <= kEpsilon) return a;
    // The projection is a fraction of the segment, clamped to its ends. For a = (0,0,0), b =
    // (10,0,0) and p = (13,4,0) it is 130 / 100 = 1.3, clamped to 1, which gives b.
    return a + ab * Clamp01(Vector3::Dot(p - a, ab) / len2);
}

// Returns the squared distance and writes the closest points to c1 and c2. It solves for s along
// the first segment, derives t on the second, and solves s again if t had to be clamped. From
// (0,0,0)-(4,0,0) to (6,1,0)-(6,5,0), s is 1.5 clamped to 1 and t is -0.25 clamped to 0, giving
// (4,0,0), (6,1,0) and 5.
float ClosestPointsOnSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                              Vector3& c2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kEpsilon && e <= kEpsilon) {
        // Both are points.
    } else if (a <= kEpsilon) {
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kEpsilon) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // For parallel segments the denominator vanishes and many pairs are equally close, so
            // s starts at 0 and the steps below correct it if t leaves its range.
            s = denom > kEpsilon ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return (c1 - c2).sqrMagnitude();
}

Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Voronoi regions of the vertices, then the edges, then the face.
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    // Each pair of dot products places p along ab and ac as seen from one corner. The early
    // returns depend on this order, since later tests assume the earlier regions are ruled out.
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, vb and va are the unscaled weights of c, b and a. A weight that is not positive puts p
    // on the outer side of the opposite edge, and the dot products then confirm that it projects
    // between that edge's ends.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    if (std::fabs(sum) <= kEpsilon) return a;  // degenerate triangle
    // Scaled weights give the point on the face. For a = (0,0,0), b = (4,0,0), c = (0,4,0) and p =
    // (1,1,5), va, vb and vc are 128, 64 and 64, so v = w = 0.25 and the result is (1,1,0).
    const float v = vb / sum, w = vc / sum;
    return a + ab * v + ac * w;
}

Vector3 ClosestPointOnBox(const Vector3& p, const Vector3& center, const Quaternion& rotation, const Vector3& extents) {
    // In the box's own frame the closest point is a clamp per axis, so a point inside comes back
    // as itself, up to rounding. Extents must not be negative, or std::clamp gets a reversed
    // range.
    const Vector3 local = Quaternion::Inverse(rotation) * (p - center);
    const Vector3 clamped{std::clamp(local.x, -extents.x, extents.x), std::clamp(local.y, -extents.y, extents.y),
                          std::clamp(local.z, -extents.z, extents.z)};
    return center + rotation * clamped;
}

bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius, float tMax, float& t) {
    const Vector3 m = origin - center;
    // With a unit direction the quadratic's leading term is 1 and drops out. From (0,0,-5) along
    // +z at a unit sphere around zero, b = -5, c = 24 and disc = 1, so the hit is at 5 - 1 = 4.
    const float b = Vector3::Dot(m, direction);
    const float c = m.sqrMagnitude() - radius * radius;
    if (c < 0) return false;  // starts inside
    if (b > 0) return false;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0) return false;
    // Takes the nearer root. Rounding can push it just below zero when the ray starts on the
    // surface, hence the floor.
    const float hit = std::max(0.0f, -b - std::sqrt(disc));
    if (hit > tMax) return false;
    t = hit;
    return true;
}

bool RayBox(const Vector3& origin, const Vector3& direction, const Vector3& center, const Quaternion& rotation,
            const Vector3& extents, float tMax, float& t, Vector3& normal) {
    const Quaternion inv = Quaternion::Inverse(rotation);
    const Vector3 o = inv * (origin - center);
    const Vector3 d = inv * direction;
    // The comparisons are strict, so an origin on a face is not inside and can still hit at
    // distance 0.
    if (std::fabs(o.x) < extents.x && std::fabs(o.y) < extents.y && std::fabs(o.z) < extents.z) return false;
    float tNear = -1e30f, tFar = 1e30f;
    int axisNear = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float e = extents[axis];
        // A ray parallel to this pair of faces either misses outright or is not limited by them;
        // dividing by its direction would blow up.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < -e || o[axis] > e) return false;
            continue;
        }
        float t0 = (-e - o[axis]) / d[axis];
        float t1 = (e - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        // The box is entered when the last of the three slabs is entered, so the largest entry
        // sets both the distance and the face. On a tie the earlier axis keeps the normal.
        if (t0 > tNear) {
            tNear = t0;
            axisNear = axis;
        }
        tFar = std::min(tFar, t1);
    }
    if (tNear > tFar || tNear < 0 || tNear > tMax) return false;
    if (axisNear < 0) return false;  // touches no face in range (degenerate box)
    Vector3 n{0, 0, 0};
    // The face that was entered looks against the ray's travel on that axis.
    n[axisNear] = d[axisNear] > 0 ? -1.0f : 1.0f;
    t = tNear;
    normal = rotation * n;
    return true;
}

bool RayCapsule(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b, float radius,
                float tMax, float& t, Vector3& normal) {
    if ((ClosestPointOnSegment(origin, a, b) - origin).sqrMagnitude() < radius * radius) return false;
    // The capsule is the union of two end spheres and the side of the cylinder between them; from
    // outside, its first entry is the earliest entry into any of the three.
    bool found = false;
    // Shrinks with each hit, so the parts tested later win only if they are no farther.
    float best = tMax;
    float ts;
    if (RaySphere(origin, direction, a, radius, best, ts)) {
        best = ts;
        normal = (origin + direction * ts - a).normalized();
        found = true;
    }
    if (RaySphere(origin, direction, b, radius, best, ts)) {
        best = ts;
        normal = (origin + direction * ts - b).normalized();
        found = true;
    }
    const Vector3 ab = b - a;
    const float len = ab.magnitude();
    if (len > 1e-6f) {
        const Vector3 axis = ab / len;
        const Vector3 m = origin - a;
        const float md = Vector3::Dot(m, axis), nd = Vector3::Dot(direction, axis);
        // Removing the part along the axis leaves a ray against a circle. For an axis from (0,0,0)
        // to (0,4,0), radius 1, and a ray from (-5,2,0) along +x, A = 1, B = -5 and C = 24, so tc
        // = 4 at height s = 2.
        const Vector3 mp = m - axis * md, dp = direction - axis * nd;
        const float A = dp.sqrMagnitude(), B = Vector3::Dot(mp, dp), C = mp.sqrMagnitude() - radius * radius;
        // A ray parallel to the axis, or one starting within the endless cylinder but outside the
        // capsule, can enter only through an end sphere.
        if (A > 1e-12f && C >= 0) {
            const float disc = B * B - A * C;
            if (disc >= 0) {
                const float tc = (-B - std::sqrt(disc)) / A;
                const float s = md + tc * nd;
                // A hit on the endless cylinder counts only between the two ends; beyond them the
                // spheres form the surface.
                if (tc >= 0 && tc <= best && s >= 0 && s <= len) {
                    best = tc;
                    normal = (mp + dp * tc).normalized();
                    found = true;
                }
            }
        }
    }
    if (found) t = best;
    return found;
}

bool RayTriangle(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b, const Vector3& c,
                 float tMax, bool twoSided, float& t) {
    // Moller-Trumbore; det > 0 exactly when the ray meets the front face.
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 p = Vector3::Cross(direction, e2);
    const float det = Vector3::Dot(e1, p);
    // det is the negated dot product of the direction with Cross(e1, e2), so it is positive when
    // the ray runs against that normal. Values near zero mean a grazing ray or a triangle without
    // area, and are refused in both modes before the division.
    if (twoSided ? std::fabs(det) < 1e-12f : det < 1e-12f) return false;
    const float inv = 1.0f / det;
    const Vector3 s = origin - a;
    // u and v are the weights of b and c at the crossing. Both must be at least 0 and sum to at
    // most 1, so points on the edges count as hits.
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(direction, q) * inv;
    if (v < 0 || u + v > 1) return false;
    const float hit = Vector3::Dot(e2, q) * inv;
    if (hit < 0 || hit > tMax) return false;
    t = hit;
    return true;
}

}  // namespace engine::phys
