#include "platform/spline/cubic_segment.h"

#include <cmath>

namespace engine {

namespace {

// Knot spacings below this count as coincident points.
constexpr float kMinKnot = 1e-4f;

float Knot(const Vector3& from, const Vector3& to) { return std::sqrt(Vector3::Distance(from, to)); }

// Hermite form of the centripetal Catmull-Rom segment from p1 to p2 (Yuksel, Schaefer and Keyser):
// the tangents come from the non-uniform knot spacing, rescaled to the segment's own u in [0, 1].
CubicSegment MakeSegment(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    const float t12 = Knot(p1, p2);
    if (t12 < kMinKnot) return {Vector3::zero, Vector3::zero, Vector3::zero, p1};
    const float t01 = std::fmax(Knot(p0, p1), kMinKnot);
    const float t23 = std::fmax(Knot(p2, p3), kMinKnot);
    const Vector3 m1 = (p2 - p1) + ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12)) * t12;
    const Vector3 m2 = (p2 - p1) + ((p3 - p2) / t23 - (p3 - p1) / (t12 + t23)) * t12;
    const Vector3 d = p1 - p2;
    return {d * 2.0f + m1 + m2, d * -3.0f - m1 * 2.0f - m2, m1, p1};
}

bool Coincident(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < kMinKnot * kMinKnot; }

}  // namespace

double CubicSegment::ArcLength(float u0, float u1) const {
    static constexpr double kNodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                         0.9061798459386640};
    static constexpr double kWeights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                           0.4786286704993665, 0.2369268850561891};
    const double half = 0.5 * (double(u1) - double(u0));
    const double mid = 0.5 * (double(u1) + double(u0));
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        const Vector3 v = Derivative(static_cast<float>(mid + half * kNodes[i]));
        sum += kWeights[i] * std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
    }
    return sum * half;
}

std::vector<CubicSegment> BuildCentripetalCatmullRom(std::span<const Vector3> points, bool closed) {
    const int n = static_cast<int>(points.size());
    std::vector<CubicSegment> out;
    if (n < 2) return out;
    closed = closed && n >= 3;
    const int count = closed ? n : n - 1;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Vector3& p1 = points[i];
        const Vector3& p2 = points[(i + 1) % n];
        // A missing or coincident neighbour is replaced by the mirror image of the far point, so the
        // curve leaves an end (or a repeated point) heading straight for its next point.
        const bool hasBefore = closed || i > 0;
        const bool hasAfter = closed || i + 2 < n;
        Vector3 p0 = hasBefore ? points[(i - 1 + n) % n] : p1;
        Vector3 p3 = hasAfter ? points[(i + 2) % n] : p2;
        if (Coincident(p0, p1)) p0 = p1 * 2.0f - p2;
        if (Coincident(p3, p2)) p3 = p2 * 2.0f - p1;
        out.push_back(MakeSegment(p0, p1, p2, p3));
    }
    return out;
}

}  // namespace engine
