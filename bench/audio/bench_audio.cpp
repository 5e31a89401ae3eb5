// Mixing cost: one second of audio (60 frames) with 32 voices playing, through the loopback device.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

using namespace engine;

AudioClip* Tone(int index, int channels) {
    constexpr int kRate = 44100;  // not the mix rate, so every voice resamples
    const int frames = kRate * 2;
    std::vector<float> data(static_cast<size_t>(frames * channels));
    const float hz = 200.f + 37.f * static_cast<float>(index);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[static_cast<size_t>(i * channels + c)] =
                0.02f * std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) / kRate);
    return AudioClip::Create("tone" + std::to_string(index), frames, channels, kRate, data);
}

// 32 looping sources: 24 positioned mono ones spread round the listener, 8 stereo 2-D ones; each
// second the positioned ones move, so every frame re-pans them.
void BM_MixOneSecond32Voices(benchmark::State& state) {
    LogSetup::SetStderr(false);
    World world(std::make_unique<SimulatedClock>(1.0 / 60.0));
    auto& audio = world.Service<AudioSystem>();
    AudioConfig config;
    config.keepSeconds = 2;
    audio.Configure(config);
    auto* listener = GameObject::Create("camera")->AddComponent<AudioListener>();
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 32; ++i) {
        const bool positioned = i < 24;
        auto* source = GameObject::Create("voice")->AddComponent<AudioSource>();
        source->clip = Tone(i, positioned ? 1 : 2);
        source->loop = true;
        source->spatialBlend = positioned ? 1.f : 0.f;
        source->minDistance = 2;
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 24;
        source->transform().SetPosition({8 * std::cos(angle), 0, 8 * std::sin(angle)});
        source->Play();
        sources.push_back(source);
    }
    if (!audio.audible()) state.SkipWithError("no loopback device");
    float yaw = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            yaw += 1.5f;
            listener->transform().SetEulerAngles({0, yaw, 0});
            world.Step();
        }
        audio.ClearOutput();
    }
    state.counters["voices"] = static_cast<double>(sources.size());
}
BENCHMARK(BM_MixOneSecond32Voices)->Unit(benchmark::kMillisecond);

}  // namespace
