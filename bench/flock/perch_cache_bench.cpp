// Perch cache queries over 100,000 perch points spread over a level-sized box.
#include <benchmark/benchmark.h>

#include <random>

#include "flock/perch_cache.h"

using engine::Vector3;

namespace {

constexpr int kPoints = 100000;

// A fixed seed gives the same points on every run. The braces also fix the order of the draws: x,
// then y, then z.
std::vector<Vector3> RandomPositions(int n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> xz(-1000, 1000), y(0, 200);
    std::vector<Vector3> out(n);
    for (auto& p : out) p = {xz(rng), y(rng), xz(rng)};
    return out;
}

// Built once, on the first call, and then shared by both lookup benchmarks. They call it before
// their timed loops, so the build is not counted in a lookup.
PerchCache& Cache() {
    static auto cache = [] {
        const auto positions = RandomPositions(kPoints, 1);
        return PerchCache::FromSamples(positions, std::vector<Vector3>(positions.size(), Vector3::up));
    }();
    return *cache;
}

// Seeded differently from the cache's points, so that the queries are not simply the first 4096 of
// them.
const std::vector<Vector3>& Queries() {
    static const auto queries = RandomPositions(4096, 2);
    return queries;
}

void BM_GetClosest(benchmark::State& state) {
    PerchCache& cache = Cache();
    const auto& queries = Queries();
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index, 4096 going back to 0, which works only while the query count
        // is a power of two.
        benchmark::DoNotOptimize(cache.GetClosest(queries[i++ & 4095]));
    }
}
BENCHMARK(BM_GetClosest);

void BM_GetClosestSamples(benchmark::State& state) {
    PerchCache& cache = Cache();
    const auto& queries = Queries();
    // Sized to the count asked for below and reused by every query.
    std::vector<PerchCache::Point> buffer(static_cast<size_t>(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.GetClosestSamples(queries[i++ & 4095], buffer, static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_GetClosestSamples)->Arg(8)->Arg(32);

void BM_BuildCache(benchmark::State& state) {
    const auto positions = RandomPositions(kPoints, 1);
    const std::vector<Vector3> normals(positions.size(), Vector3::up);
    for (auto _ : state) benchmark::DoNotOptimize(PerchCache::FromSamples(positions, normals));
}
BENCHMARK(BM_BuildCache)->Unit(benchmark::kMillisecond);

}  // namespace
