#include "content/world/scatter.h"

#include <algorithm>
#include <cmath>

#include "content/world/vegetation.h"
#include "platform/physics/height_field.h"

namespace content::world {

using engine::Vector3;

namespace {

struct KindInfo {
    float radius;      // unscaled footprint
    float minNormalY;  // how steep the ground under its centre may be
    float maxRelief;   // how much the ground may rise and fall across its footprint, metres
};

KindInfo Info(ScatterKind kind) {
    switch (kind) {
        case ScatterKind::Conifer: return {2.6f, 0.66f, 4};
        case ScatterKind::RoundTree: return {3.1f, 0.8f, 3};
        case ScatterKind::Broadleaf: return {8.8f, 0.6f, 9};
        case ScatterKind::Shrub: return {2.2f, 0.6f, 2};
        case ScatterKind::Hoodoo: return {4.5f, 0.85f, 3};
        case ScatterKind::Mesa: return {24.f, 0.0f, 12};
    }
    return {1, 1, 1};
}

// Which kind to try next, and at what scale.
ScatterKind Pick(Biome biome, engine::RandomStream& rng, float& scale) {
    const float r = rng.value();
    switch (biome) {
        case Biome::Forest:
            scale = rng.Range(0.8f, 1.5f);
            return r < 0.78f ? ScatterKind::Conifer : r < 0.92f ? ScatterKind::RoundTree : ScatterKind::Shrub;
        case Biome::Jungle:
            if (r < 0.72f) {
                scale = rng.Range(0.85f, 1.3f);
                return ScatterKind::Broadleaf;
            }
            scale = rng.Range(1.4f, 2.4f);  // big-leaved undergrowth
            return ScatterKind::Shrub;
        case Biome::Canyon:
            if (r < 0.12f) {
                scale = rng.Range(0.7f, 1.3f);
                return ScatterKind::Mesa;
            }
            scale = rng.Range(0.7f, 1.6f);
            return r < 0.6f ? ScatterKind::Hoodoo : ScatterKind::Shrub;
    }
    scale = 1;
    return ScatterKind::Shrub;
}

}  // namespace

bool IsSolid(ScatterKind kind) { return kind == ScatterKind::Hoodoo || kind == ScatterKind::Mesa; }

std::vector<ScatterItem> PlaceScatter(const TerrainStyle& style, const TerrainShape& shape,
                                      const engine::HeightField& field, const CoursePath& shaping, uint64_t seed) {
    std::vector<ScatterItem> items;
    engine::RandomStream rng(seed ^ 0x5CA77E5ull);
    const Vector3 o = field.origin();
    const float sizeX = field.cellSize() * static_cast<float>(field.width() - 1);
    const float sizeZ = field.cellSize() * static_cast<float>(field.depth() - 1);
    const float halfWidth = style.corridorWidth * 0.5f;
    // Tries several places per wanted item; most far or steep ones are turned away.
    const int tries = style.scatterCount * 4;
    for (int i = 0; i < tries && static_cast<int>(items.size()) < style.scatterCount; ++i) {
        ScatterItem item;
        item.kind = Pick(style.biome, rng, item.scale);
        const KindInfo info = Info(item.kind);
        item.radius = info.radius * item.scale;
        const float x = o.x + rng.Range(0.f, sizeX), z = o.z + rng.Range(0.f, sizeZ);
        item.yaw = rng.Range(0.f, 360.f);
        const CoursePoint near = shaping.Nearest(x, z);
        const float beyond = near.distance - halfWidth;
        // A margin past the footprint keeps branch tips and rock faces out of the corridor.
        if (beyond < item.radius + 4) continue;
        // Dense by the corridor, where it is seen, thinning out with distance.
        const float keep = beyond < 60 ? 1.f : beyond < 120 ? 0.4f : 0.12f;
        if (rng.value() > keep) continue;
        // Forests grow in groves with clearings between.
        if (style.biome == Biome::Forest && item.kind != ScatterKind::Shrub && shape.Noise(x, z, 80) < 0.38f) continue;
        if (item.kind == ScatterKind::Mesa && beyond < 60) continue;
        // The field is in the terrain root's space, which is the world's.
        if (field.SampleNormal(x, z).y < info.minNormalY) continue;
        // Stand on the lowest ground under the footprint so nothing floats on a slope.
        float y = field.SampleHeight(x, z), top = y;
        const float r = item.radius * 0.5f;
        for (auto [dx, dz] : {std::pair{r, 0.f}, std::pair{-r, 0.f}, std::pair{0.f, r}, std::pair{0.f, -r}}) {
            const float h = field.SampleHeight(x + dx, z + dz);
            y = std::min(y, h);
            top = std::max(top, h);
        }
        if (top - y > info.maxRelief) continue;
        if (shape.riverHalfWidth() > 0 && y < near.height - style.clearanceHeight + TerrainShape::kWaterLevel + 0.3f)
            continue;
        item.position = {x, y - (item.kind == ScatterKind::Mesa ? 3.f : 0.3f), z};
        items.push_back(item);
    }
    return items;
}

void AddScatterShape(LowPolyMesh& m, const TerrainStyle& style, ScatterKind kind, engine::RandomStream& rng) {
    const GroundPalette& g = style.ground;
    switch (kind) {
        case ScatterKind::Conifer: AddConifer(m, g, rng); break;
        case ScatterKind::RoundTree: AddRoundTree(m, g, rng); break;
        case ScatterKind::Broadleaf: AddBroadleaf(m, g, rng); break;
        case ScatterKind::Shrub: AddShrub(m, g, rng); break;
        case ScatterKind::Hoodoo: AddHoodoo(m, g, rng); break;
        case ScatterKind::Mesa: AddMesa(m, g, rng); break;
    }
}

}  // namespace content::world
