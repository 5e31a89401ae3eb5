#include "content/world/world_assets.h"

#include <string>

#include "platform/core/world.h"
#include "platform/math/color.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace content::world {

namespace {
engine::Material* Shared(const char* name, const char* shader, const engine::Color& color, int queue = -1) {
    if (auto* m = engine::World::current().assets().Find<engine::Material>(name)) return m;
    auto* m = engine::Material::Create(name, engine::Shader::Find(shader));
    m->SetColor(color);
    if (queue >= 0) m->SetRenderQueue(queue);
    return m;
}
}  // namespace

engine::Material* VertexLitMaterial() { return Shared("World/VertexLit", "Standard", engine::Color::white); }

engine::Material* SoftTransparentMaterial() {
    engine::Material* m = Shared("World/SoftTransparent", "Standard", {1, 1, 1, 0.92f}, engine::RenderQueue::Transparent);
    m->SetColor("_EmissionColor", {0.16f, 0.16f, 0.17f, 1});
    return m;
}

engine::Material* RingMaterial() {
    engine::Material* m = Shared("World/Ring", "Standard", {1, 1, 1, 0.85f}, engine::RenderQueue::Transparent);
    m->SetColor("_EmissionColor", {0.22f, 0.3f, 0.36f, 1});
    return m;
}

engine::Material* SmokeParticleMaterial() {
    return Shared("World/Smoke", "Particles/Standard Unlit", {1, 1, 1, 1});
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
