#pragma once
// The storm of a level: everything that turns its clear look stormy as the storm amount rises.
#include "content/world/terrain_style.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class LightningFlash;
class StormController;

namespace content::world {

struct StormWeather {
    StormController* controller = nullptr;
    LightningFlash* lightning = nullptr;
};

// Builds the storm of a level whose clear look `clear` is in place (ApplyBiomeLook ran, so the
// scene has its sky, sun and "Biome Fog" volume), over the level geometry below `geometry`, with
// the rain following `camera` (none: no rain). Registers the storm materials. Objects (names are
// stable):
//   Storm               SkyboxLerp (the clear and the storm sky), StormController, StormLook
//   Storm Fog           PostProcessVolume: the storm's fog (its weight follows the amount)
//   <camera>/Rain       ParticleSystem: drops falling ahead of the camera, simulated in world space
//   Rain Streaks        RainStreaks: draws the drops
//   <camera>/Rain Overlay  RainOverlay, RainSheetScroll: the rain sheet close around the camera
//   Storm Canvas        Canvas, LightningFlash
//     Flash             the flash image's CanvasGroup; inactive until the first flash
StormWeather BuildStormWeather(const TerrainStyle& clear, engine::GameObject& geometry, engine::Transform* camera);

}  // namespace content::world
