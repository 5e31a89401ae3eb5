#pragma once
// The shapes that stand on the ground: trees, shrubs, rock pillars and mesas, each built in its own
// frame (base at the origin, y up, about the size given in the comment) from a biome's palette.
#include "content/world/low_poly.h"
#include "content/world/terrain_style.h"

namespace content::world {

// A conifer of three stacked cones on a short trunk, about 9 m tall and 5 m across.
void AddConifer(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng);
// A round leafy tree, about 8 m tall.
void AddRoundTree(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng);
// A tall jungle tree with two big flat canopies, about 13 m tall and 14 m across.
void AddBroadleaf(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng);
// A low bush of two or three lumps, about 1.5 m tall.
void AddShrub(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng);
// A rock pillar of stacked, banded, tapering drums, about 12 m tall and 6 m across.
void AddHoodoo(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng);
// A flat-topped mesa of banded rock, 30 m high and 40 m across (scale it to taste).
void AddMesa(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng);

// A flat canopy: a low dome over a ring of `sides` rim points, its crown `up` above the centre,
// and a shallow fan `down` below it.
void AddCanopy(LowPolyMesh& m, const engine::Vector3& centre, float radius, float up, float down, int sides,
               const engine::Color& top, const engine::Color& bottom, engine::RandomStream& rng);

}  // namespace content::world
