// Scene load: a scene built from its data until its first frame has run, in a game that already
// runs (the host and the catalogue exist, as when the map opens a level). Each chase level is built
// from its course file (course, terrain, birds, hazards, panels); the map from the level list and
// the save. The scene before each load is an empty one, so its teardown costs nothing. Music stays
// silent (synthesis is measured by the start-up benchmark); the counter is the resident set after
// the load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "headless_game.h"
#include "proc_memory.h"
#include "platform/core/scene_manager.h"

namespace {

constexpr const char* kEmptyScene = "BenchEmpty";

void BM_SceneLoad(benchmark::State& state, const std::string& scene) {
    bench::HeadlessGame game(content::AudioSynthesis::Off);
    if (!game.ok()) return state.SkipWithError(game.error().c_str());
    engine::SceneManager::AddToBuildList(kEmptyScene, [](engine::Scene) {});
    game.world().LoadFirstScene("___TITLE");  // the host comes up with the first scene
    game.world().StepFrames(2);
    double firstMs = -1;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneManager::LoadScene(kEmptyScene);
        game.world().StepFrames(2);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        engine::SceneManager::LoadScene(scene);
        game.world().Step();  // built and woken at the end of this frame
        game.world().Step();  // its first frame
        if (firstMs < 0) firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (game.activeScene() != scene) return state.SkipWithError(("the active scene is " + game.activeScene()).c_str());
    // A run's first load: later loads find the meshes it made (the map keeps its meshes as assets).
    state.counters["first_ms"] = firstMs;
    state.counters["rss_MiB"] = bench::ReadProcMemory().residentMiB;
}

const bool registered = [] {
    for (const char* scene : {"Forest_1", "Forest_2", "Forest_3", "Canyon_1", "Canyon_2", "Canyon_3", "Jungle_1", "Jungle_2",
                              "Storm_1", "__LEVELSELECT"})
        benchmark::RegisterBenchmark((std::string("BM_SceneLoad/") + scene).c_str(), BM_SceneLoad, std::string(scene))
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
