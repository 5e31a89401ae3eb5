#pragma once
// Short generated tones and level readings for the audio tests. Every test mixes through the
// loopback device at 48 kHz; one 60 Hz frame is exactly 800 mixed frames.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "support/test_world.h"

namespace audiotest {

constexpr int kRate = 48000;
constexpr int kFrame = 800;           // mixed frames per 1/60 s frame
constexpr float kToneHz = 480;        // 100 samples a period: whole periods in every frame
constexpr int kLeft = 0, kRight = 1;

// The loopback output at `rate`, keeping `keepSeconds` of the mix.
inline engine::AudioConfig LoopbackAt(int rate, double keepSeconds = 120) {
    engine::AudioConfig config;
    config.sampleRate = rate;
    config.keepSeconds = keepSeconds;
    return config;
}

// A sine of `seconds` at `hz`; stereo clips carry `left` and `right` amplitudes.
inline engine::AudioClip* Tone(const std::string& name, float seconds, float left, float right = -1,
                               float hz = kToneHz) {
    const int channels = right < 0 ? 1 : 2;
    const int frames = static_cast<int>(std::lround(seconds * kRate));
    std::vector<float> data;
    data.reserve(static_cast<size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        const float s = std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) / kRate);
        data.push_back(left * s);
        if (channels == 2) data.push_back(right * s);
    }
    return engine::AudioClip::Create(name, frames, channels, kRate, data);
}

// Sign changes per second / 2: the frequency of a pure tone.
inline float Frequency(const engine::AudioBuffer& b, int channel) {
    int crossings = 0;
    for (int64_t i = 1; i < b.frames(); ++i)
        if ((b.At(i - 1, channel) < 0) != (b.At(i, channel) < 0)) ++crossings;
    return static_cast<float>(crossings) / 2.f / static_cast<float>(b.seconds());
}

// A headless world whose audio the test reads back.
class AudioTest : public ::testing::Test {
protected:
    testkit::TestWorld t;
    engine::AudioSystem& audio = t.world().Service<engine::AudioSystem>();

    // Mixes `frames` frames of 1/60 s and returns what was heard during them.
    engine::AudioBuffer Record(int frames) {
        audio.ClearOutput();
        t.Frames(frames);
        return audio.TakeOutput();
    }
    // Mean level of both channels over `frames` frames.
    float Level(int frames = 6) {
        auto b = Record(frames);
        return (b.Rms(kLeft) + b.Rms(kRight)) / 2;
    }
};

}  // namespace audiotest
