#pragma once
// The few shared assets of the world art: its materials (one per look, shared by every object
// that draws with it, so the renderer batches state) and the "Ground" layer.
namespace engine {
class Material;
}

namespace content::world {

// Lit, vertex-coloured, white: terrain, trees, rocks and most props. Back faces are culled, so
// what draws with it must be closed (or seen from one side only, as the ground is).
engine::Material* VertexLitMaterial();
// The same, drawn and lit on both sides: for ground seen from beyond its edge.
engine::Material* TwoSidedVertexLitMaterial();
// Lit and vertex-coloured but see-through (alpha from the material colour): clouds, smoke rings.
engine::Material* SoftTransparentMaterial();
// The smoke boost rings: see-through, glowing a little.
engine::Material* RingMaterial();
// Soft round particles (smoke puffs).
engine::Material* SmokeParticleMaterial();

// The layer the ground and solid scenery sit on, named "Ground" in the current World on first
// use (the first free layer from 8 up).
int GroundLayer();

}  // namespace content::world
