/*
 * Both Create overloads check their arguments before allocating, and the span one copies its input
 * into a shared block, then goes through the other, which alone registers clips with the current
 * World.
 */
#include "platform/audio/audio_clip.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

AudioClip::AudioClip(int samples, int channels, int frequency, std::shared_ptr<const std::vector<float>> data)
    : samples_(samples), channels_(channels), frequency_(frequency), data_(std::move(data)) {}

void AudioClip::Unload() {
    // The count drops to zero with the block, since data() takes samples × channels values from
    // it. An empty vector replaces the block because data() dereferences the pointer; clips
    // sharing the old block keep it alive.
    samples_ = 0;
    data_ = std::make_shared<const std::vector<float>>();
}

namespace {

std::string Problem(int samples, int channels, int frequency, size_t values) {
    if (samples <= 0) return "no samples";
    if (channels != 1 && channels != 2) return "channels must be 1 or 2, not " + std::to_string(channels);
    if (frequency <= 0) return "frequency must be positive";
    // Widened before multiplying, so a long clip cannot overflow int. 3 stereo frames need 6
    // values: 5 are refused, 7 pass.
    const size_t needed = static_cast<size_t>(samples) * static_cast<size_t>(channels);
    if (values < needed) return "data holds " + std::to_string(values) + " values, needs " + std::to_string(needed);
    return {};
}

}  // namespace

AudioClip* AudioClip::Create(std::string name, int samples, int channels, int frequency,
                             std::shared_ptr<const std::vector<float>> data) {
    // Null data counts as 0 values, so it is refused here.
    if (std::string problem = Problem(samples, channels, frequency, data ? data->size() : 0); !problem.empty()) {
        Debug::LogError("AudioClip::Create(\"" + name + "\"): " + problem);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>(samples, channels, frequency, std::move(data));
    clip->name = std::move(name);
    return World::current().assets().Add(std::move(clip));
}

AudioClip* AudioClip::Create(std::string name, int samples, int channels, int frequency, std::span<const float> data) {
    if (std::string problem = Problem(samples, channels, frequency, data.size()); !problem.empty()) {
        Debug::LogError("AudioClip::Create(\"" + name + "\"): " + problem);
        return nullptr;
    }
    // Copies only the values needed, leaving any surplus; the check above keeps the end iterator
    // inside the span.
    auto pcm = std::make_shared<const std::vector<float>>(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(samples) * channels);
    return Create(std::move(name), samples, channels, frequency, std::move(pcm));
}

}  // namespace engine
