#pragma once
// The storm look of the world's shared materials. Terrain, trees, rocks and water are drawn
// vertex-coloured with one material, so its storm variant is a tint over the biome's palette:
// darker, towards slate blue, with a grey lift that flattens the colours as the storm palette
// does. Registered as "Materials/storm_<name>" (see MaterialLib), for the storm's blend.
namespace engine {
class Material;
}

namespace content::world {

// Registers the storm variant of the shared vertex-lit world material (once per World; later
// calls change nothing) and gives the source the glow its variant blends, at its clear value of
// none, so that the storm's copy can move between the two.
void RegisterStormMaterials();

}  // namespace content::world
