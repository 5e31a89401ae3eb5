// Physics query costs: a ground ray over a large terrain with many static boxes, and one fixed
// step of trigger detection for a moving body among many triggers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/physics/physics_all.h"
#include "platform/physics/physics_world.h"

using namespace engine;

namespace {

constexpr int kGrid = 256;
constexpr float kCell = 2.0f;
constexpr float kSpan = (kGrid - 1) * kCell;

float Ground(float x, float z) { return 12 * std::sin(x * 0.05f) * std::cos(z * 0.04f) + 4 * std::sin(x * 0.17f + z * 0.11f); }

// A 256 x 256 terrain with `boxes` static boxes standing on it.
struct Level {
    World world;
    TerrainCollider* terrain = nullptr;

    explicit Level(int boxes) {
        Random::InitState(42);
        auto field = HeightField::FromFunction(kGrid, kGrid, kCell, {0, 0, 0},
                                               [](int x, int z) { return Ground(x * kCell, z * kCell); });
        terrain = GameObject::Create("terrain")->AddComponent<TerrainCollider>(field);
        for (int i = 0; i < boxes; ++i) {
            auto* go = GameObject::Create("box");
            const Vector3 size{Random::Range(1.0f, 8.0f), Random::Range(1.0f, 12.0f), Random::Range(1.0f, 8.0f)};
            const float x = Random::Range(0.0f, kSpan), z = Random::Range(0.0f, kSpan);
            go->transform().localPosition = {x, field->SampleHeight(x, z) + size.y * 0.5f, z};
            go->transform().localRotation = Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0);
            go->AddComponent<BoxCollider>(size);
        }
        Physics::SyncTransforms();
    }
};

struct Cast {
    Vector3 origin, direction;
};

// Rays like a bird's ground check: from 5..60 units above the ground, halfway between down and a
// random heading (45 degrees below the horizon), or at a shallow look-ahead slant.
std::vector<Cast> Rays(const TerrainCollider& terrain, float downWeight) {
    std::vector<Cast> rays;
    for (int i = 0; i < 1024; ++i) {
        const float x = Random::Range(20.0f, kSpan - 20), z = Random::Range(20.0f, kSpan - 20);
        const Vector3 origin{x, terrain.SampleHeight({x, 0, z}) + Random::Range(5.0f, 60.0f), z};
        const Vector3 heading = Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0) * Vector3::forward;
        rays.push_back({origin, (heading + Vector3::down * downWeight).normalized()});
    }
    return rays;
}

void RunRays(benchmark::State& state, Level& level, const std::vector<Cast>& rays, float maxDistance) {
    size_t i = 0, hits = 0, casts = 0;
    for (auto _ : state) {
        const Cast& c = rays[i++ & 1023];
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, maxDistance);
        hits += found;
        ++casts;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(casts);
    (void)level;
}

void BM_RaycastTerrainAndBoxes(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    RunRays(state, level, Rays(*level.terrain, 1.0f), 500);
}
BENCHMARK(BM_RaycastTerrainAndBoxes)->Arg(1000)->Arg(4000)->Arg(16000);

void BM_RaycastShallowLookAhead(benchmark::State& state) {
    Level level(1000);
    RunRays(state, level, Rays(*level.terrain, 0.18f), 999);  // about 10 degrees down
}
BENCHMARK(BM_RaycastShallowLookAhead);

// `triggers` static trigger volumes scattered over the terrain's area, one body flying through.
void BM_TriggerStep(benchmark::State& state) {
    World world;
    Random::InitState(7);
    const int triggers = static_cast<int>(state.range(0));
    // Keep the density of a 500-trigger level as the count grows, so that the body meets as many.
    const float span = kSpan * std::sqrt(triggers / 500.0f);
    for (int i = 0; i < triggers; ++i) {
        auto* go = GameObject::Create("trigger");
        go->transform().localPosition = {Random::Range(0.0f, span), Random::Range(0.0f, 20.0f), Random::Range(0.0f, span)};
        Collider* c = i % 2 ? static_cast<Collider*>(go->AddComponent<SphereCollider>(Random::Range(2.0f, 5.0f)))
                            : go->AddComponent<BoxCollider>(Vector3{6, 6, 6});
        c->isTrigger = true;
    }
    auto* bird = GameObject::Create("bird");
    bird->AddComponent<Rigidbody>();
    bird->AddComponent<SphereCollider>(1.0f);
    PhysicsWorld& physics = world.Service<PhysicsWorld>();
    physics.SyncTransforms();
    float s = 0;
    for (auto _ : state) {
        // 25 units a second at 50 steps a second along a wide circle over the field.
        s += 0.5f;
        const float a = s / (span * 0.4f);
        bird->transform().localPosition = {span * 0.5f + span * 0.4f * std::cos(a), 10, span * 0.5f + span * 0.4f * std::sin(a)};
        physics.DetectTriggers();
    }
}
BENCHMARK(BM_TriggerStep)->Arg(500)->Arg(2000)->Arg(8000);

}  // namespace

namespace {

// The once-a-frame look at every static collider for moves and edits (nothing moves here).
void BM_FrameStartSync(benchmark::State& state) {
    World world;
    Random::InitState(9);
    for (int i = 0; i < state.range(0); ++i) {
        auto* go = GameObject::Create("static");
        go->transform().localPosition = {Random::Range(0.0f, kSpan), 0, Random::Range(0.0f, kSpan)};
        go->AddComponent<BoxCollider>();
    }
    Physics::SyncTransforms();
    for (auto _ : state) Physics::SyncTransforms();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStartSync)->Arg(500)->Arg(2000)->Arg(8000);

}  // namespace
