#pragma once
// The sky and light of a biome: the gradient sky, hemisphere ambient light, fog values and the sun.
#include "content/world/terrain_style.h"

namespace engine {
class Material;
}

namespace content::world {

// Sets the render settings for `style`: a "Skybox/Gradient" material ("_TopColor",
// "_HorizonColor", "_BottomColor", "_Exponent") as the skybox, trilight ambient, the fog colour,
// density and law (the built-in fog switch stays off: the stylized fog pass draws it); places or
// retunes a directional "Sun" light and a global "Biome Fog" post-processing volume carrying the
// stylized fog (squared-exponential, the fog colour ramping into the horizon colour, sky left
// unfogged), and tints the clouds' shared material. Calling it again with another style retunes
// the same sun, volume and clouds.
void ApplyBiomeLook(const TerrainStyle& style);

// The style's gradient sky, "World/Sky/<style name>": made the first time, retuned after.
engine::Material* SkyMaterial(const TerrainStyle& style);

}  // namespace content::world
