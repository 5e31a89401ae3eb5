// Cost of one frame of the engine loop per updating behaviour.
#include <benchmark/benchmark.h>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime * 90.f; }
};

void BM_FramePerBehaviour(benchmark::State& state) {
    engine::LogSetup::SetStderr(false);
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    world.Step();  // join and Start
    for (auto _ : state) world.Step();
    // Reported as seconds per behaviour-frame; Google Benchmark prints it in ns.
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FramePerBehaviour)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
