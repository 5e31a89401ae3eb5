#pragma once
// Scatter: where the trees, shrubs, rock pillars and mesas of a biome stand. Nothing is placed
// where its footprint would reach into the corridor, on ground too steep for it, or under water.
#include <cstdint>
#include <vector>

#include "content/world/course_path.h"
#include "content/world/low_poly.h"
#include "content/world/terrain_shape.h"
#include "content/world/terrain_style.h"
#include "platform/math/vector3.h"

namespace engine {
class HeightField;
}

namespace content::world {

enum class ScatterKind { Conifer, RoundTree, Broadleaf, Shrub, Hoodoo, Mesa };

struct ScatterItem {
    ScatterKind kind = ScatterKind::Conifer;
    engine::Vector3 position{0, 0, 0};  // the base, on (slightly into) the ground
    float yaw = 0;                      // degrees
    float scale = 1;
    float radius = 1;                   // footprint after scaling, metres
};

// Places up to style.scatterCount items on the ground `field` around the course `shaping`.
std::vector<ScatterItem> PlaceScatter(const TerrainStyle& style, const TerrainShape& shape,
                                      const engine::HeightField& field, const CoursePath& shaping, uint64_t seed);

// Adds the item's shape in its own frame (base at the origin, unscaled).
void AddScatterShape(LowPolyMesh& m, const TerrainStyle& style, ScatterKind kind, engine::RandomStream& rng);

// Whether items of this kind are solid (rock) rather than foliage a bird may brush through.
bool IsSolid(ScatterKind kind);

}  // namespace content::world
