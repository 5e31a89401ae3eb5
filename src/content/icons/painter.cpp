/*
 * Rasterises shapes given as signed distances, negative inside and positive outside, in a unit
 * square. Cover turns a distance into per-pixel coverage, and Fill and Erase differ only in the
 * blend they hand it. Colours are kept premultiplied by alpha until At divides it out for CopyTo.
 * Outline works from the alpha already painted, so it belongs after the shapes and before the
 * copy.
 */
#include "content/icons/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace content::icons {

namespace {

// Turns counter-clockwise about the origin. The shapes pass their angle negated, which brings the
// point into the shape's own upright frame instead of turning the shape.
Vector2 Turn(Vector2 p, float degrees) {
    const float a = degrees * engine::Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

float SdCircle(Vector2 p, Vector2 centre, float radius) { return Length(p - centre) - radius; }

// An estimate rather than the exact distance: k0 is 1 on the edge, and dividing by k1 rescales the
// difference to length units. With equal radii it comes out exact. Both radii must be nonzero.
float SdEllipse(Vector2 p, Vector2 centre, Vector2 radii, float degrees) {
    const Vector2 q = Turn(p - centre, -degrees);
    const float k0 = Length({q.x / radii.x, q.y / radii.y});
    const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
    // At the exact centre both lengths are zero and the quotient would be 0 / 0; the edge there is
    // the shorter radius away.
    if (k1 <= 0) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1) / k1;
}

float SdCapsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    // The position of the nearest point along the segment, 0 at `a` and 1 at `b`. When both ends
    // coincide the capsule becomes a circle around `a`.
    const float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
    return Length(pa - ba * h) - radius;
}

// `halfSize` includes the rounding, so a larger radius doesn't make the box bigger; it should not
// exceed either half size.
float SdRoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius, float degrees) {
    const Vector2 q0 = Turn(p - centre, -degrees);
    // Folds the point into one quadrant and measures from the box shrunk by `radius`. For half
    // size (0.09, 0.29), radius 0.05 and an offset of (0.12, 0), q is (0.08, -0.24) and the result
    // is 0.08 - 0.05 = 0.03, which is 0.12 - 0.09.
    const Vector2 q{std::abs(q0.x) - halfSize.x + radius, std::abs(q0.y) - halfSize.y + radius};
    return Length({std::max(q.x, 0.f), std::max(q.y, 0.f)}) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float SdPolygon(Vector2 p, const std::vector<Vector2>& v) {
    const size_t n = v.size();
    // Fewer than three points enclose nothing, so the answer is a plain "outside".
    if (n < 3) return 1;
    // Held squared through the loop, so that a single root at the end is enough.
    float d = Dot(p - v[0], p - v[0]);
    // Flipped at each edge that the ray crosses. Testing both ends with the same strict comparison
    // counts a shared corner consistently and leaves out horizontal edges, whose height would be a
    // zero divisor.
    bool inside = false;
    // `j` trails `i` by one, so the first pass handles the closing edge from the last point to the
    // first.
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const float h = std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
        const Vector2 b = w - e * h;
        d = std::min(d, Dot(b, b));
        // Crossing count along +x decides inside.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.f : 1.f) * std::sqrt(d);
}

// Sweeps counter-clockwise from the first angle to the second, which must not be smaller. Outside
// the sweep the nearer end point counts, which gives the stroke round caps.
float SdArc(Vector2 p, Vector2 centre, float radius, float fromDegrees, float toDegrees, float halfWidth) {
    const Vector2 q = p - centre;
    float angle = std::atan2(q.y, q.x) * engine::Mathf::Rad2Deg;
    float span = toDegrees - fromDegrees;
    // The added 720 keeps the dividend positive, as fmod would otherwise return a negative
    // remainder. For an arc from 152 to 208, a point at -170 gives 398, then 38, which is within
    // the span of 56.
    float rel = std::fmod(angle - fromDegrees + 720.f, 360.f);
    if (rel <= span) return std::abs(Length(q) - radius) - halfWidth;
    auto end = [&](float deg) {
        const float a = deg * engine::Mathf::Deg2Rad;
        return Length(q - Vector2{std::cos(a), std::sin(a)} * radius);
    };
    return std::min(end(fromDegrees), end(toDegrees)) - halfWidth;
}

Painter::Painter(int size) : size_(size), premultiplied_(static_cast<size_t>(size) * size, Color::clear) {}

void Painter::Clear() { std::fill(premultiplied_.begin(), premultiplied_.end(), Color::clear); }

// Calls `blend` for each pixel the shape touches, with a coverage above 0 and up to 1. The box is
// in unit coordinates and limits the work; parts of the shape outside it, beyond the slack, are
// not drawn.
template <class Blend>
void Painter::Cover(const Sdf& shape, Vector2 boxMin, Vector2 boxMax, Blend blend) {
    const float n = static_cast<float>(size_);
    // One pixel of slack around the box for the soft edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(boxMin.x * n)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(boxMin.y * n)) - 1);
    const int x1 = std::min(size_, static_cast<int>(std::ceil(boxMax.x * n)) + 1);
    const int y1 = std::min(size_, static_cast<int>(std::ceil(boxMax.y * n)) + 1);
    // Tiles whose centre lies far outside (or deep inside) the shape are skipped (or filled)
    // whole: a distance never overstates how far the edge is.
    constexpr int kTile = 8;
    // Comes to about 6.66 pixels. If the edge is farther than that from a tile's centre, no pixel
    // in the tile can be partly covered.
    const float reach = kTile * 0.7072f + 1;  // half a tile's diagonal plus the soft edge, in pixels
    for (int ty = y0; ty < y1; ty += kTile)
        for (int tx = x0; tx < x1; tx += kTile) {
            const int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
            // Uses the clipped end of the tile, so a narrow tile at the border is still judged by
            // its real centre.
            const float centre = shape({(tx + ex) * 0.5f / n, (ty + ey) * 0.5f / n}) * n;
            if (centre > reach) continue;
            const bool solid = centre < -reach;
            for (int y = ty; y < ey; ++y)
                for (int x = tx; x < ex; ++x) {
                    // An edge through the pixel's centre gives 0.5, and half a pixel inward or
                    // outward gives 1 or 0, a ramp one pixel wide.
                    const float coverage =
                        solid ? 1.f : std::clamp(0.5f - shape({(x + 0.5f) / n, (y + 0.5f) / n}) * n, 0.f, 1.f);
                    if (coverage > 0) blend(premultiplied_[static_cast<size_t>(y) * size_ + x], coverage);
                }
        }
}

void Painter::Fill(const Sdf& shape, Color color, Vector2 boxMin, Vector2 boxMax) {
    const float a = color.a;
    const Color src{color.r * a, color.g * a, color.b * a, a};
    // Source-over for premultiplied colours. White with alpha 0.35 over an opaque red of 0.2 gives
    // 0.35 + 0.2 * 0.65 = 0.48, and alpha stays at 1.
    Cover(shape, boxMin, boxMax, [&](Color& dst, float k) { dst = src * k + dst * (1 - a * k); });
}

void Painter::Erase(const Sdf& shape, Vector2 boxMin, Vector2 boxMax) {
    // Scaling all four channels together keeps the colour premultiplied while it fades.
    Cover(shape, boxMin, boxMax, [](Color& dst, float k) { dst = dst * (1 - k); });
}

std::vector<float> Painter::DistanceToPaint() const {
    // Two chamfer sweeps: near enough to the true distance for a soft rim a few pixels wide.
    const int n = size_;
    std::vector<float> d(premultiplied_.size());
    // Pixels at least half covered are the sources. If there are none, the values stay huge and
    // Outline adds nothing.
    for (size_t i = 0; i < d.size(); ++i) d[i] = premultiplied_[i].a >= 0.5f ? 0.f : 1e9f;
    auto relax = [&](int x, int y, int dx, int dy, float step) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= n || ny >= n) return;
        float& here = d[static_cast<size_t>(y) * n + x];
        here = std::min(here, d[static_cast<size_t>(ny) * n + nx] + step);
    };
    constexpr float kDiagonal = 1.4142f;
    // The first sweep reads only neighbours already visited, to the left and in the previous row;
    // the second runs backwards for the others. A pixel 3 across and 1 up from the paint gets 2 +
    // 1.4142 = 3.41, against a true 3.16.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, kDiagonal), relax(x, y, 1, -1, kDiagonal);
        }
    for (int y = n - 1; y >= 0; --y)
        for (int x = n - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, kDiagonal), relax(x, y, -1, 1, kDiagonal);
        }
    return d;
}

void Painter::Outline(float width, Color color) {
    const std::vector<float> d = DistanceToPaint();
    // `width` is a fraction of the square: 0.022 of 128 pixels is 2.8, so a pixel at distance 3
    // still gets about 0.32 before the colour's alpha.
    const float reach = width * static_cast<float>(size_);
    for (size_t i = 0; i < d.size(); ++i) {
        // The rim's coverage, slipped under what is there (the half-covered edge counts as 0.5).
        const float k = std::clamp(reach + 0.5f - d[i], 0.f, 1.f) * color.a;
        Color& dst = premultiplied_[i];
        // Only the transparent share of a pixel takes the rim, so opaque paint is unchanged and a
        // soft edge blends into the rim.
        const float under = k * (1 - dst.a);
        dst = dst + Color{color.r * under, color.g * under, color.b * under, under};
    }
}

Color Painter::At(int x, int y) const {
    const Color p = premultiplied_[static_cast<size_t>(y) * size_ + x];
    // Nothing painted means there is no colour to recover, and dividing would be by zero.
    if (p.a <= 0) return Color::clear;
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

// Overwrites a whole square of the atlas, transparent pixels included. The caller has to make sure
// that it fits at (x0, y0), as no bounds are checked here.
void Painter::CopyTo(std::vector<engine::Color32>& atlas, int atlasWidth, int x0, int y0) const {
    // Straight colours; every transparent pixel then takes the colour of its nearest painted one
    // (two chamfer sweeps carrying the colour along), so filtering never mixes in black.
    const int n = size_;
    std::vector<Color> straight(premultiplied_.size());
    std::vector<float> distance(premultiplied_.size());
    constexpr float kFar = 1e9f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const size_t i = static_cast<size_t>(y) * n + x;
            straight[i] = At(x, y);
            // Alpha of up to one 8-bit step counts as unpainted, so such a pixel borrows its
            // colour too.
            distance[i] = premultiplied_[i].a > 1.f / 255 ? 0.f : kFar;
        }
    auto relax = [&](int x, int y, int dx, int dy, float step) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= n || ny >= n) return;
        const size_t i = static_cast<size_t>(y) * n + x, j = static_cast<size_t>(ny) * n + nx;
        if (distance[j] + step < distance[i]) {
            distance[i] = distance[j] + step;
            // Only the colour travels; the pixel keeps its own alpha and so stays as transparent
            // as it was.
            straight[i] = {straight[j].r, straight[j].g, straight[j].b, straight[i].a};
        }
    };
    constexpr float kDiagonal = 1.4142f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            relax(x, y, -1, 0, 1);
            relax(x, y, 0, -1, 1);
            relax(x, y, -1, -1, kDiagonal);
            relax(x, y, 1, -1, kDiagonal);
        }
    for (int y = n - 1; y >= 0; --y)
        for (int x = n - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 1);
            relax(x, y, 0, 1, 1);
            relax(x, y, 1, 1, kDiagonal);
            relax(x, y, -1, 1, kDiagonal);
        }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            atlas[static_cast<size_t>(y0 + y) * atlasWidth + x0 + x] = engine::Color32::FromColor(straight[static_cast<size_t>(y) * n + x]);
}

}  // namespace content::icons
