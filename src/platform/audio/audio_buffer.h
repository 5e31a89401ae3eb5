#pragma once
// AudioBuffer: interleaved float PCM with the level measurements tests and tools need.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct AudioBuffer {
    int sampleRate = 48000;
    int channels = 2;
    std::vector<float> samples;  // interleaved: frame 0 channel 0, frame 0 channel 1, …

    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0; }
    float At(int64_t frame, int channel) const { return samples[static_cast<size_t>(frame * channels + channel)]; }

    // The frames in [fromSeconds, toSeconds) (or [first, first + count)) that lie in the buffer.
    AudioBuffer Slice(double fromSeconds, double toSeconds) const;
    AudioBuffer SliceFrames(int64_t first, int64_t count) const;

    // Largest absolute sample of one channel; 0 for an empty buffer or a channel it lacks.
    float Peak(int channel) const;
    // Root mean square of one channel; 0 for an empty buffer or a channel it lacks.
    float Rms(int channel) const;
};

}  // namespace engine
