#pragma once
// Convex overlap by GJK for the shape pairs without a closed-form test (engine-internal).
// A Convex is a point, segment, triangle or box core grown by a radius, so spheres, capsules,
// boxes and single triangles all fit.
#include "platform/math/vector3.h"

namespace engine::phys {

struct Convex {
    enum class Kind { Point, Segment, Triangle, Box };
    Kind kind = Kind::Point;
    Vector3 p[3]{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};  // point: p[0]; segment: p[0..1]; triangle: p[0..2]; box: centre p[0]
    Vector3 axes[3]{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};  // box: its half-size axes in the world
    float radius = 0;

    static Convex Point(const Vector3& c, float radius);
    static Convex Segment(const Vector3& a, const Vector3& b, float radius);
    static Convex Triangle(const Vector3& a, const Vector3& b, const Vector3& c);
    static Convex Box(const Vector3& center, const Vector3 axes[3]);

    // The farthest point along d (d need not be unit; zero d gives some point of the shape).
    Vector3 Support(const Vector3& d) const;
    Vector3 Center() const;
};

// True when the two shapes share a point (touching within float noise may go either way).
bool ConvexOverlap(const Convex& a, const Convex& b);

}  // namespace engine::phys
