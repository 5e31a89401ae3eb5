/*
 * Builds the course's props as game objects under a given parent. Apart from the smoke puff, which
 * is a particle system, each builder names its mesh after the inputs that shape it, lets Cached
 * find or generate that mesh, has Drawn put it on a new object, and then adds a collider where the
 * prop needs one. Props with equal inputs therefore share a mesh, and a seed fixes a prop's look.
 */
#include "content/world/props.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/world/low_poly.h"
#include "content/world/world_assets.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/particle_system_renderer.h"

namespace content::world {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// A string that does not parse comes out magenta, which stands out on screen instead of failing
// silently.
Color Hex(const char* hex) { return engine::Color::FromHex(hex).value_or(Color::magenta); }

// The mesh asset of that name, built by `make` the first time it is asked for in this World.
template <class Make>
engine::Mesh* Cached(const std::string& name, Make make) {
    // A hit returns at once and `make` never runs, so the name must carry every value the shape
    // depends on. Leave one out and the first variant built would be handed to all the others.
    if (auto* m = engine::World::current().assets().Find<engine::Mesh>(name)) return m;
    LowPolyMesh lp;
    make(lp);
    return lp.Build(name);
}

// The material is set as shared, so all props drawn with it follow a change to it, as the clouds
// do when the biome's look is applied.
GameObject* Drawn(const char* name, engine::Transform* parent, engine::Mesh* mesh, engine::Material* material) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

}  // namespace

GameObject* BuildRing(engine::Transform* parent) {
    constexpr float kRadius = 3.2f;
    engine::Mesh* mesh = Cached("World/Ring", [](LowPolyMesh& m) {
        AddTorus(m, kRadius, 0.5f, 20, 6, Hex("#F4FBFF"), Hex("#A9D8F0"));
    });
    GameObject* ring = Drawn("Ring", parent, mesh, RingMaterial());
    // The trigger is a ball, not a disc: it reaches 3.2 in front of and behind the ring as well as
    // out to the tube's centre line.
    ring->AddComponent<engine::SphereCollider>(kRadius)->isTrigger = true;
    return ring;
}

GameObject* BuildBoulder(engine::Transform* parent, float size, uint64_t seed) {
    const std::string name = "World/Boulder " + std::to_string(seed) + " " + std::to_string(size);
    engine::Mesh* mesh = Cached(name, [&](LowPolyMesh& m) {
        // Draws run in a fixed order, stone colour first and then the blob. Adding or moving one
        // changes the look of every existing seed.
        engine::RandomStream rng(seed);
        const Color stone = Color::Lerp(Hex("#8E8A80"), Hex("#9A8470"), rng.value());
        // `size` is the full width before roughness: size 4 gives radii 2, 1.64 and 1.84, each
        // corner then moved by up to 20%.
        const float r = size * 0.5f;
        AddBlob(m, {0, 0, 0}, {r, r * 0.82f, r * 0.92f}, 1, 0.2f, stone, rng, 0.08f);
    });
    GameObject* boulder = Drawn("Boulder", parent, mesh, VertexLitMaterial());
    // Inside the rock's narrowest side: a graze on a bulge is forgiven, a hit is a hit.
    const Vector3 e = mesh->bounds().extents;
    boulder->AddComponent<engine::SphereCollider>(0.95f * std::min({e.x, e.y, e.z}), mesh->bounds().center);
    return boulder;
}

GameObject* BuildLog(engine::Transform* parent, float length, uint64_t seed) {
    constexpr float kRadius = 0.55f;
    const std::string name = "World/Log " + std::to_string(seed) + " " + std::to_string(length);
    engine::Mesh* mesh = Cached(name, [&](LowPolyMesh& m) {
        engine::RandomStream rng(seed);
        // Modelled standing along y and centred on the origin, so the stubs can be placed by
        // height; the last step lays trunk and stubs along x together.
        LowPolyMesh upright;
        AddPrism(upright, {0, -length * 0.5f, 0}, kRadius, length, 7, Jitter(Hex("#70492C"), rng), Hex("#D9B27C"),
                 true, rng.Range(0.f, 50.f));
        // A broken branch stub or two.
        for (int i = 0; i < 2; ++i) {
            LowPolyMesh stub;
            // The stub starts on the trunk's axis, which hides its open bottom. Even at the
            // smallest tilt of 40 degrees its tip lies about 0.71 from the axis, clear of the
            // trunk's 0.55.
            AddFrustum(stub, {0, 0, 0}, 0.22f, 0.14f, 1.1f, 5, Hex("#5E3D25"), Hex("#C9A06C"));
            const float y = rng.Range(-length * 0.35f, length * 0.35f);
            // The extra 180 degrees makes the second stub lean toward the other end of the log.
            const auto at = engine::Matrix4x4::TRS({0, y, 0}, engine::Quaternion::Euler(rng.Range(40.f, 70.f), 0,
                                                                                         rng.Range(-30.f, 30.f) + 180.f * i),
                                                   {1, 1, 1});
            upright.Append(stub, at);
        }
        m.Append(upright, engine::Matrix4x4::Rotate(engine::Quaternion::Euler(0, 0, 90)));
    });
    GameObject* log = Drawn("Log", parent, mesh, VertexLitMaterial());
    // The prism's flat sides, not its edges, bound the capsule.
    log->AddComponent<engine::CapsuleCollider>(kRadius * std::cos(engine::Mathf::PI / 7), length, 0);
    return log;
}

GameObject* BuildBush(engine::Transform* parent, float size, uint64_t seed) {
    const std::string name = "World/Bush " + std::to_string(seed) + " " + std::to_string(size);
    engine::Mesh* mesh = Cached(name, [&](LowPolyMesh& m) {
        engine::RandomStream rng(seed);
        // Size 2 gives r = 0.6, so the leaf lumps spread 0.6 to each side and sit between 0.48 and
        // 0.78 high.
        const float r = size * 0.3f;
        const Color leaves[] = {Hex("#3E8A3A"), Hex("#4F9E40"), Hex("#2F7434")};
        for (int i = 0; i < 4; ++i) {
            const Vector3 c{rng.Range(-r, r), r * rng.Range(0.8f, 1.3f), rng.Range(-r, r)};
            AddBlob(m, c, {r * 1.2f, r, r * 1.2f}, 1, 0.18f, leaves[i % 3], rng, 0.07f);
        }
        // These small blobs spread wider and higher than the leaf lumps, so they tend to show at
        // the surface. Their radius is fixed and does not grow with the bush.
        for (int i = 0; i < 5; ++i) {
            const Vector3 c{rng.Range(-r, r) * 1.4f, r * rng.Range(1.2f, 2.0f), rng.Range(-r, r) * 1.4f};
            AddBlob(m, c, {0.16f, 0.16f, 0.16f}, 0, 0.1f, Hex("#D8433B"), rng);
        }
    });
    GameObject* bush = Drawn("Bush", parent, mesh, VertexLitMaterial());
    // A trigger, so a bush reports contact without stopping anything. For size 2 its radius is 1.2
    // around a centre 0.7 up, reaching a little below the bush's origin.
    auto* trigger = bush->AddComponent<engine::SphereCollider>(size * 0.6f, Vector3{0, size * 0.35f, 0});
    trigger->isTrigger = true;
    return bush;
}

GameObject* BuildCheckpointGate(engine::Transform* parent, float width, float height) {
    const std::string name = "World/Gate " + std::to_string(width) + " " + std::to_string(height);
    engine::Mesh* mesh = Cached(name, [&](LowPolyMesh& m) {
        // The fixed seed makes all gates of one size identical, which lets the mesh name leave it
        // out.
        engine::RandomStream rng(7);
        const Color paint[] = {Hex("#F6F1E4"), Hex("#E0523A")};
        const int stripes = 6;
        for (float side : {-1.f, 1.f}) {
            const float x = side * width * 0.5f;
            for (int i = 0; i < stripes; ++i)
                AddPrism(m, {x, height * i / stripes, 0}, 0.42f, height / stripes, 6, paint[i % 2], paint[i % 2]);
            // The knob's centre is 0.55 above the post and its radius about 0.7, so it sinks
            // slightly into the top and leaves no gap.
            AddBlob(m, {x, height + 0.55f, 0}, {0.7f, 0.7f, 0.7f}, 1, 0.05f, Hex("#F2C14E"), rng, 0.03f);
        }
        // The banner sags a little between the posts; two rows of checks across it.
        const int cols = 12;
        const float top = height - 0.3f, depth = 2.2f;
        // Gives a point on the banner, `down` below its top edge. The sag is a parabola: 0 at both
        // posts, 0.3375 a quarter of the way across and the full 0.45 in the middle.
        auto at = [&](int i, float down) {
            const float t = static_cast<float>(i) / cols;
            const float sag = 0.45f * (1 - (2 * t - 1) * (2 * t - 1));
            return Vector3{-width * 0.5f + width * t, top - sag - down, 0};
        };
        const Color checks[] = {Hex("#FDF6E3"), Hex("#2E3A59")};
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < cols; ++i) {
                // The first row ends at 1.1, exactly where the second begins, so the rows join
                // without a seam.
                const float d0 = depth * row / 2, d1 = depth * (row + 1) / 2;
                const Vector3 a = at(i, d0), b = at(i + 1, d0), c = at(i + 1, d1), d = at(i, d1);
                // Adding the row shifts the pattern by one, so squares that touch along an edge
                // differ in colour.
                const Color col = checks[(i + row) % 2];
                // Front faces toward -z, the side a player flies in from.
                m.Triangle(a, b, c, col);
                m.Triangle(a, c, d, col);
            }
    });
    GameObject* gate = Drawn("Checkpoint Gate", parent, mesh, VertexLitMaterial());
    // Narrower than the gate so that it stays between the posts: at width 12 it ends at 5.5 on
    // each side, while a post of radius 0.42 begins at 5.58. It reports a pass and blocks nothing.
    auto* trigger = gate->AddComponent<engine::BoxCollider>(Vector3{width - 1, height, 3}, Vector3{0, height * 0.5f, 0});
    trigger->isTrigger = true;
    return gate;
}

GameObject* BuildSmokePuff(engine::Transform* parent, uint64_t seed) {
    GameObject* go = GameObject::Create("Smoke Puff", parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // Automatic seeding has to be off for the given seed to count. Only its low 32 bits are kept,
    // so seeds that differ above them look alike.
    ps->useAutoRandomSeed = false;
    ps->randomSeed = static_cast<uint32_t>(seed);
    ps->main.duration = 2;
    ps->main.loop = true;
    ps->main.startLifetime = {1.8f, 2.6f};
    ps->main.startSpeed = {0.4f, 1.2f};
    ps->main.startSize = {1.6f, 2.8f};
    ps->main.startRotation = {0.f, 360.f};
    ps->main.startColor = engine::MinMaxColor{Color{0.93f, 0.93f, 0.95f, 0.7f}, Color{0.82f, 0.84f, 0.88f, 0.7f}};
    ps->main.gravityModifier = -0.02f;  // drifts up
    ps->main.maxParticles = 24;
    ps->emission.rateOverTimeMultiplier = 7;
    ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.8f;
    ps->colorOverLifetime.enabled = true;
    // White keys leave the start colour's tint alone. Opacity rises from 0 to full over the first
    // fifth of a particle's life, then fades to 0, so none pops in or out.
    ps->colorOverLifetime.color.SetKeys({{Color::white, 0}, {Color::white, 1}}, {{0, 0}, {1, 0.2f}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    // A particle starting at size 2 grows from 1.2 to 3.2 as it fades, like thinning smoke.
    ps->sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 0.6f, 1, 1.6f);
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(SmokeParticleMaterial());
    return go;
}

GameObject* BuildCloud(engine::Transform* parent, uint64_t seed) {
    const std::string name = "World/Cloud " + std::to_string(seed);
    engine::Mesh* mesh = Cached(name, [&](LowPolyMesh& m) {
        engine::RandomStream rng(seed);
        const int lumps = rng.Range(4, 8);
        for (int i = 0; i < lumps; ++i) {
            // Lumps along the cloud's length, biggest in the middle; all rest on one flat-ish base.
            const float t = lumps == 1 ? 0.f : static_cast<float>(i) / (lumps - 1) * 2 - 1;
            // The factor is 1.1 in the middle and 0.65 at the ends. With 5 lumps t runs -1, -0.5,
            // 0, 0.5, 1, and the second gets 0.9875.
            const float r = rng.Range(4.5f, 6.5f) * (1.1f - 0.45f * t * t);
            // Each lump's underside lies at 0.35r - 0.6r, a quarter of its radius below the
            // origin, so bigger lumps hang only slightly lower.
            const Vector3 c{t * 10 + rng.Range(-1.5f, 1.5f), r * 0.35f, rng.Range(-2.5f, 2.5f)};
            AddBlob(m, c, {r, r * 0.6f, r * 0.85f}, 1, 0.08f, Hex("#FFFFFF"), rng, 0.02f);
        }
    });
    // No collider is added, so clouds are scenery only. Their vertices are plain white, leaving
    // the tint to the shared material that ApplyBiomeLook colours.
    return Drawn("Cloud", parent, mesh, SoftTransparentMaterial());
}

}  // namespace content::world
