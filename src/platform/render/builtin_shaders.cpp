/*
 * Creates a built-in shader on request by finding its name in a fixed table, then making the asset
 * in the current world with the table's queue and default properties. It does not look for a
 * shader made earlier, so callers should check for one first.
 */
#include "platform/render/builtin_shaders.h"

#include <array>
#include <string>

#include "platform/core/world.h"
#include "platform/render/shader.h"

namespace engine {

namespace {
// One table row; the two flags decide which default properties the new shader receives.
struct Builtin {
    std::string_view name;
    int queue;
    bool hasColor;
    bool hasMainTex;
};

// Lit and unlit surfaces, sprites, particles, trails and the sky; every one takes a main colour.
constexpr std::array<Builtin, 12> kBuiltins{{
    {"Standard", RenderQueue::Geometry, true, true},
    {"Unlit/Color", RenderQueue::Geometry, true, false},
    {"Unlit/Texture", RenderQueue::Geometry, true, true},
    {"Unlit/Transparent", RenderQueue::Transparent, true, true},
    {"Sprites/Default", RenderQueue::Transparent, true, true},
    {"UI/Default", RenderQueue::Transparent, true, true},
    {"Particles/Standard Unlit", RenderQueue::Transparent, true, true},
    {"Particles/Additive", RenderQueue::Transparent, true, true},
    {"Trail/Default", RenderQueue::Transparent, true, true},
    {"Skybox/Gradient", RenderQueue::Background, true, false},
    {"Skybox/Procedural", RenderQueue::Background, true, false},
    {"Hidden/Custom/StylizedFog", RenderQueue::Overlay, false, true},
}};
}  // namespace

Shader* RegisterBuiltinShader(std::string_view name) {
    for (const Builtin& b : kBuiltins) {
        // The match is exact, including case and the path before the slash.
        if (b.name != name) continue;
        Shader* s = World::current().assets().Create<Shader>(std::string(name), b.queue);
        if (b.hasColor) s->defaults.SetColor(Shader::PropertyToID("_Color"), Color::white);
        // The property is set even though no texture stands behind it, whereas shaders without the
        // flag do not get the entry here.
        if (b.hasMainTex) s->defaults.SetTexture(Shader::PropertyToID("_MainTex"), nullptr);
        return s;
    }
    return nullptr;
}

}  // namespace engine
