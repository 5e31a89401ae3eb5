#include "content/chase/chase_effects.h"


#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "audio/chase_ambient_sounds.h"
#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "content/chase/course_file.h"
#include "content/host_audio.h"
#include "content/sound/chase_layers.h"
#include "content/world/low_poly.h"
#include "content/world/world_assets.h"
#include "flight/barrel_roll_fx_controller.h"
#include "flight/burst_ring_fx.h"
#include "flight/flying_bird_animator.h"
#include "hazards/hazard_system.h"
#include "hazards/large_tunnel_fx_controller.h"
#include "hazards/obstacle_hit.h"
#include "hazards/simple_passive_hazard.h"
#include "hazards/small_tunnel_controller.h"
#include "hazards/so_tunnel_zones.h"
#include "hazards/tunnel_segments.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/held_meshes.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/particle_system_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/trail_renderer.h"
#include "platform/spline/spline.h"
#include "render/culling_group_system.h"
#include "render/simple_distance_culling.h"
#include "ui/accessibility.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace content::chase {

namespace {

// A hit flashes in the hazard cue, a little see-through.
Color HitFlashColour() {
    Color c = Accessibility::CueColour(Cue::Hazard);
    c.a = 0.9f;
    return c;
}

// The shader every tunnel-like effect is drawn with (assets/shaders/tunnel.*).
constexpr const char* kTunnelShader = "Flockchase/Tunnel";
// Course distance one tunnel segment covers: short enough that the closed stretches cost nothing.
constexpr float kSegmentLength = 40;
constexpr float kRingStep = 1.5f;
constexpr int kTunnelSides = 16;
// The tunnel's wall sits a little outside the record's radius: the bird inside it is in the roll zone.
constexpr float kTunnelWallFactor = 1.3f;
constexpr float kDefaultTunnelRadius = 1.6f;
constexpr float kPlayerModelScale = 1.35f;

engine::Material* SharedMaterial(const std::string& name, const char* shader, int queue, Color color) {
    auto& assets = engine::World::current().assets();
    if (auto* m = assets.Find<engine::Material>(name)) return m;
    // The tunnel shader is the game's own; the others are built in.
    engine::Shader* s = std::string_view(shader) == kTunnelShader ? engine::Shader::Register(shader, queue)
                                                                   : engine::Shader::Find(shader);
    auto* m = engine::Material::Create(name, s);
    m->SetRenderQueue(queue);
    m->SetColor(color);
    return m;
}

engine::Material* TunnelMaterial(const std::string& name, Color color) {
    return SharedMaterial(name, kTunnelShader, engine::RenderQueue::Transparent, color);
}

template <class T>
T* SharedAsset(const std::string& name) {
    auto& assets = engine::World::current().assets();
    if (T* found = assets.Find<T>(name)) return found;
    return assets.Create<T>(name);
}

GameObject* Drawn(const std::string& name, Transform* parent, engine::Mesh* mesh, engine::Material* material) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// ---- Meshes ----

// Which way the front faces of a grid of rings point: towards its axis (a tube flown through) or
// away from it (a shell seen from outside). The vertices are laid out ring by ring, each ring
// `columns + 1` long with its seam vertex repeated, and each ring turning the same way round.
enum class Facing { Inward, Outward };

// Two triangles for every cell between neighbouring rings.
std::vector<int> GridTriangles(int rings, int columns, Facing facing) {
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(std::max(0, rings - 1) * columns * 6));
    const int row = columns + 1;
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < columns; ++s) {
            const int a = r * row + s, b = a + 1, c = a + row, e = c + 1;
            if (facing == Facing::Inward)
                indices.insert(indices.end(), {a, c, b, b, c, e});
            else
                indices.insert(indices.end(), {a, b, c, b, e, c});
        }
    return indices;
}

// A tube of rings along the course from `from` to `to` (course distance), smooth, normals outward;
// uv.x is the normalised course distance, uv.y runs once around.
void FillCourseTube(engine::Mesh& mesh, const engine::Spline& spline, float from, float to, float radius) {
    const float length = std::max(spline.length(), 1e-3f);
    const int rings = std::max(2, static_cast<int>(std::ceil((to - from) / kRingStep)) + 1);
    for (int r = 0; r < rings; ++r) {
        const float d = from + (to - from) * static_cast<float>(r) / static_cast<float>(rings - 1);
        const float tf = spline.DistanceToTF(d);
        const Vector3 centre = spline.GetWorldPosition(tf);
        const Quaternion frame = spline.GetWorldOrientation(tf, engine::SplineUp::World);
        for (int s = 0; s <= kTunnelSides; ++s) {
            const float a = 2 * engine::Mathf::PI * static_cast<float>(s) / kTunnelSides;
            const Vector3 out = frame * Vector3{std::cos(a), std::sin(a), 0};
            mesh.vertices.push_back(centre + out * radius);
            mesh.normals.push_back(out);
            mesh.colors.push_back(Color::white);
            mesh.uv.push_back(Vector2{d / length, static_cast<float>(s) / kTunnelSides});
        }
    }
    mesh.SetTriangles(GridTriangles(rings, kTunnelSides, Facing::Inward));
    mesh.RecalculateBounds();
}

// A straight tube along local z from -half to +half, uv.x along it.
engine::Mesh* StraightTube(const std::string& name, float radius, float half, int rings) {
    auto& assets = engine::World::current().assets();
    if (auto* m = assets.Find<engine::Mesh>(name)) return m;
    auto* mesh = assets.Create<engine::Mesh>(name);
    for (int r = 0; r < rings; ++r) {
        const float u = static_cast<float>(r) / static_cast<float>(rings - 1);
        // Narrower towards both ends, so it reads as a rushing sleeve rather than a pipe.
        const float taper = 0.6f + 0.4f * std::sin(u * engine::Mathf::PI);
        for (int s = 0; s <= kTunnelSides; ++s) {
            const float a = 2 * engine::Mathf::PI * static_cast<float>(s) / kTunnelSides;
            const Vector3 out{std::cos(a), std::sin(a), 0};
            mesh->vertices.push_back(out * (radius * taper) + Vector3{0, 0, -half + 2 * half * u});
            mesh->normals.push_back(out);
            mesh->colors.push_back(Color::white);
            mesh->uv.push_back(Vector2{0.02f + 0.96f * u, static_cast<float>(s) / kTunnelSides});
        }
    }
    mesh->SetTriangles(GridTriangles(rings, kTunnelSides, Facing::Inward));
    mesh->RecalculateBounds();
    return mesh;
}

// A smooth sphere whose uv sits mid-window, for the tunnel shader's soft glow.
engine::Mesh* GlowShell() {
    auto& assets = engine::World::current().assets();
    if (auto* m = assets.Find<engine::Mesh>("Chase/GlowShell")) return m;
    auto* mesh = assets.Create<engine::Mesh>("Chase/GlowShell");
    constexpr int kStacks = 10, kSlices = 16;
    for (int i = 0; i <= kStacks; ++i) {
        const float v = engine::Mathf::PI * static_cast<float>(i) / kStacks;
        for (int j = 0; j <= kSlices; ++j) {
            const float a = 2 * engine::Mathf::PI * static_cast<float>(j) / kSlices;
            const Vector3 n{std::sin(v) * std::cos(a), std::cos(v), std::sin(v) * std::sin(a)};
            mesh->vertices.push_back(n * 0.5f);
            mesh->normals.push_back(n);
            mesh->colors.push_back(Color::white);
            mesh->uv.push_back(Vector2{0.5f, static_cast<float>(j) / kSlices});
        }
    }
    mesh->SetTriangles(GridTriangles(kStacks + 1, kSlices, Facing::Outward));
    mesh->RecalculateBounds();
    return mesh;
}

// A coil of two turns around local z: a flat ribbon spiralling round the bird during a roll.
engine::Mesh* RollCoil() {
    auto& assets = engine::World::current().assets();
    if (auto* m = assets.Find<engine::Mesh>("Chase/RollCoil")) return m;
    world::LowPolyMesh lp;
    constexpr int kSteps = 56;
    constexpr float kRadius = 0.85f, kLength = 2.6f, kWidth = 0.16f, kTurns = 2;
    const Color head{1, 0.95f, 0.7f, 1}, tail{1, 0.75f, 0.3f, 1};
    for (int i = 0; i < kSteps; ++i) {
        auto at = [&](int k, float w) {
            const float u = static_cast<float>(k) / kSteps;
            const float a = 2 * engine::Mathf::PI * kTurns * u;
            const float r = kRadius * (0.7f + 0.3f * u);
            return Vector3{std::cos(a) * r, std::sin(a) * r, -kLength * 0.5f + kLength * u + w};
        };
        const Color c = Color::Lerp(tail, head, static_cast<float>(i) / kSteps);
        const Vector3 a0 = at(i, -kWidth), a1 = at(i, kWidth), b0 = at(i + 1, -kWidth), b1 = at(i + 1, kWidth);
        lp.Triangle(a0, b0, a1, c);
        lp.Triangle(a1, b0, b1, c);
    }
    return lp.Build("Chase/RollCoil");
}

engine::Mesh* BurstTorus() {
    auto& assets = engine::World::current().assets();
    if (auto* m = assets.Find<engine::Mesh>("Chase/BurstRing")) return m;
    world::LowPolyMesh lp;
    world::AddTorus(lp, 0.9f, 0.12f, 24, 4, Color::white, Color{0.85f, 0.95f, 1, 1});
    return lp.Build("Chase/BurstRing");
}

// ---- Tunnels ----

void BuildTunnels(const CourseFile& course, const std::string& sceneName, GameObject& chase) {
    const engine::Spline& spline = *chase.GetComponent<ChaseSequence>()->spline;
    SOTunnelZones* zones = SharedAsset<SOTunnelZones>(course.shared.tunnelZones);
    float radius = 0;
    for (const ChasedBirdSetup& bird : course.chasedBirdSetups) radius = std::max(radius, bird.fartRadius);
    if (radius <= 0) radius = kDefaultTunnelRadius;

    GameObject* root = GameObject::Create("Tunnels", &chase.transform());
    GameObject* small = GameObject::Create("SmallTunnel", &root->transform());
    engine::Material* smallMat = TunnelMaterial("SmallTunnel", Accessibility::CueColour(Cue::Tunnel));
    auto* segments = small->AddComponent<TunnelSegments>();
    segments->tunnelMaterial = smallMat;
    // The course's tube is this level's alone: held while the level is on, emptied when it goes.
    auto* tubes = root->AddComponent<engine::MeshHolder>();
    const float length = spline.length();
    const int count = std::max(1, static_cast<int>(std::ceil(length / kSegmentLength)));
    for (int i = 0; i < count; ++i) {
        const float from = length * static_cast<float>(i) / count, to = length * static_cast<float>(i + 1) / count;
        engine::Mesh* mesh = tubes->Hold(fmt::format("Tunnel/{}/{:.3f}/{}", sceneName, radius, i), [&](engine::Mesh& m) {
            FillCourseTube(m, spline, from, to, radius * kTunnelWallFactor);
        });
        GameObject* part = Drawn(fmt::format("Segment {}", i), &small->transform(), mesh, smallMat);
        segments->segments.push_back({part->GetComponent<engine::MeshRenderer>(), from / length, to / length});
    }
    auto* controller = small->AddComponent<SmallTunnelController>();
    controller->_boostRange = zones;
    controller->_tunnelMat_Small = smallMat;

    // The large tunnel rides with the player's rig, so it follows the course and not the banking.
    Transform* rig = chase.transform().Find("Player SplineRig");
    GameObject* large = Drawn("LargeTunnel", rig, StraightTube("Chase/LargeTunnel", 2.2f, 9, 14),
                              TunnelMaterial("LargeTunnel", Accessibility::CueShade(Cue::Boost, Color{1, 0.86f, 0.55f, 0.7f})));
    engine::Material* largeMat = large->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    auto* largeSegments = large->AddComponent<TunnelSegments>();
    largeSegments->tunnelMaterial = largeMat;
    largeSegments->segments.push_back({large->GetComponent<engine::MeshRenderer>(), 0, 1});
    large->AddComponent<LargeTunnelFXController>()->_tunnelMat_Large = largeMat;
}

// ---- Trick effects ----

struct TrickFX {
    BurstRingFX* burst;
    BarrelRollFXController* coil;
};

TrickFX AddTrickEffects(Transform& bird, float size) {
    GameObject* burstObject = Drawn("BurstRing", &bird, BurstTorus(),
                                    SharedMaterial("Chase/BurstRing", "Unlit/Transparent", engine::RenderQueue::Transparent,
                                                   Color{1, 1, 1, 0}));
    burstObject->transform().localScale = Vector3::one * size;
    auto* burst = burstObject->AddComponent<BurstRingFX>();
    burst->burstRing = burstObject->GetComponent<engine::MeshRenderer>();

    GameObject* coilObject = Drawn("BarrelRollCoil", &bird, RollCoil(),
                                   SharedMaterial("Chase/RollCoil", "Unlit/Transparent", engine::RenderQueue::Transparent,
                                                  Color{1, 1, 1, 0}));
    coilObject->transform().localScale = Vector3::one * size;
    auto* coil = coilObject->AddComponent<BarrelRollFXController>();
    coil->coilMesh = coilObject->GetComponent<engine::MeshRenderer>();
    return {burst, coil};
}

engine::ParticleSystem* SmokeBurst(Transform& parent, const char* name, Color color, int count, float size) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = {0.8f, 1.4f};
    ps->main.startSpeed = {0.3f, 1.2f};
    ps->main.startSize = {size * 0.6f, size};
    ps->main.startRotation = {0.f, 360.f};
    ps->main.startColor = engine::MinMaxColor{color, Color{color.r * 0.9f, color.g * 0.92f, color.b * 0.95f, color.a}};
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;  // the cloud stays where it was laid
    ps->main.maxParticles = count * 2;
    ps->emission.rateOverTimeMultiplier = 0;
    ps->emission.SetBursts({engine::ParticleBurst{0, count}});
    ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.6f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{Color::white, 0}, {Color::white, 1}}, {{0, 0}, {1, 0.15f}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 0.5f, 1, 1.8f);
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(world::SmokeParticleMaterial());
    return ps;
}

// Sparks streaming out to one side: the way the boss wants the swipe.
engine::ParticleSystem* SwipeSparks(Transform& parent, const char* name, float side) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = {side * 0.6f, 0.1f, 0};
    go->transform().localRotation = Quaternion::Euler(0, side * 90, 0);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = {0.5f, 0.8f};
    ps->main.startSpeed = {4.f, 7.f};
    ps->main.startSize = {0.18f, 0.3f};
    ps->main.startColor = engine::MinMaxColor{Color{1, 0.92f, 0.45f, 1}, Color{1, 0.75f, 0.25f, 1}};
    ps->main.maxParticles = 80;
    ps->emission.rateOverTimeMultiplier = 90;
    ps->shape.shapeType = engine::ParticleSystemShapeType::Cone;
    ps->shape.angle = 12;
    ps->shape.radius = 0.1f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{Color::white, 0}, {Color::white, 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
        SharedMaterial("Chase/Sparks", "Particles/Additive", engine::RenderQueue::Transparent, Color::white));
    return ps;
}

void BuildPlayerEffects(GameObject& chase) {
    Transform* playerTransform = chase.transform().Find("Player SplineRig/Player");
    if (!playerTransform) return;
    auto* anim = playerTransform->gameObject().GetComponent<FlyingBirdAnimator>();
    // The model turns towards where the bird is going: the banking sits inside the turn.
    GameObject* sideTurn = GameObject::Create("SideTurn", playerTransform);
    if (Transform* banking = playerTransform->Find("Banking")) banking->SetParent(&sideTurn->transform(), false);
    // Drawn larger than the birds it chases: it is seen from behind, a few metres ahead of the camera.
    if (Transform* model = sideTurn->transform().Find("Banking/BirdModel")) model->localScale = model->localScale * kPlayerModelScale;
    const TrickFX fx = AddTrickEffects(*playerTransform, 1.2f);
    if (anim) {
        anim->sideTurnTransform = &sideTurn->transform();
        anim->burstFX = fx.burst;
        anim->barrelRollFX = fx.coil;
    }
    // The boost trail runs straight away from the camera: kept short and light, it marks the boost
    // without laying a flat band over the course.
    if (Transform* trail = playerTransform->Find("BoostTrail"))
        if (auto* ribbon = trail->gameObject().GetComponent<engine::TrailRenderer>()) {
            ribbon->time = 0.3f;
            ribbon->startColor.a = 0.55f;
        }
    // The tunnel glow: a soft shell of smoke around the bird while it is in a roll zone.
    if (Transform* glow = playerTransform->Find("TunnelGlow")) {
        glow->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh = GlowShell();
        glow->localScale = Vector3::one * 1.9f;
        auto* renderer = glow->gameObject().GetComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(TunnelMaterial("Chase/TunnelGlow", Color{0.6f, 0.9f, 1, 0}));
        if (auto* player = playerTransform->gameObject().GetComponent<ChaserPlayer>()) player->trickModeGlow = renderer;
    }
}

void BuildChasedBirdEffects(GameObject& chase) {
    for (ChasedBird* bird : chase.GetComponentsInChildren<ChasedBird>(true)) {
        Transform& t = bird->transform();
        const TrickFX fx = AddTrickEffects(t, 1.0f);
        if (auto* anim = bird->gameObject().GetComponent<FlyingBirdAnimator>()) {
            anim->burstFX = fx.burst;
            anim->barrelRollFX = fx.coil;
        }
        // Recruits spin through the bird's own animator ("rollright").
        bird->_rollAnimator = bird->gameObject().GetComponent<engine::Animator>();
        bird->trickModeParticles = SmokeBurst(t, "TrickSmoke", Color{0.95f, 0.96f, 1, 0.45f}, 12, 0.7f);
        bird->swipeDirectionParticles_Right = SwipeSparks(t, "SwipeParticles_R", 1);
        bird->swipeDirectionParticles_Left = SwipeSparks(t, "SwipeParticles_L", -1);
    }
}

// ---- Sound layers ----

engine::AudioClip* LoopClip(const char* name, sound::Mono (*make)(int)) {
    auto& assets = engine::World::current().assets();
    if (auto* clip = assets.Find<engine::AudioClip>(name)) return clip;
    const sound::Mono pcm = make(kLoopSoundRate);
    return engine::AudioClip::Create(name, static_cast<int>(pcm.size()), 1, kLoopSoundRate, pcm);
}

engine::AudioSource* LayerSource(GameObject& go, engine::AudioClip* clip) {
    auto* source = go.AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->volume = 0;
    source->playOnAwake = true;
    // Through the effects group: the effects volume and the slow-motion pitch reach the layers.
    if (auto* mixer = engine::World::current().assets().Find<engine::AudioMixer>("ZorlanMixer"))
        source->outputAudioMixerGroup = mixer->FindGroup("SFX");
    return source;
}

void BuildSoundLayers(GameObject& chase) {
    GameObject* root = GameObject::Create("Sound Layers", &chase.transform());
    GameObject* wind = GameObject::Create("Wind", &root->transform());
    LayerSource(*wind, LoopClip("Chase/WindLayer", sound::ChaseWindLoop));
    wind->AddComponent<WindAmbientSound>();
    GameObject* contrail = GameObject::Create("Contrail", &root->transform());
    LayerSource(*contrail, LoopClip("Chase/ContrailLayer", sound::ContrailRushLoop));
    contrail->AddComponent<ContrailAmbienceSound>();
}

// ---- Obstacles ----

// A red shell around an obstacle, shown for a moment when something flies into it.
GameObject* HitFlash(Transform& parent, float radius) {
    GameObject* flash = Drawn("HitFlash", &parent, GlowShell(),
                              TunnelMaterial("Chase/HitFlash", HitFlashColour()));
    flash->transform().localScale = Vector3::one * (radius * 2);
    flash->SetActive(false);
    return flash;
}

void BuildObstacleHits(GameObject& chase) {
    const auto roots = chase.scene().GetRootGameObjects();
    for (GameObject* root : roots) {
        if (root->name == "Hazards") {
            for (HazardSystem* hazard : root->GetComponentsInChildren<HazardSystem>(true)) {
                Transform* zone = hazard->_dangerZoneTransform.get();
                if (!zone) continue;
                const float r = std::max(hazard->_dangerZoneSize, 0.5f);
                zone->gameObject().AddComponent<engine::SphereCollider>(r)->isTrigger = true;
                auto* hit = zone->gameObject().AddComponent<ObstacleHit>();
                hit->hitCanvas = HitFlash(*zone, r);
            }
        } else if (root->name == "Bushes") {
            for (SimplePassiveHazard* bush : root->GetComponentsInChildren<SimplePassiveHazard>(true)) {
                auto* collider = bush->gameObject().GetComponent<engine::SphereCollider>();
                auto* hit = bush->gameObject().AddComponent<ObstacleHit>();
                hit->hitCanvas = HitFlash(bush->transform(), collider ? collider->radius : 1.5f);
            }
        }
    }
}

// ---- Culling ----

void BuildCulling(GameObject& chase, GameObject& terrain) {
    // The scenery's renderers switch off while the camera cannot see them; whole chunks of trees
    // and rocks switch off far from where the player looks.
    for (Transform* chunk : terrain.transform().children())
        if (Transform* scatter = chunk->Find("Scatter")) scatter->gameObject().AddComponent<SimpleDistanceCulling>();
    terrain.AddComponent<CullingGroupSystem>();
    if (Transform* camera = chase.transform().Find("ChaseCamera/Main Camera"))
        camera->gameObject().AddComponent<SimpleCullingSystem>();
}

}  // namespace

void BuildChaseEffects(const CourseFile& course, const std::string& sceneName, GameObject& chase, GameObject& terrain) {
    engine::World::BuildScope scope;
    BuildTunnels(course, sceneName, chase);
    BuildPlayerEffects(chase);
    BuildChasedBirdEffects(chase);
    BuildSoundLayers(chase);
    BuildObstacleHits(chase);
    BuildCulling(chase, terrain);
    BuildChaseHud(chase);
}

}  // namespace content::chase
