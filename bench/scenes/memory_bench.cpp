// Memory over playing one chase level headless, the autoplay pilot flying it from the scene's start
// to its result, with music and ambiences made as a headless run makes them. Counters, in MiB of
// the process's resident set (/proc/self/status): before the World, once the level is built, when
// the result is in, the peak in between (VmHWM, reset at the start where the kernel allows), what
// the level grew by while it was played (with the music loops first made then), and what stays
// after the World is gone (mostly the process's sound cache, which later levels share). The time
// is the level's play, from its first frame to its result.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay_pilot.h"
#include "headless_game.h"
#include "platform/core/scene_manager.h"
#include "proc_memory.h"

namespace {

constexpr double kMaxLevelSeconds = 600;

void BM_PlayLevelMemory(benchmark::State& state, const std::string& scene) {
    bench::ProcMemory before, built, ended, after;
    std::optional<app::ChaseResult> result;
    bool peakReset = false;
    int loopsMade = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before = bench::ReadProcMemory();
        peakReset = bench::ResetPeak();
        {
            bench::HeadlessGame game(content::AudioSynthesis::Deterministic);
            if (!game.ok()) return state.SkipWithError(game.error().c_str());
            auto pilot = std::make_shared<app::AutoplayPilot>();
            game.world().SetInputSource(pilot);
            game.world().LoadFirstScene(scene);
            game.world().Step();
            built = bench::ReadProcMemory();
            const content::AudioGenerations atStart = content::CountAudioGenerations();
            state.ResumeTiming();
            const int maxFrames = static_cast<int>(kMaxLevelSeconds * 60);
            for (int frame = 0; frame < maxFrames && !(result = pilot->TakeResult()); ++frame) game.world().Step();
            state.PauseTiming();
            ended = bench::ReadProcMemory();
            const content::AudioGenerations atEnd = content::CountAudioGenerations();
            loopsMade = atEnd.music + atEnd.ambiences - atStart.music - atStart.ambiences;
        }
        after = bench::ReadProcMemory();
        state.ResumeTiming();
        if (!result) return state.SkipWithError("the pilot did not finish the level");
    }
    state.counters["before_MiB"] = before.residentMiB;
    state.counters["built_MiB"] = built.residentMiB;
    state.counters["ended_MiB"] = ended.residentMiB;
    state.counters["peak_MiB"] = ended.peakMiB;
    state.counters["played_growth_MiB"] = ended.residentMiB - built.residentMiB;
    state.counters["kept_MiB"] = after.residentMiB - before.residentMiB;
    state.counters["peak_is_level"] = peakReset ? 1 : 0;
    state.counters["loops_made_in_play"] = loopsMade;  // music tracks made as they start
    state.counters["won"] = result->won ? 1 : 0;
    state.counters["game_s"] = result->time;
}

const bool registered = [] {
    for (const char* scene : {"Forest_1", "Forest_2", "Forest_3", "Canyon_1", "Canyon_2", "Canyon_3", "Jungle_1", "Jungle_2", "Storm_1"})
        benchmark::RegisterBenchmark((std::string("BM_PlayLevelMemory/") + scene).c_str(), BM_PlayLevelMemory, std::string(scene))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

namespace {

// A whole game headless from boot, the pilot playing every level from the map and back until the
// outro, as `flockchase --headless --autoplay` does. Counters: the resident set on the map two
// seconds after coming back from level k (map_after_<k>_MiB), the largest of those over the one
// after level 1 (map_growth_max_pct: what a level leaves behind), and the peak of the whole run.
void BM_WholeGameMemory(benchmark::State& state) {
    constexpr int kMaxFrames = 60 * 60 * 60;  // an hour of game time
    constexpr int kSettleFrames = 120;
    std::vector<double> mapAfter;
    double peak = 0;
    bool outro = false;
    for (auto _ : state) {
        bench::ResetPeak();
        bench::HeadlessGame game(content::AudioSynthesis::Deterministic);
        if (!game.ok()) return state.SkipWithError(game.error().c_str());
        auto pilot = std::make_shared<app::AutoplayPilot>();
        game.world().SetInputSource(pilot);
        game.world().LoadFirstScene(engine::SceneManager::GetSceneNameByBuildIndex(0));
        int results = 0, onMapSince = -1;
        for (int frame = 0; frame < kMaxFrames && !pilot->reachedOutro(); ++frame) {
            game.world().Step();
            if (pilot->TakeResult()) ++results, onMapSince = -1;
            const bool onMap = game.activeScene() == "__LEVELSELECT";
            if (!onMap || results == static_cast<int>(mapAfter.size())) continue;
            if (onMapSince < 0) onMapSince = frame;
            if (frame - onMapSince == kSettleFrames) mapAfter.push_back(bench::ReadProcMemory().residentMiB);
        }
        outro = pilot->reachedOutro();
        peak = bench::ReadProcMemory().peakMiB;
    }
    if (!outro) return state.SkipWithError("the pilot did not reach the outro");
    double growth = 0;
    for (size_t k = 0; k < mapAfter.size(); ++k) {
        state.counters["map_after_" + std::to_string(k + 1) + "_MiB"] = mapAfter[k];
        growth = std::max(growth, 100 * (mapAfter[k] / mapAfter[0] - 1));
    }
    state.counters["map_growth_max_pct"] = growth;
    state.counters["peak_MiB"] = peak;
    state.counters["levels"] = static_cast<double>(mapAfter.size());
}

// One level replayed through the level-complete panel's Replay button in one process. Counters:
// the resident set when the 2nd and the last result are in, and the growth between them.
void BM_ReplaySoakMemory(benchmark::State& state, const std::string& scene) {
    const int replays = static_cast<int>(state.range(0));
    constexpr int kMaxFramesPerPlay = 600 * 60;
    std::vector<double> afterPlay;
    double peak = 0;
    for (auto _ : state) {
        bench::ResetPeak();
        bench::HeadlessGame game(content::AudioSynthesis::Deterministic);
        if (!game.ok()) return state.SkipWithError(game.error().c_str());
        auto pilot = std::make_shared<app::AutoplayPilot>();
        pilot->ReplayWonLevels(true);
        game.world().SetInputSource(pilot);
        game.world().LoadFirstScene(scene);
        for (int frame = 0; frame < kMaxFramesPerPlay * replays && static_cast<int>(afterPlay.size()) < replays; ++frame) {
            game.world().Step();
            if (auto result = pilot->TakeResult()) {
                if (!result->won) return state.SkipWithError("the pilot lost a play: no Replay button to press");
                afterPlay.push_back(bench::ReadProcMemory().residentMiB);
            }
        }
        peak = bench::ReadProcMemory().peakMiB;
    }
    if (static_cast<int>(afterPlay.size()) < replays) return state.SkipWithError("the replays did not all finish");
    state.counters["after_2nd_MiB"] = afterPlay[1];
    state.counters["after_last_MiB"] = afterPlay.back();
    state.counters["growth_2nd_to_last_pct"] = 100 * (afterPlay.back() / afterPlay[1] - 1);
    state.counters["peak_MiB"] = peak;
}

BENCHMARK(BM_WholeGameMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaySoakMemory, Forest_1, std::string("Forest_1"))->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
