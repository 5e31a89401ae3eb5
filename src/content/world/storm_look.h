#pragma once
// StormLook: the light and the fog colour of a storm, following the storm amount it is told: the
// sun dims and cools, the ambient light greys, and the storm fog's colour ramp moves from the
// clear fog's colours to the storm's. Fog ramps are textures, which a volume blend switches
// rather than mixes, so the storm volume's ramp is re-baked on every push instead.
#include "content/world/terrain_style.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class Light;
class Texture2D;
}  // namespace engine

namespace content::world {

class StormLook : public engine::Behaviour {
public:
    SkyLook clear, storm;
    engine::Ref<engine::Light> sun;        // may be unset
    engine::Texture2D* fogRamp = nullptr;  // the storm volume's ramp; may be unset

    // The look at storm amount t (0 clear .. 1 full storm).
    void Apply(float t);

    // Listens to the scene's storm controller.
    void Start() override;
};

}  // namespace content::world
