/*
 * Samples the course at even steps and joins neighbouring cross-sections into a ribbon, two
 * triangles to a strip, each with its own slightly varied colour.
 */
#include "content/world/river.h"

#include <algorithm>
#include <cmath>

namespace content::world {

using engine::Vector3;

LowPolyMesh RiverMesh(const CoursePath& path, const TerrainStyle& style, float halfWidth, float depth) {
    LowPolyMesh water;
    constexpr float kStep = 12;
    constexpr int kStrips = 4;
    // Rounding up keeps a step within 12 m: a 100 m course gets 9 steps of about 11.1 m, and a
    // very short one still gets one.
    const int n = std::max(1, static_cast<int>(std::ceil(path.length() / kStep)));
    auto at = [&](int i, int strip) {
        const CoursePoint p = path.At(path.length() * static_cast<float>(i) / static_cast<float>(n));
        const Vector3 across{p.tangent.z, 0, -p.tangent.x};
        Vector3 q = p.point + across * (halfWidth * (2.f * strip / kStrips - 1));
        q.y = p.height - style.clearanceHeight - depth;
        return q;
    };
    engine::RandomStream rng(7);
    for (int i = 0; i < n; ++i)
        for (int s = 0; s < kStrips; ++s) {
            const Vector3 a0 = at(i, s), b0 = at(i, s + 1), a1 = at(i + 1, s), b1 = at(i + 1, s + 1);
            // A point under the surface marks the inner side, so the triangles face up.
            const Vector3 below = a0 - Vector3{0, 1, 0};
            // The middle of the river a touch lighter than its edges.
            const float mid = 1.f - std::abs((s + 0.5f) / kStrips * 2 - 1);
            // The outer strips have mid 0.25 and shade 0.955, the inner ones 0.75 and 1.025.
            const engine::Color c = Shade(style.ground.water, 0.92f + 0.14f * mid);
            water.OutwardTriangle(a0, a1, b1, below, Jitter(c, rng, 0.03f));
            water.OutwardTriangle(a0, b1, b0, below, Jitter(c, rng, 0.03f));
        }
    return water;
}

}  // namespace content::world
