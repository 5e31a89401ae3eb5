#pragma once
// AudioBackend: the OpenAL device and context the audio system mixes with.
//
//  - The loopback backend opens OpenAL Soft's loopback device (ALC_SOFT_loopback) and mixes on
//    demand into memory.
//  - The device backend opens a sound device, which mixes on its own thread and clock: nothing is
//    rendered into memory and the frame never waits on it. It reports when the device is lost
//    (ALC_EXT_disconnect), so the audio system can move to the loopback.
//  - The silent backend stands in when nothing can be opened: there is no AL context, sources are
//    simulated by the voices, and the output is silence.
#include <memory>
#include <string>

#include "platform/audio/audio_config.h"

namespace engine {

class AudioBackend {
public:
    static constexpr int kChannels = 2;  // stereo, interleaved

    virtual ~AudioBackend() = default;
    // True when an AL context is current, so AL sources and buffers can be made.
    virtual bool audible() const = 0;
    virtual int sampleRate() const = 0;
    // True when Render produces the mix; false for a sound device, which plays by itself.
    virtual bool rendersToMemory() const = 0;
    // False once the output is gone (a sound device unplugged or its server stopped).
    virtual bool connected() const { return true; }
    // Mixes `frames` stereo frames of float PCM into `out` (frames × 2 values). Only called when
    // rendersToMemory().
    virtual void Render(int frames, float* out) = 0;
};

// Each opener makes its context current and returns null, with the reason in `why`, on failure.
std::unique_ptr<AudioBackend> OpenLoopbackBackend(const AudioConfig& config, std::string* why);
std::unique_ptr<AudioBackend> OpenDeviceBackend(const AudioConfig& config, std::string* why);
std::unique_ptr<AudioBackend> MakeSilentBackend(int sampleRate);

// Opens the backend the config asks for, falling back from the sound device to the loopback and
// from the loopback to silence. Any fallback logs exactly one warning saying why.
std::unique_ptr<AudioBackend> OpenAudioBackend(const AudioConfig& config);

}  // namespace engine
