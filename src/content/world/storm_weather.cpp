/*
 * Assembles a level's storm: a controller wired to the sky blend, the fog volumes, the rain and
 * the level geometry, with a lightning flash beside it. BuildStormWeather calls the helpers, each
 * of which makes one part and leaves it at its clear state: fog at no weight, rain at no rate,
 * overlay at no alpha, flash inactive. The sun and the "Biome Fog" object are looked up once, so
 * they must exist before the call. Materials, the fog profile and its ramp are found by name
 * first, so a replayed level reuses them.
 */
#include "content/world/storm_weather.h"

#include <string>

#include "content/ui_kit.h"
#include "content/world/biome_look.h"
#include "content/world/rain_sheet.h"
#include "content/world/rain_streaks.h"
#include "content/world/storm_look.h"
#include "content/world/storm_materials.h"
#include "hazards/lightning_flash.h"
#include "hazards/rain_overlay.h"
#include "hazards/skybox_lerp.h"
#include "hazards/storm_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/render/gradient.h"
#include "platform/render/gradient_texture.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/post_process_effects.h"
#include "platform/render/post_process_profile.h"
#include "platform/render/post_process_volume.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader.h"

namespace content::world {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kRainPerSecond = 300;  // at full storm
constexpr float kDropLife = 1.0f;

// The World's material of that name, made the first time, in `color` every time.
engine::Material* RainMaterial(const char* name, const Color& color) {
    auto* m = engine::World::current().assets().Find<engine::Material>(name);
    if (!m) m = engine::Material::Create(name, engine::Shader::Find("Unlit/Transparent"));
    // Set on a found material too, since a fade may have left another alpha in it; this is what
    // puts the overlay back to invisible on a replay.
    m->SetColor(color);
    return m;
}

// Takes the first directional light found. With none it returns null, and StormLook then leaves
// the sun out.
engine::Light* FindSun() {
    for (engine::Light* l : engine::FindObjectsOfType<engine::Light>())
        if (l->type == engine::LightType::Directional) return l;
    return nullptr;
}

// The storm's fog: denser than the clear fog, on a ramp of its own that StormLook re-bakes.
engine::PostProcessVolume* StormFog(const TerrainStyle& clear, const TerrainStyle& storm, engine::Texture2D*& ramp) {
    auto& assets = engine::World::current().assets();
    const std::string name = "World/StormFog/" + clear.name;
    auto* profile = assets.Find<engine::PostProcessProfile>(name);
    if (!profile) profile = engine::PostProcessProfile::Create(name);
    auto* fog = profile->AddSettings<engine::StylizedFogSettings>();
    fog->fogMode.Override(engine::FogMode::ExponentialSquared);
    fog->density.Override(storm.sky.fogDensity);
    // Handed back through the reference so that StormLook bakes into the very texture this fog
    // reads. A new ramp starts in the clear colours.
    ramp = assets.Find<engine::Texture2D>(name + " ramp");
    if (!ramp)
        ramp = engine::CreateGradientTexture(name + " ramp", engine::Gradient::Ramp(clear.sky.fog, clear.sky.horizon), 64);
    fog->gradientTexture.Override(ramp);
    fog->excludeSky.Override(true);

    auto* volume = GameObject::Create("Storm Fog")->AddComponent<engine::PostProcessVolume>();
    volume->isGlobal = true;
    volume->priority = 1;  // over the clear fog
    // Adds nothing to the picture until its weight is raised.
    volume->weight = 0;
    volume->SetProfile(profile);
    return volume;
}

engine::ParticleSystem* BuildRain(engine::Transform& camera) {
    GameObject* go = GameObject::Create("Rain", &camera);
    // Ahead of and above the camera, emitting straight down its up axis.
    go->transform().localPosition = {0, 7, 15};
    go->transform().localRotation = engine::Quaternion::Euler(90, 0, 0);
    auto* rain = go->AddComponent<engine::ParticleSystem>();
    // Drops already falling stay on their own course when the camera, which carries the emitter,
    // turns or moves. RainStreaks also reads their positions as world positions.
    rain->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    rain->main.startLifetime = kDropLife;
    rain->main.startSpeed = engine::MinMaxValue(15, 19);
    // At full storm 300 drops a second living one second keep about 300 alive; the cap of 390
    // leaves room for uneven frames.
    rain->main.maxParticles = static_cast<int>(kRainPerSecond * kDropLife * 1.3f);
    rain->shape.shapeType = engine::ParticleSystemShapeType::Box;
    rain->shape.scale = {26, 34, 1};  // across, ahead (local y is the camera's forward), fall
    // No drops fall until the rate is raised; the controller gets the full rate as its rainAmount.
    rain->emission.rateOverTimeMultiplier = 0;

    // Made without a parent, unlike the emitter: its vertices are world positions, and a camera
    // parent would move them a second time.
    GameObject* drawn = GameObject::Create("Rain Streaks");
    drawn->AddComponent<engine::MeshFilter>();
    auto* renderer = drawn->AddComponent<engine::MeshRenderer>();
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    renderer->SetSharedMaterial(RainMaterial("World/Rain/Streaks", Color::white));
    auto* streaks = drawn->AddComponent<RainStreaks>();
    streaks->rain = rain;
    streaks->viewer = &camera;
    return rain;
}

void BuildRainOverlay(engine::Transform& camera) {
    GameObject* go = GameObject::Create("Rain Overlay", &camera);
    go->AddComponent<engine::MeshFilter>(RainSheetMesh());
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    // Its own material: the overlay fades its alpha, starting from none.
    renderer->SetMaterial(RainMaterial("World/Rain/Overlay", {0.82f, 0.86f, 0.94f, 0}));
    auto* overlay = go->AddComponent<RainOverlay>();
    overlay->maxAlpha = 0.45f;
    // The scroll moves the local position, so under this parent the sheet slides along the
    // camera's own up axis, however the camera tilts.
    go->AddComponent<RainSheetScroll>();
}

LightningFlash* BuildLightning() {
    engine::Canvas* canvas = ui::Canvas(nullptr, "Storm Canvas", 30);
    engine::CanvasGroup* flash = ui::FullScreenGroup(&canvas->transform(), "Flash", {0.88f, 0.92f, 1, 0.9f}, 0);
    // The group covers the whole screen and would otherwise catch input meant for what lies
    // beneath.
    flash->blocksRaycasts = false;
    flash->interactable = false;
    flash->gameObject().SetActive(false);
    // Sits on the canvas, not on the flash object, because that object starts inactive and a
    // behaviour on it would not run.
    auto* lightning = canvas->gameObject().AddComponent<LightningFlash>();
    lightning->flash = flash;
    return lightning;
}

}  // namespace

StormWeather BuildStormWeather(const TerrainStyle& clear, GameObject& geometry, engine::Transform* camera) {
    engine::World::BuildScope scope;
    // Done before the controller is made, so the storm variant is already registered when the
    // controller starts work.
    RegisterStormMaterials();
    TerrainStyle storm = TerrainStyle::Storm(clear);
    // Heavier overhead than the storm biome's sky: the clouds close in as it sets in.
    storm.sky.top = Color::Lerp(storm.sky.top, {0.16f, 0.19f, 0.24f, 1}, 0.45f);
    // Must follow the change to the top colour, as the horizon takes a fifth of the new top, not
    // the old one.
    storm.sky.horizon = Color::Lerp(storm.sky.horizon, storm.sky.top, 0.2f);

    GameObject* root = GameObject::Create("Storm");
    // Made before the controller, so it wakes first and holds the scene's sky when the controller
    // pushes the clear amount.
    auto* sky = root->AddComponent<SkyboxLerp>();
    sky->mat1 = SkyMaterial(clear);
    sky->mat2 = SkyMaterial(storm);

    auto* look = root->AddComponent<StormLook>();
    look->clear = clear.sky;
    look->storm = storm.sky;
    look->sun = FindSun();

    auto* controller = root->AddComponent<StormController>();
    controller->geometry = &geometry;
    controller->skyboxLerp = sky;
    // Found by name, so renaming that object would silently leave the controller without the clear
    // fog.
    if (GameObject* clearFog = GameObject::Find("Biome Fog"))
        controller->postFX = clearFog->GetComponent<engine::PostProcessVolume>();
    // Also fills in look->fogRamp, which StormLook needs before the first storm amount is pushed.
    controller->stormPostFX = StormFog(clear, storm, look->fogRamp);
    // Without a camera there is no rain or overlay, but the sky, fog, light and lightning still
    // work.
    if (camera) {
        controller->rainParticles = BuildRain(*camera);
        controller->rainAmount = kRainPerSecond;
        BuildRainOverlay(*camera);
    }
    return {controller, BuildLightning()};
}

}  // namespace content::world
