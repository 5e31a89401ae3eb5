// Memory over playing one chase level headless, the autoplay pilot flying it from the scene's start
// to its result, with music and ambiences made as a headless run makes them. Counters, in MiB of
// the process's resident set (/proc/self/status): before the World, once the level is built, when
// the result is in, the peak in between (VmHWM, reset at the start where the kernel allows), what
// the level grew by while it was played (with the music loops first made then), and what stays
// after the World is gone (mostly the process's sound cache, which later levels share). The time
// is the level's play, from its first frame to its result.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/autoplay_pilot.h"
#include "headless_game.h"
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
