/*
 * Tells whether two convex shapes overlap by searching for the origin in their Minkowski
 * difference. ConvexOverlap asks both shapes for support points along a direction d and collects
 * them in a simplex of up to four points. After each new point, Advance picks the case for the
 * simplex size, which either reports the origin enclosed, or trims the simplex to the part facing
 * the origin and sets the next d. The cases rely on pts[0] being the newest point.
 */
#include "platform/physics/convex.h"

#include <cmath>

namespace engine::phys {

using V = Vector3;

Convex Convex::Point(const Vector3& c, float r) {
    Convex s;
    s.kind = Kind::Point;
    s.p[0] = c;
    s.radius = r;
    return s;
}

Convex Convex::Segment(const Vector3& a, const Vector3& b, float r) {
    Convex s;
    s.kind = Kind::Segment;
    s.p[0] = a;
    s.p[1] = b;
    s.radius = r;
    return s;
}

Convex Convex::Triangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    Convex s;
    s.kind = Kind::Triangle;
    s.p[0] = a;
    s.p[1] = b;
    s.p[2] = c;
    return s;
}

Convex Convex::Box(const Vector3& center, const Vector3 axes[3]) {
    Convex s;
    s.kind = Kind::Box;
    s.p[0] = center;
    for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
    return s;
}

Vector3 Convex::Center() const {
    switch (kind) {
        case Kind::Segment: return (p[0] + p[1]) * 0.5f;
        case Kind::Triangle: return (p[0] + p[1] + p[2]) / 3.0f;
        default: return p[0];
    }
}

// Finds the farthest core point first, then pushes it out by the radius along the normalised d. On
// a tie a segment or triangle keeps its earlier corner, and a near-zero d skips the radius step,
// which would divide by zero.
Vector3 Convex::Support(const Vector3& d) const {
    Vector3 core = p[0];
    switch (kind) {
        case Kind::Point: break;
        case Kind::Segment:
            if (V::Dot(p[1], d) > V::Dot(p[0], d)) core = p[1];
            break;
        case Kind::Triangle: {
            float best = V::Dot(p[0], d);
            for (int i = 1; i < 3; ++i)
                if (const float v = V::Dot(p[i], d); v > best) {
                    best = v;
                    core = p[i];
                }
            break;
        }
        case Kind::Box:
            // Each half axis is added with the sign that points along d, which reaches the
            // farthest corner without trying all eight.
            for (int i = 0; i < 3; ++i) core += V::Dot(axes[i], d) >= 0 ? axes[i] : -axes[i];
            break;
    }
    if (radius > 0) {
        const float len = d.magnitude();
        if (len > 1e-12f) core += d * (radius / len);
    }
    return core;
}

namespace {

// The simplex of the Minkowski difference; pts[0] is the newest point.
struct Simplex {
    V pts[4];
    int n = 0;
};

bool SameDirection(const V& a, const V& b) { return V::Dot(a, b) > 0; }

bool Line(Simplex& s, V& d) {
    const V a = s.pts[0], b = s.pts[1];
    const V ab = b - a, ao = -a;
    if (SameDirection(ab, ao)) {
        // This double cross product is perpendicular to ab and points toward the origin. It
        // shrinks to nothing when the origin is in line with ab.
        d = V::Cross(V::Cross(ab, ao), ab);
        if (d.sqrMagnitude() < 1e-20f) return true;  // origin on the segment
    } else {
        s.n = 1;
        d = ao;
    }
    return false;
}

bool Triangle(Simplex& s, V& d) {
    const V a = s.pts[0], b = s.pts[1], c = s.pts[2];
    const V ab = b - a, ac = c - a, ao = -a;
    const V abc = V::Cross(ab, ac);
    // Cross(abc, ac) lies in the triangle's plane and points out across edge ac, away from b. The
    // test below does the same for edge ab, away from c.
    if (SameDirection(V::Cross(abc, ac), ao)) {
        if (SameDirection(ac, ao)) {
            s.pts[1] = c;
            s.n = 2;
            d = V::Cross(V::Cross(ac, ao), ac);
            if (d.sqrMagnitude() < 1e-20f) return true;
            return false;
        }
        s.n = 2;
        return Line(s, d);
    }
    if (SameDirection(V::Cross(ab, abc), ao)) {
        s.n = 2;
        return Line(s, d);
    }
    const float side = V::Dot(abc, ao);
    if (std::fabs(side) < 1e-20f) return true;  // origin inside the triangle
    if (side > 0) {
        d = abc;
    } else {
        // Swapping b and c keeps Cross(ab, ac) pointing along the new d.
        s.pts[1] = c;
        s.pts[2] = b;
        d = -abc;
    }
    return false;
}

bool Tetrahedron(Simplex& s, V& d) {
    const V a = s.pts[0], b = s.pts[1], c = s.pts[2], e = s.pts[3];
    const V ao = -a;
    // Each face through the newest point, with its normal turned away from the fourth point.
    struct Face {
        V p1, p2, opposite;
    } faces[3] = {{b, c, e}, {c, e, b}, {e, b, c}};
    for (const Face& f : faces) {
        V n = V::Cross(f.p1 - a, f.p2 - a);
        // The winding of the three points is not relied on, so the normal is turned by checking it
        // against the fourth point.
        if (SameDirection(n, f.opposite - a)) n = -n;
        if (SameDirection(n, ao)) {
            s.pts[1] = f.p1;
            s.pts[2] = f.p2;
            s.n = 3;
            return Triangle(s, d);
        }
    }
    return true;
}

bool Advance(Simplex& s, V& d) {
    switch (s.n) {
        case 2: return Line(s, d);
        case 3: return Triangle(s, d);
        default: return Tetrahedron(s, d);
    }
}

V MinkowskiSupport(const Convex& a, const Convex& b, const V& d) { return a.Support(d) - b.Support(-d); }

}  // namespace

bool ConvexOverlap(const Convex& a, const Convex& b) {
    V d = b.Center() - a.Center();
    if (d.sqrMagnitude() < 1e-20f) d = V{1, 0, 0};
    Simplex s;
    s.pts[0] = MinkowskiSupport(a, b, d);
    s.n = 1;
    d = -s.pts[0];
    for (int iteration = 0; iteration < 64; ++iteration) {
        if (d.sqrMagnitude() < 1e-20f) return true;  // the origin is on the simplex
        const V p = MinkowskiSupport(a, b, d);
        // Example: unit spheres with centres 3 apart on x give p = (-1, 0, 0) with d = (1, 0, 0).
        // The dot product is -1, so they are apart.
        if (V::Dot(p, d) < 0) return false;  // the origin lies beyond the farthest point along d
        // Older points move back one place to keep the newest first. The simplex holds at most
        // three points here, so the fourth slot is free.
        for (int i = s.n; i > 0; --i) s.pts[i] = s.pts[i - 1];
        s.pts[0] = p;
        ++s.n;
        if (Advance(s, d)) return true;
    }
    return false;  // no progress: a grazing contact, counted as apart
}

}  // namespace engine::phys
