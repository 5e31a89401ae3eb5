#include "content/world/world_assets.h"

#include <string>

#include "platform/core/world.h"
#include "platform/math/color.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace content::world {

namespace {
// The World's material of that name, made (and set up by `init`) the first time it is asked for;
// later calls leave its values alone, so a biome's tint stays.
template <class Init>
engine::Material* Shared(const char* name, const char* shader, const engine::Color& color, Init init) {
    if (auto* m = engine::World::current().assets().Find<engine::Material>(name)) return m;
    auto* m = engine::Material::Create(name, engine::Shader::Find(shader));
    m->SetColor(color);
    init(*m);
    return m;
}
void Plain(engine::Material&) {}
}  // namespace

engine::Material* VertexLitMaterial() {
    // Closed shapes and ground seen from above: their back faces never show.
    return Shared("World/VertexLit", "Standard", engine::Color::white,
                  [](engine::Material& m) { m.SetCull(engine::CullMode::Back); });
}

engine::Material* TwoSidedVertexLitMaterial() {
    return Shared("World/VertexLitTwoSided", "Standard", engine::Color::white, Plain);
}

engine::Material* SoftTransparentMaterial() {
    return Shared("World/SoftTransparent", "Standard", {0.96f, 0.97f, 1, 0.88f}, [](engine::Material& m) {
        m.SetRenderQueue(engine::RenderQueue::Transparent);
        // Mostly self-lit, so clouds read as soft white with a hint of shape rather than grey rock.
        m.SetColor("_EmissionColor", {0.5f, 0.5f, 0.52f, 1});
    });
}

engine::Material* RingMaterial() {
    return Shared("World/Ring", "Standard", {1, 1, 1, 0.85f}, [](engine::Material& m) {
        m.SetRenderQueue(engine::RenderQueue::Transparent);
        m.SetColor("_EmissionColor", {0.22f, 0.3f, 0.36f, 1});
    });
}

engine::Material* SmokeParticleMaterial() {
    return Shared("World/Smoke", "Particles/Standard Unlit", engine::Color::white, Plain);
}

int GroundLayer() {
    const int existing = engine::LayerMask::NameToLayer("Ground");
    if (existing >= 0) return existing;
    for (int layer = 8; layer < 32; ++layer)
        if (engine::LayerMask::LayerToName(layer).empty() && engine::LayerMask::SetLayerName(layer, "Ground"))
            return layer;
    return 0;
}

}  // namespace content::world
