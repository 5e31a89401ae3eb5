/*
 * Blends the sun, the ambient light and the fog between two stored looks by a single storm amount.
 * Start subscribes Apply to the controller's change event, so clear, storm, sun and fogRamp should
 * be filled in before the first event arrives.
 */
#include "content/world/storm_look.h"

#include "hazards/storm_controller.h"
#include "platform/render/gradient.h"
#include "platform/render/gradient_texture.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"

namespace content::world {

using engine::Color;
using engine::RenderSettings;

void StormLook::Start() {
    // Looked up once: with no controller at this point, nothing drives Apply from here.
    if (StormController* controller = StormController::main.get().get())
        controller->OnStormChanged.Subscribe(this, [this](float t) { Apply(t); });
}

void StormLook::Apply(float t) {
    auto mix = [t](const Color& a, const Color& b) { return Color::Lerp(a, b, t); };
    if (sun) {
        sun->color = mix(clear.sun, storm.sun);
        sun->intensity = clear.sunIntensity + (storm.sunIntensity - clear.sunIntensity) * t;
    }
    RenderSettings::ambientSkyColor = mix(clear.ambientSky, storm.ambientSky);
    RenderSettings::ambientEquatorColor = mix(clear.ambientEquator, storm.ambientEquator);
    RenderSettings::ambientGroundColor = mix(clear.ambientGround, storm.ambientGround);
    // The single ambient colour follows the equator blend, so it has to be set after it.
    RenderSettings::ambientLight = RenderSettings::ambientEquatorColor.get();
    RenderSettings::fogColor = mix(clear.fog, storm.fog);
    // As the biome's fog: thin fog takes the fog colour, thick fog melts into the horizon.
    if (fogRamp)
        engine::BakeGradient(*fogRamp, engine::Gradient::Ramp(mix(clear.fog, storm.fog), mix(clear.horizon, storm.horizon)));
}

}  // namespace content::world
