/*
 * Works out the height and colour of the ground at one place in each biome, from noise shifted by
 * a seed. The terrain builder asks for the height of each grid sample first, then passes the
 * finished heights, averaged per triangle, back in to get the colours. The biome formulas start
 * from a low floor at the corridor's side and blend into hills or walls with distance. Heights can
 * be asked for in any order, but colours also depend on the random stream handed in.
 */
#include "content/world/terrain_shape.h"

#include <algorithm>
#include <cmath>

#include "content/world/low_poly.h"
#include "platform/math/mathf.h"

namespace content::world {

using engine::Color;
using engine::Mathf;

namespace {
// Eases from 0 at `from` to 1 at `to`. The range may run downwards: Smooth(0.8, 0.6, 0.7) gives
// 0.5. The two ends must differ, or this divides by zero.
float Smooth(float from, float to, float v) {
    const float t = std::clamp((v - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}
}  // namespace

// Keeps a reference to the style, which must therefore outlive the shape.
TerrainShape::TerrainShape(const TerrainStyle& style, uint64_t seed) : style_(style) {
    engine::RandomStream rng(seed ^ 0x7E55A1ull);
    ox_ = rng.Range(-5000.f, 5000.f);
    oz_ = rng.Range(-5000.f, 5000.f);
}

// Octaves halve in strength and are shifted apart so that their grids do not line up. Dividing by
// the summed weights (1 + 0.5 + 0.25 = 1.75 for three) keeps the range the same for any count from
// 1 up.
float TerrainShape::Noise(float x, float z, float scale, int octaves) const {
    float sum = 0, weight = 0, amp = 1, f = 1.f / scale;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Mathf::PerlinNoise(x * f + ox_ + 31.7f * i, z * f + oz_ - 17.3f * i);
        weight += amp;
        amp *= 0.5f;
        f *= 2.03f;
    }
    return sum / weight;
}

float TerrainShape::riverHalfWidth() const { return style_.biome == Biome::Jungle ? 7.f : 0.f; }

float TerrainShape::Height(float x, float z, const CoursePoint& near, float border) const {
    const float halfWidth = style_.corridorWidth * 0.5f;
    const float beyond = std::max(0.f, near.distance - halfWidth);
    float h = 0;
    switch (style_.biome) {
        case Biome::Forest: h = ForestHeight(x, z, near.distance, beyond); break;
        case Biome::Canyon: h = CanyonHeight(x, z, beyond, near.along); break;
        case Biome::Jungle: h = JungleHeight(x, z, near.distance, beyond); break;
    }
    // A ring of higher ground closes the world in, so its edge is never seen against the sky.
    const float rim = 1 - Smooth(0, 110, border);
    // Squaring keeps the rim low until close to the edge: with a hill height of 42 it adds 37.8 m
    // at the edge but 9.45 m at 55 m inside it.
    return h + rim * rim * style_.hillHeight * 0.9f;
}

float TerrainShape::ForestHeight(float x, float z, float, float beyond) const {
    const float floor = -0.6f - 2.2f * Noise(x, z, 45);
    const float hills = style_.hillHeight * (0.25f + 0.85f * Noise(x, z, 150, 3)) * Smooth(0, 60, beyond) +
                        8 * Noise(x, z, 32) * Smooth(0, 20, beyond) + beyond * 0.08f;
    // At the corridor's side the blend is 0, so the ground starts at the floor whatever the hills
    // give; from 30 m out only the hills count.
    return floor + (hills - floor) * Smooth(0, 30, beyond);
}

float TerrainShape::CanyonHeight(float x, float z, float beyond, float along) const {
    const float floor = -0.4f - 1.2f * Noise(x, z, 30);
    // The wall starts a varying way out from the corridor and climbs steeply to the plateau.
    const float wallStart = 3 + 20 * Noise(along, 0, 110);
    const float wall = Smooth(wallStart, wallStart + 14 + 12 * Noise(x, z, 60), beyond);
    float plateau = style_.hillHeight * (0.8f + 0.35f * Noise(x, z, 160, 2));
    // Mesas: the plateau steps up again where the noise peaks.
    const float mesa = Noise(x + 900, z - 400, 90, 2);
    plateau += style_.hillHeight * 0.4f * Smooth(0.58f, 0.64f, mesa);
    float h = floor + (plateau - floor) * wall;
    if (h > 2) {
        // Terraces: layers of rock with short steep risers.
        const float step = 8;
        const float q = h / step, whole = std::floor(q);
        // A height of 20 is 2.5 steps, still on the tread, so it becomes 16. At 22 the riser has
        // begun and the result is about 20.5.
        h = (whole + Smooth(0.55f, 0.92f, q - whole)) * step;
    }
    return h;
}

float TerrainShape::JungleHeight(float x, float z, float d, float beyond) const {
    const float river = riverHalfWidth();
    float floor = -0.4f - 0.9f * Noise(x, z, 30);
    // Uses the distance from the course because the river runs inside the corridor, where `beyond`
    // is 0. The bed is flat to 6 m out and meets the floor at 12 m, so no step shows where the
    // condition ends.
    if (d < river + 5) floor = -3.4f + (floor + 3.4f) * Smooth(river - 1, river + 5, d);  // the river bed
    const float hills = style_.hillHeight * (0.2f + 0.85f * Noise(x, z, 120, 3)) * Smooth(0, 55, beyond) +
                        9 * Noise(x, z, 28, 2) * Smooth(0, 25, beyond);
    return floor + (hills - floor) * Smooth(0, 30, beyond);
}

Color TerrainShape::Colour(float rel, float distance, float normalY, float x, float z, engine::RandomStream& rng) const {
    const GroundPalette& g = style_.ground;
    const float beyond = std::max(0.f, distance - style_.corridorWidth * 0.5f);
    const float hill = std::max(style_.hillHeight, 1.f);
    Color c;
    if (style_.biome == Biome::Canyon) {
        if (rel < 1.5f) {
            c = Color::Lerp(g.meadow, g.low, Noise(x, z, 25));
        } else if (!g.bands.empty()) {
            const float wobble = 3 * Noise(x, z, 70);
            const int n = static_cast<int>(g.bands.size());
            // The second modulo keeps the index valid for negative layers. With seven bands, 50 m
            // and no wobble is layer 9, which wraps to band 2.
            const int band = (static_cast<int>(std::floor((rel + wobble) / 5.5f)) % n + n) % n;
            c = g.bands[static_cast<size_t>(band)];
            if (normalY > 0.9f) c = Color::Lerp(c, g.crest, 0.6f);  // terrace tops dusted with sand
        } else {
            c = Color::Lerp(g.low, g.high, rel / hill);
        }
        return Jitter(c, rng, 0.04f);
    }
    const float river = riverHalfWidth();
    if (river > 0 && distance < river + 3 + 2 * Noise(x, z, 20)) {
        c = g.bank;
    } else if (rel < 1.2f && beyond < 14) {
        // Patches of lighter and darker grass along the valley floor.
        const float patch = Noise(x, z, 28, 2);
        c = patch < 0.45f ? Color::Lerp(g.meadow, g.low, patch * 1.6f) : Color::Lerp(g.low, g.high, (patch - 0.45f) * 1.2f);
    } else {
        c = Color::Lerp(g.low, g.high, std::clamp(rel / hill, 0.f, 1.f) + 0.25f * (Noise(x, z, 50) - 0.5f));
        if (rel > hill * 0.95f) c = Color::Lerp(c, g.crest, Smooth(hill * 0.95f, hill * 1.3f, rel));
    }
    // Jungle hills read as canopy from afar: lumpy patches of light and dark green.
    if (style_.biome == Biome::Jungle && beyond > 20)
        c = Color::Lerp(c, Noise(x, z, 18) > 0.5f ? g.foliage : g.foliageDark, 0.45f * Smooth(20, 50, beyond));
    // Steep faces show their rock.
    if (normalY < 0.8f) c = Color::Lerp(c, g.rock, Smooth(0.8f, 0.6f, normalY));
    return Jitter(c, rng, 0.045f);
}

}  // namespace content::world
