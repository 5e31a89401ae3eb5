/*
 * Checks a sound's shape and sample data, then copies it into a clip that the current World's
 * asset registry owns. The constructor itself checks nothing, so Create is the validating way in.
 */
#include "platform/audio/audio_clip.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

AudioClip::AudioClip(int samples, int channels, int frequency, std::vector<float> data)
    : samples_(samples), channels_(channels), frequency_(frequency), data_(std::move(data)) {}

AudioClip* AudioClip::Create(std::string name, int samples, int channels, int frequency, std::span<const float> data) {
    std::string problem;
    // The first failing test decides the message. The size test comes last because its casts to
    // size_t need positive counts.
    if (samples <= 0) problem = "no samples";
    else if (channels != 1 && channels != 2) problem = "channels must be 1 or 2, not " + std::to_string(channels);
    else if (frequency <= 0) problem = "frequency must be positive";
    else if (data.size() < static_cast<size_t>(samples) * static_cast<size_t>(channels))
        problem = "data holds " + std::to_string(data.size()) + " values, needs " +
                  std::to_string(static_cast<size_t>(samples) * static_cast<size_t>(channels));
    if (!problem.empty()) {
        Debug::LogError("AudioClip::Create(\"" + name + "\"): " + problem);
        return nullptr;
    }
    // Copies just the samples × channels values the clip needs; extra input is left behind, and
    // the caller's span may go away afterwards.
    std::vector<float> pcm(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(samples) * channels);
    auto clip = std::make_unique<AudioClip>(samples, channels, frequency, std::move(pcm));
    clip->name = std::move(name);
    return World::current().assets().Add(std::move(clip));
}

}  // namespace engine
