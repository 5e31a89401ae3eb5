/*
 * Cuts time or frame ranges out of interleaved samples and measures one channel's level. Both
 * measurements start at the channel's own index and step by the channel count, so they visit one
 * value per frame.
 */
#include "platform/audio/audio_buffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioBuffer AudioBuffer::SliceFrames(int64_t first, int64_t count) const {
    AudioBuffer out{sampleRate, channels, {}};
    const int64_t begin = std::clamp<int64_t>(first, 0, frames());
    // Frames requested before the start are cut off, not shifted: first -5 with count 10 gives
    // frames 0 to 4. A negative count gives an empty buffer.
    const int64_t end = std::clamp<int64_t>(first + std::max<int64_t>(count, 0), begin, frames());
    out.samples.assign(samples.begin() + begin * channels, samples.begin() + end * channels);
    return out;
}

AudioBuffer AudioBuffer::Slice(double fromSeconds, double toSeconds) const {
    // Rounding both edges, not the duration, lets adjoining slices meet without a gap or overlap.
    auto first = static_cast<int64_t>(std::llround(fromSeconds * sampleRate));
    auto last = static_cast<int64_t>(std::llround(toSeconds * sampleRate));
    return SliceFrames(first, last - first);
}

float AudioBuffer::Peak(int channel) const {
    if (channel < 0 || channel >= channels) return 0;
    float peak = 0;
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += static_cast<size_t>(channels))
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

float AudioBuffer::Rms(int channel) const {
    if (channel < 0 || channel >= channels || frames() == 0) return 0;
    double sum = 0;
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += static_cast<size_t>(channels))
        sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(frames())));
}

}  // namespace engine
