#pragma once
// How the audio system mixes and where the mix goes.
namespace engine {

// Where mixed sound goes. Loopback renders into memory each frame (headless runs, tests,
// --audio-dump); a later mode will play on the default sound device instead.
enum class AudioOutputMode { Loopback };

struct AudioConfig {
    AudioOutputMode mode = AudioOutputMode::Loopback;
    int sampleRate = 48000;
    // How much of the rendered output is kept for TakeOutput/WriteWav; older audio is dropped.
    double keepSeconds = 120;
};

}  // namespace engine
