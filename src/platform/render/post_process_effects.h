#pragma once
// The effect settings the game's volumes carry: the stylized distance fog and depth of field.
#include <vector>

#include "platform/render/post_process_settings.h"
#include "platform/render/render_settings.h"

namespace engine {

class Texture;

// Fog drawn as a full-screen pass instead of the built-in fog.
class StylizedFogSettings : public PostProcessSettings<StylizedFogSettings> {
public:
    ParameterOverride<FogMode> fogMode{FogMode::ExponentialSquared};
    ParameterOverride<float> density{0.01f};
    ParameterOverride<float> start{0.0f};
    ParameterOverride<float> end{300.0f};
    ParameterOverride<float> spread{0.0f};
    // The fog colour ramp; none means plain white.
    ParameterOverride<Texture*> gradientTexture{nullptr};
    // Leave the sky unfogged.
    ParameterOverride<bool> excludeSky{true};
    // Fog by world-space distance from the camera rather than by depth.
    ParameterOverride<bool> useWSDistance{false};

    // Steps aside while the built-in fog is on.
    bool IsEnabledAndSupported() const override { return enabled.value && !RenderSettings::fog.get(); }
    std::vector<ParameterOverrideBase*> parameters() override {
        return {&enabled, &fogMode, &density, &start, &end, &spread, &gradientTexture, &excludeSky, &useWSDistance};
    }
};

enum class KernelSize { Small, Medium, Large, VeryLarge };

class DepthOfFieldSettings : public PostProcessSettings<DepthOfFieldSettings> {
public:
    ParameterOverride<float> focusDistance{10.0f};  // world units to the sharp plane
    ParameterOverride<float> aperture{5.6f};        // f-number: lower blurs more
    ParameterOverride<float> focalLength{50.0f};    // millimetres
    ParameterOverride<KernelSize> kernelSize{KernelSize::Medium};

    std::vector<ParameterOverrideBase*> parameters() override {
        return {&enabled, &focusDistance, &aperture, &focalLength, &kernelSize};
    }
};

}  // namespace engine
