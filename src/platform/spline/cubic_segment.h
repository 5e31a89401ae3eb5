#pragma once
// One polynomial piece of a spline and the centripetal Catmull-Rom construction that makes them.
#include <span>
#include <vector>

#include "platform/math/vector3.h"

namespace engine {

// p(u) = ((a u + b) u + c) u + d for u in [0, 1]; p(0) and p(1) are the segment's two control points.
struct CubicSegment {
    Vector3 a, b, c, d;

    constexpr Vector3 Position(float u) const { return ((a * u + b) * u + c) * u + d; }
    // dp/du.
    constexpr Vector3 Derivative(float u) const { return (a * (3.0f * u) + b * 2.0f) * u + c; }
    constexpr Vector3 SecondDerivative(float u) const { return a * (6.0f * u) + b * 2.0f; }
    // Speed |dp/du| integrated over [u0, u1] (5-point Gauss-Legendre).
    double ArcLength(float u0, float u1) const;
};

// Centripetal Catmull-Rom (alpha 0.5) through `points`: it passes through every point and, unlike the
// uniform kind, never forms cusps or loops between unevenly spaced points. An open curve has one
// segment per neighbouring pair, its ends extended by mirrored phantom points; a closed curve (three
// points or more) adds the segment from the last point back to the first. A point that repeats its
// neighbour gives a segment of zero length.
std::vector<CubicSegment> BuildCentripetalCatmullRom(std::span<const Vector3> points, bool closed);

}  // namespace engine
