#pragma once
// How the audio system mixes and where the mix goes.
#include <string>

namespace engine {

// Where mixed sound goes.
//  - Loopback renders into memory each frame (headless runs, tests, --audio-dump).
//  - Device plays on the machine's sound device, which mixes on its own clock; when there is no
//    device, or it is lost mid-run, the audio system logs one warning and goes on with Loopback.
enum class AudioOutputMode { Loopback, Device };

struct AudioConfig {
    AudioOutputMode mode = AudioOutputMode::Loopback;
    int sampleRate = 48000;  // the loopback's rate; a sound device picks its own
    // How much of the rendered output is kept for TakeOutput/WriteWav; older audio is dropped.
    double keepSeconds = 120;
    // The sound device to open in Device mode; empty for the system's default.
    std::string deviceName;
};

}  // namespace engine
