/*
 * Turns a distance into a fog amount by working out what share of the surface colour survives
 * under the current fog mode.
 */
#include "platform/render/render_settings.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::FogFactor(float distance) {
    float visible = 1.0f;  // share of the surface colour that survives
    switch (fogMode.get()) {
        case FogMode::Linear: {
            const float span = fogEndDistance.get() - fogStartDistance.get();
            // With start 0 and end 300, distance 75 leaves 225 / 300 = 0.75 visible, so fog is
            // 0.25. A zero or negative span becomes a hard step at the end distance, avoiding the
            // division.
            visible = span > 0 ? (fogEndDistance.get() - distance) / span : (distance < fogEndDistance.get() ? 1.0f : 0.0f);
            break;
        }
        case FogMode::Exponential:
            visible = std::exp(-fogDensity.get() * distance);
            break;
        case FogMode::ExponentialSquared: {
            const float d = fogDensity.get() * distance;
            visible = std::exp(-d * d);
            break;
        }
    }
    // The linear formula exceeds 1 before the start and drops below 0 past the end, so the clamp
    // keeps the result in 0..1.
    return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

}  // namespace engine
