#pragma once
// AudioClip: a sound as float PCM, mono or stereo, at its own sample rate.
//
// A clip is a data asset (owned by the World's asset registry, held by plain pointer). It keeps its
// samples, which clips made from one shared block of PCM share rather than copy; the audio system
// makes the AL buffer from them the first time the clip plays.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    // Makes a clip in the current World's assets from `samples` frames of `channels` (1 or 2)
    // interleaved floats at `frequency` Hz. Bad arguments (or too little data) are a logged error and
    // give nullptr.
    static AudioClip* Create(std::string name, int samples, int channels, int frequency, std::span<const float> data);
    // The same, keeping `data` itself instead of a copy (long loops that a cache also holds).
    static AudioClip* Create(std::string name, int samples, int channels, int frequency,
                             std::shared_ptr<const std::vector<float>> data);

    AudioClip(int samples, int channels, int frequency, std::shared_ptr<const std::vector<float>> data);

    int samples() const { return samples_; }      // frames, per channel
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0.f; }
    // Lets go of the samples (the clip then has none), for a long clip nothing plays any more whose
    // sound its owner can make again. The audio system frees its AL buffer at the next sweep.
    void Unload();
    std::span<const float> data() const {
        return std::span<const float>(*data_).first(static_cast<size_t>(samples_) * static_cast<size_t>(channels_));
    }

private:
    friend class AudioSystem;
    int samples_;
    int channels_;
    int frequency_;
    std::shared_ptr<const std::vector<float>> data_;  // at least samples × channels values
    // The AL buffer made from this clip, valid for the audio system whose serial matches.
    mutable unsigned int buffer_ = 0;
    mutable uint64_t bufferOwner_ = 0;
    mutable double bufferUsed_ = 0;  // the audio system's clock when the buffer was last in use
};

}  // namespace engine
