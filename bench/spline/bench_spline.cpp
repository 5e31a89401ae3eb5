// Spline queries on a 2 km course: position at a TF (target < 1 us) and nearest TF (target < 5 us).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/math/random.h"
#include "platform/spline/spline_curve.h"

using namespace engine;

namespace {

// A winding course of about 2 km with points every 15 to 70 units, as the level files make them.
SplineCurve MakeCourse() {
    RandomStream rng(7);
    std::vector<Vector3> points{{0, 20, 0}};
    float heading = 0.0f, travelled = 0.0f;
    while (travelled < 2000.0f) {
        const float step = rng.Range(15.0f, 70.0f);
        heading += rng.Range(-0.6f, 0.6f);
        Vector3 next = points.back() + Vector3{std::sin(heading), 0.0f, std::cos(heading)} * step;
        next.y = 20.0f + rng.Range(-15.0f, 15.0f);
        points.push_back(next);
        travelled += step;
    }
    SplineCurve curve(points);
    curve.Refresh();
    return curve;
}

const SplineCurve& Course() {
    static const SplineCurve course = MakeCourse();
    return course;
}

void BM_InterpolateAtTF(benchmark::State& state) {
    const SplineCurve& curve = Course();
    RandomStream rng(1);
    std::vector<float> tfs(1024);
    for (float& tf : tfs) tf = rng.value();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Interpolate(tfs[i++ & 1023]));
    }
    state.counters["length"] = curve.length();
    state.counters["points"] = curve.controlPointCount();
}
BENCHMARK(BM_InterpolateAtTF);

void BM_OrientationAtTF(benchmark::State& state) {
    const SplineCurve& curve = Course();
    RandomStream rng(2);
    std::vector<float> tfs(1024);
    for (float& tf : tfs) tf = rng.value();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.GetOrientation(tfs[i++ & 1023]));
    }
}
BENCHMARK(BM_OrientationAtTF);

// Points within 30 units of the course, where riders and hazards are.
void BM_NearestTF(benchmark::State& state) {
    const SplineCurve& curve = Course();
    RandomStream rng(3);
    std::vector<Vector3> queries(1024);
    for (Vector3& q : queries) q = curve.Interpolate(rng.value()) + rng.insideUnitSphere() * 30.0f;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.GetNearestPointTF(queries[i++ & 1023]));
    }
}
BENCHMARK(BM_NearestTF);

// Rebuilding the tables after the points change (a level load, an editor drag).
void BM_RebuildTables(benchmark::State& state) {
    SplineCurve curve = Course();
    const Vector3 first = curve.controlPoints().front();
    for (auto _ : state) {
        curve.SetControlPoint(0, first);
        curve.Refresh();
    }
}
BENCHMARK(BM_RebuildTables)->Unit(benchmark::kMicrosecond);

}  // namespace
