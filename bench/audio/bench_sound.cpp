// How long the synthesised content takes to make: each kind on one core, everything on one core,
// everything on the background workers, and what the title screen needs before it shows.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "content/sound/background_renderer.h"
#include "content/sound/sound.h"

namespace {

using namespace content::sound;
constexpr int kRate = 48000;

// Adds up the sample counts of every variation of every event, so that the caller can hand one
// number to DoNotOptimize and each render contributes to it.
size_t AllEvents() {
    size_t samples = 0;
    for (const EventInfo& e : Events())
        for (int v = 0; v < e.variations; ++v) samples += SoundEvent(e.name, v, kRate).size();
    return samples;
}

void BM_AllEventSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AllEvents());
}
BENCHMARK(BM_AllEventSounds)->Unit(benchmark::kMillisecond);

// The argument is an index into MusicTracks(), used without a bounds check, and the track's id
// becomes the label of the run.
void BM_MusicLoop(benchmark::State& state) {
    const MusicInfo& track = MusicTracks()[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(track.id));
    for (auto _ : state) benchmark::DoNotOptimize(MusicLoop(track.id, kRate).size());
    // The track's playing length, to set against the measured time: 60 s of audio made in 500 ms
    // is 120 times faster than it plays.
    state.counters["audio_s"] = track.seconds();
}
// DenseRange includes both ends, so this is seven runs, indices 0 to 6. MusicTracks() must hold at
// least seven entries, and a track after the seventh is not measured until the range grows.
BENCHMARK(BM_MusicLoop)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_Ambience(benchmark::State& state) {
    const std::string_view name = AmbienceNames()[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(name));
    for (auto _ : state) benchmark::DoNotOptimize(Ambience(name, kRate).size());
}
// Four runs, indices 0 to 3, tied to the length of AmbienceNames() in the same way.
BENCHMARK(BM_Ambience)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Makes the same pieces as BM_AllContentInBackground, but by direct calls on this thread, so the
// ratio of the two times shows what the workers gain.
void BM_AllContentOneCore(benchmark::State& state) {
    for (auto _ : state) {
        size_t samples = AllEvents();
        for (const MusicInfo& m : MusicTracks()) samples += MusicLoop(m.id, kRate).size();
        for (std::string_view a : AmbienceNames()) samples += Ambience(a, kRate).size();
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(BM_AllContentOneCore)->Unit(benchmark::kMillisecond)->Iterations(2);

// Everything on the background workers (one per core but one), longest pieces first.
void BM_AllContentInBackground(benchmark::State& state) {
    for (auto _ : state) {
        // Constructed inside the timed loop, so each iteration pays for setting up and tearing
        // down a renderer as well as for the rendering.
        BackgroundRenderer renderer(kRate);
        for (const MusicInfo& m : MusicTracks()) renderer.Request(BackgroundRenderer::Kind::Music, m.id);
        for (std::string_view a : AmbienceNames()) renderer.Request(BackgroundRenderer::Kind::Ambience, a);
        for (const EventInfo& e : Events())
            for (int v = 0; v < e.variations; ++v) renderer.Request(BackgroundRenderer::Kind::Event, e.name, v);
        // Results are fetched only after every request has been made, so the workers have the
        // whole list before this thread asks for its first piece.
        for (const EventInfo& e : Events())
            for (int v = 0; v < e.variations; ++v) benchmark::DoNotOptimize(renderer.Get(BackgroundRenderer::Kind::Event, e.name, v));
        for (const MusicInfo& m : MusicTracks()) benchmark::DoNotOptimize(renderer.Get(BackgroundRenderer::Kind::Music, m.id));
        for (std::string_view a : AmbienceNames()) benchmark::DoNotOptimize(renderer.Get(BackgroundRenderer::Kind::Ambience, a));
    }
    // hardware_concurrency() may return 0 when the count is unknown. The cast comes before the
    // subtraction so that 0 gives -1, which max raises to 1, instead of wrapping round as
    // unsigned; 8 cores give 7.
    state.counters["workers"] = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}
// The rendering happens on other threads, which this thread's CPU time leaves out, so wall-clock
// time is used.
BENCHMARK(BM_AllContentInBackground)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// What the title screen plays at once: its button and level-select sounds and the menu music.
void BM_TitleScreenContent(benchmark::State& state) {
    for (auto _ : state) {
        size_t samples = 0;
        for (const char* name : {"UI_Button_Click", "LevelSelect_Focus", "LevelSelect_UnFocus", "LevelSelect_Play"})
            for (int v = 0; v < VariationCount(name); ++v) samples += SoundEvent(name, v, kRate).size();
        samples += MusicLoop("Menu", kRate).size();
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(BM_TitleScreenContent)->Unit(benchmark::kMillisecond);

}  // namespace
