#pragma once
// RenderSettings: the scene-wide look — sky, built-in fog and ambient light. Class-wide values
// that every new World puts back to their defaults; scene builders set them.
#include "platform/core/class_wide.h"
#include "platform/math/color.h"

namespace engine {

class Material;

// Values match the fog-mode numbers that effect settings store.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

enum class AmbientMode { Skybox, Trilight, Flat };

struct RenderSettings {
    static inline ClassWide<Material*> skybox{nullptr};
    // The built-in fog. Custom fog effects check it and step aside while it is on.
    static inline ClassWide<bool> fog{false};
    static inline ClassWide<FogMode> fogMode{FogMode::ExponentialSquared};
    static inline ClassWide<Color> fogColor{Color{0.5f, 0.5f, 0.5f, 1.0f}};
    static inline ClassWide<float> fogDensity{0.01f};
    static inline ClassWide<float> fogStartDistance{0.0f};
    static inline ClassWide<float> fogEndDistance{300.0f};
    static inline ClassWide<AmbientMode> ambientMode{AmbientMode::Skybox};
    static inline ClassWide<Color> ambientLight{Color{0.2f, 0.2f, 0.2f, 1.0f}};  // flat ambient
    static inline ClassWide<Color> ambientSkyColor{Color{0.2f, 0.2f, 0.2f, 1.0f}};
    static inline ClassWide<Color> ambientEquatorColor{Color{0.2f, 0.2f, 0.2f, 1.0f}};
    static inline ClassWide<Color> ambientGroundColor{Color{0.2f, 0.2f, 0.2f, 1.0f}};
    static inline ClassWide<float> ambientIntensity{1.0f};

    // Fog amount (0 none .. 1 full) at a distance under the current built-in fog settings.
    static float FogFactor(float distance);
};

}  // namespace engine
