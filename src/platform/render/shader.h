#pragma once
// Shader: a named program the renderer knows, with the default render queue and property values
// that a material made from it starts with. Shaders are assets: register one with
// Shader::Register (or assets().Create<Shader>) and find it with Shader::Find.
#include <string>
#include <string_view>

#include "platform/core/asset.h"
#include "platform/render/material_properties.h"

namespace engine {

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;  // opaque
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Shader : public Asset {
public:
    Shader() = default;
    explicit Shader(int queue) : renderQueue(queue) {}

    int renderQueue = RenderQueue::Geometry;
    // Property values (and keywords) a new material of this shader starts with.
    MaterialProperties defaults;

    // The registered shader of that name in the current World, or nullptr (logged as a warning).
    static Shader* Find(std::string_view name);
    // Finds the shader of that name or registers a new one with the given queue.
    static Shader* Register(std::string_view name, int renderQueue = RenderQueue::Geometry);
    // A process-wide id for a property name: the same name gives the same id in every World,
    // so game code may keep ids in class-wide constants.
    static int PropertyToID(std::string_view name);
    // The name behind an id ("" for an unknown id).
    static const std::string& IDToName(int id);
};

}  // namespace engine
