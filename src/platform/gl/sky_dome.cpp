#include "platform/gl/sky_dome.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kWidestBand = 20 * kPi / 180;  // keeps the chords close to the sphere
constexpr int kChordSamples = 12;
constexpr float kCoveredFrom = 0.5f, kCoveredTo = 2.f;
// Beyond these the gradient is all but a step at the horizon (or at the zenith): the rings would
// crowd past counting, so such skies are drawn per pixel.
constexpr float kLowest = 0.25f, kHighest = 8.f;

// The worst difference along the chord from elevation a to b between |y|^e and its linear blend.
float BandError(float a, float b, const std::vector<float>& exponents) {
    const float ax = std::cos(a), ay = std::sin(a), bx = std::cos(b), by = std::sin(b);
    float worst = 0;
    for (int i = 1; i < kChordSamples; ++i) {
        const float t = float(i) / kChordSamples;
        const float x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
        const float height = y / std::sqrt(x * x + y * y);
        for (float e : exponents) {
            const float exact = std::pow(height, e);
            const float blended = std::pow(ay, e) + (std::pow(by, e) - std::pow(ay, e)) * t;
            worst = std::max(worst, std::abs(exact - blended));
        }
    }
    return worst;
}

}  // namespace

std::vector<float> SkyDomeRings(const std::vector<float>& exponents, float tolerance) {
    std::vector<float> rings{0};
    float at = 0;
    while (at < kHalfPi) {
        float lo = 0, hi = std::min(kWidestBand, kHalfPi - at);
        if (BandError(at, at + hi, exponents) > tolerance) {
            // The widest band that keeps within the tolerance (the error grows with the width).
            for (int i = 0; i < 24; ++i) {
                const float mid = (lo + hi) * 0.5f;
                (BandError(at, at + mid, exponents) <= tolerance ? lo : hi) = mid;
            }
            hi = std::max(lo, 1e-9f);
        }
        at = std::min(kHalfPi, at + hi);
        rings.push_back(at);
    }
    return rings;
}

SkyDomeMesh BuildSkyDome(const std::vector<float>& rings, int segments) {
    SkyDomeMesh mesh;
    // Latitudes from the nadir to the zenith; the poles are single vertices.
    std::vector<float> latitudes;
    for (size_t i = rings.size(); i-- > 1;) latitudes.push_back(-rings[i]);
    latitudes.insert(latitudes.end(), rings.begin(), rings.end());
    const int bands = int(latitudes.size()) - 2;  // rings between the poles
    auto push = [&](float x, float y, float z) { mesh.directions.insert(mesh.directions.end(), {x, y, z}); };
    push(0, -1, 0);
    for (int r = 1; r <= bands; ++r) {
        const float c = std::cos(latitudes[r]), s = std::sin(latitudes[r]);
        for (int k = 0; k < segments; ++k) {
            const float a = 2 * kPi * float(k) / float(segments);
            push(c * std::cos(a), s, c * std::sin(a));
        }
    }
    push(0, 1, 0);
    const unsigned top = unsigned(1 + bands * segments);
    auto at = [&](int ring, int k) { return unsigned(1 + (ring - 1) * segments + (k % segments)); };
    // Seen from inside the sphere; the sky is drawn two-sided, so the winding does not matter.
    for (int k = 0; k < segments; ++k) {
        mesh.indices.insert(mesh.indices.end(), {0u, at(1, k), at(1, k + 1)});
        for (int r = 1; r < bands; ++r)
            mesh.indices.insert(mesh.indices.end(),
                                {at(r, k), at(r + 1, k), at(r + 1, k + 1), at(r, k), at(r + 1, k + 1), at(r, k + 1)});
        mesh.indices.insert(mesh.indices.end(), {at(bands, k), top, at(bands, k + 1)});
    }
    mesh.segments = segments;
    mesh.indicesPerColumn = segments > 0 ? int(mesh.indices.size()) / segments : 0;
    return mesh;
}

int SkyDomeRows(const SkyDomeMesh& mesh) {
    return mesh.segments > 0 ? int(mesh.directions.size() / 3 - 2) / mesh.segments + 1 : 0;
}

int SkyDomeRowOffset(const SkyDomeMesh& mesh, int k, int j) {
    return k * mesh.indicesPerColumn + (j == 0 ? 0 : 3 + 6 * (j - 1));
}

int SkyDomeRowIndices(const SkyDomeMesh& mesh, int first, int rows) {
    const int last = SkyDomeRows(mesh) - 1;
    int n = 0;
    for (int j = first; j < first + rows; ++j) n += j == 0 || j == last ? 3 : 6;
    return n;
}

bool SkyDomeRowsVisible(const SkyDomeMesh& mesh, int k, int first, int rows, const Frustum& frustum,
                        const Vector3& center, float radius) {
    const int n = mesh.segments;
    if (n <= 0 || k < 0 || k >= n) return false;
    const int top = SkyDomeRows(mesh);  // ring `top` is the zenith, ring 0 the nadir
    // Vertex of ring q on the meridian of segment s.
    auto vertex = [&](int q, int s) { return q == 0 ? 0 : q == top ? 1 + (top - 1) * n : 1 + (q - 1) * n + s % n; };
    auto point = [&](int v) {
        const float* d = &mesh.directions[size_t(v) * 3];
        return Vector3{center.x + d[0] * radius, center.y + d[1] * radius, center.z + d[2] * radius};
    };
    // A margin of a millionth of the radius keeps rounding from dropping rows that touch the view.
    const float margin = -1e-6f * radius;
    const int q1 = std::min(first + rows, top);
    for (const Plane& plane : frustum.planes) {
        bool allOutside = true;
        for (int q = first; q <= q1 && allOutside; ++q)
            allOutside = plane.GetDistanceToPoint(point(vertex(q, k))) < margin &&
                         plane.GetDistanceToPoint(point(vertex(q, k + 1))) < margin;
        if (allOutside) return false;
    }
    return true;
}

bool SkyDomeCovers(float exponent) { return exponent >= kCoveredFrom && exponent <= kCoveredTo; }
bool SkyDomeServes(float exponent) { return exponent >= kLowest && exponent <= kHighest; }

std::vector<float> SkyDomeExponents(float exponent) {
    std::vector<float> e{kCoveredFrom, 0.6f, 0.7f, 0.8f, 1.f, 1.25f, 1.5f, kCoveredTo};
    if (!SkyDomeCovers(exponent)) e.push_back(std::clamp(exponent, kLowest, kHighest));
    return e;
}

}  // namespace engine
