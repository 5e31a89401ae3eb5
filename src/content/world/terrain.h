#pragma once
// The ground of a level: a heightfield around the course, shaped by the biome so that a corridor
// along the course stays clear (see TerrainStyle), drawn as flat-shaded, vertex-coloured chunks
// with the biome's trees or rocks batched per chunk, and hit by rays through a TerrainCollider.
//
// The tree built (all on the "Ground" layer, at world positions; the root at the origin):
//   Terrain               TerrainCollider over the whole grid
//     Chunk x,z           one chunk of at most chunkCells × chunkCells cells, object at its centre
//       Scatter           the chunk's trees / shrubs / rocks in one mesh (rocks: + MeshCollider)
//     Water               jungle only: the river along the valley
#include <cstdint>
#include <vector>

#include "content/world/terrain_style.h"
#include "platform/math/vector3.h"

namespace engine {
class GameObject;
}

namespace content::world {

// `course` is the course polyline in world space (at least two points for a valley; with fewer
// the ground is shaped around one point). Same style, course and seed give the same terrain, and
// building it again in the same World (a replayed level) reuses its mesh assets.
engine::GameObject* BuildTerrain(const TerrainStyle& style, const std::vector<engine::Vector3>& course, uint64_t seed);

}  // namespace content::world
