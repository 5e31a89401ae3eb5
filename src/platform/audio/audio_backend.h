#pragma once
// AudioBackend: the OpenAL device and context the audio system mixes with.
//
// The loopback backend opens OpenAL Soft's loopback device (ALC_SOFT_loopback) and mixes on demand
// into memory. A sound-device backend (mixing on its own clock) can be added beside it without
// touching the rest of the audio code. When no backend can be opened, the silent one stands in:
// there is no AL context, sources are simulated by the voices, and the output is silence.
#include <memory>

#include "platform/audio/audio_config.h"

namespace engine {

class AudioBackend {
public:
    static constexpr int kChannels = 2;  // stereo, interleaved

    virtual ~AudioBackend() = default;
    // True when an AL context is current, so AL sources and buffers can be made.
    virtual bool audible() const = 0;
    virtual int sampleRate() const = 0;
    // Mixes `frames` stereo frames of float PCM into `out` (frames × 2 values).
    virtual void Render(int frames, float* out) = 0;
};

// Opens the backend the config asks for. On failure it logs one warning saying why and returns the
// silent backend, so every audio call keeps working.
std::unique_ptr<AudioBackend> OpenAudioBackend(const AudioConfig& config);

}  // namespace engine
