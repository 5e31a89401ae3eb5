#include "content/world/storm_materials.h"

#include "content/world/world_assets.h"
#include "hazards/material_lib.h"
#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/render/resources.h"

namespace content::world {

namespace {

constexpr const char* kEmission = "_EmissionColor";

// A storm variant of `source`: its main colour times `tint`, and `emission` as its own glow.
void Variant(engine::Material& source, const engine::Color& tint, const engine::Color& emission) {
    const std::string path = MaterialLib::StormPath(source.name);
    if (engine::Resources::Load<engine::Material>(path)) return;
    // The clear look has no glow of its own; give it a black one to blend from.
    if (!source.HasProperty(kEmission)) source.SetColor(kEmission, {0, 0, 0, 0});
    engine::Material* storm = engine::Material::Instantiate(source, path);
    storm->SetColor(source.color() * tint);
    storm->SetColor(kEmission, emission);
}

}  // namespace

void RegisterStormMaterials() {
    // Ground, foliage, rock and water: under half as bright, the blue kept most, lifted grey.
    Variant(*VertexLitMaterial(), {0.44f, 0.47f, 0.53f, 1}, {0.075f, 0.08f, 0.1f, 0});
}

}  // namespace content::world
