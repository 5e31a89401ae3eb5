#pragma once
// Light: a directional, point or spot light as data for the renderer. Directional lights shine
// along their transform's forward; point and spot lights fall off to zero at `range`.
#include "platform/core/behaviour.h"
#include "platform/math/color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    ~Light() override;

    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;       // point and spot
    float spotAngle = 30.0f;   // spot, full cone angle in degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = ~0;      // layers it lights

    // colour × intensity, the value a shader multiplies by.
    Color finalColor() const { return {color.r * intensity, color.g * intensity, color.b * intensity, color.a}; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
