// Start-up: from no World to the title's first frame, headless, as `flockchase --headless --scene
// ___TITLE` starts: the World and its sound mixed in memory, the bird kinds and level list, the
// host template, every sound effect, the ambiences and the title's music, the title scene and its
// first frame. Cold: the process's sound cache is emptied first, as at a real start; warm: a
// second World in the same process copies the cached sound instead.
#include <benchmark/benchmark.h>

#include <optional>

#include "headless_game.h"
#include "proc_memory.h"

namespace {

void BM_StartUp(benchmark::State& state) {
    const bool cold = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) content::ForgetSynthesisedAudio();
        std::optional<bench::HeadlessGame> game;
        state.ResumeTiming();
        game.emplace(content::AudioSynthesis::Deterministic);
        if (!game->ok()) return state.SkipWithError(game->error().c_str());
        game->world().LoadFirstScene("___TITLE");
        game->world().Step();
        state.PauseTiming();  // tearing the World down is no part of start-up
        if (game->activeScene() != "___TITLE") return state.SkipWithError("the title did not start");
        game.reset();
        state.ResumeTiming();
    }
    state.counters["rss_MiB"] = bench::ReadProcMemory().residentMiB;
}
BENCHMARK(BM_StartUp)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
