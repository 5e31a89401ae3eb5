/*
 * Turns one TerrainStyle into the look of the whole scene. ApplyBiomeLook writes the global render
 * settings first, with the skybox from SkyMaterial, then aims the sun, fills the fog volume and
 * recolours the material the clouds share. Sky materials, fog profiles and fog ramps are looked up
 * by style name and created when not found, while the sun and the fog volume are shared between
 * styles.
 */
#include "content/world/biome_look.h"

#include <string>

#include "content/world/world_assets.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/render/gradient_texture.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/post_process_effects.h"
#include "platform/render/post_process_profile.h"
#include "platform/render/post_process_volume.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader.h"

namespace content::world {

using engine::RenderSettings;

namespace {

// Takes the first directional light found, whatever its object is called, so a light already
// placed in the scene is driven instead of a second sun being added.
engine::Light* Sun() {
    for (engine::Light* l : engine::FindObjectsOfType<engine::Light>())
        if (l->type == engine::LightType::Directional) return l;
    auto* l = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    l->type = engine::LightType::Directional;
    return l;
}

void PlaceFog(const TerrainStyle& style) {
    engine::PostProcessVolume* volume = nullptr;
    if (engine::GameObject* go = engine::GameObject::Find("Biome Fog")) volume = go->GetComponent<engine::PostProcessVolume>();
    if (!volume) volume = engine::GameObject::Create("Biome Fog")->AddComponent<engine::PostProcessVolume>();
    volume->isGlobal = true;
    const std::string name = "World/Fog/" + style.name;
    // Each style keeps a profile under its own name, so switching biomes swaps profiles on the one
    // volume and leaves the other styles' values alone.
    auto* profile = engine::World::current().assets().Find<engine::PostProcessProfile>(name);
    if (!profile) profile = engine::PostProcessProfile::Create(name);
    auto* fog = profile->AddSettings<engine::StylizedFogSettings>();
    fog->fogMode.Override(engine::FogMode::ExponentialSquared);
    fog->density.Override(style.sky.fogDensity);
    // Thin fog takes the fog colour; thick fog melts into the horizon behind it.
    const engine::Gradient ramp = engine::Gradient::Ramp(style.sky.fog, style.sky.horizon);
    // An existing ramp is baked again in place, which picks up changed style colours without
    // making another texture.
    auto* texture = engine::World::current().assets().Find<engine::Texture2D>(name + " ramp");
    if (texture)
        engine::BakeGradient(*texture, ramp);
    else
        texture = engine::CreateGradientTexture(name + " ramp", ramp, 64);
    fog->gradientTexture.Override(texture);
    fog->excludeSky.Override(true);
    volume->SetProfile(profile);
}

}  // namespace

engine::Material* SkyMaterial(const TerrainStyle& style) {
    const std::string name = "World/Sky/" + style.name;
    auto* sky = engine::World::current().assets().Find<engine::Material>(name);
    if (!sky) sky = engine::Material::Create(name, engine::Shader::Find("Skybox/Gradient"));
    // Set on every call, not just on creation, so an edited style also reaches a material that
    // already exists.
    sky->SetColor("_TopColor", style.sky.top);
    sky->SetColor("_HorizonColor", style.sky.horizon);
    sky->SetColor("_BottomColor", style.sky.bottom);
    sky->SetFloat("_Exponent", style.sky.exponent);
    sky->SetColor(style.sky.top);
    return sky;
}

void ApplyBiomeLook(const TerrainStyle& style) {
    RenderSettings::skybox = SkyMaterial(style);
    RenderSettings::ambientMode = engine::AmbientMode::Trilight;
    RenderSettings::ambientSkyColor = style.sky.ambientSky;
    RenderSettings::ambientEquatorColor = style.sky.ambientEquator;
    RenderSettings::ambientGroundColor = style.sky.ambientGround;
    RenderSettings::ambientLight = style.sky.ambientEquator;
    RenderSettings::ambientIntensity = 1.0f;
    RenderSettings::fog = false;
    RenderSettings::fogMode = engine::FogMode::ExponentialSquared;
    RenderSettings::fogColor = style.sky.fog;
    RenderSettings::fogDensity = style.sky.fogDensity;

    engine::Light* sun = Sun();
    sun->transform().SetRotation(engine::Quaternion::Euler(style.sky.sunAngles));
    sun->color = style.sky.sun;
    sun->intensity = style.sky.sunIntensity;

    PlaceFog(style);

    // BuildCloud draws with this same material, so clouds already in the scene change colour
    // without their meshes being rebuilt.
    engine::Material* clouds = SoftTransparentMaterial();
    clouds->SetColor(style.sky.cloud);
    const float glow = style.sky.cloudGlow;
    // Blue glows 4% more than red and green: a cloudGlow of 0.5 gives 0.5, 0.5, 0.52.
    clouds->SetColor("_EmissionColor", {glow, glow, glow * 1.04f, 1});
}

}  // namespace content::world
