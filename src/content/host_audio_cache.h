#pragma once
// SoundCache: the process's synthesised PCM, made once and shared by every World's registration.
//
// The event sounds are made all at once on first use, in parallel, at kEventSoundRate. Music
// tracks and ambiences ("loops") are made by a BackgroundRenderer at kLoopSoundRate, in the order
// asked for. Everything made is kept until it is dropped or forgotten. Thread-safe.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/host_audio.h"
#include "content/sound/background_renderer.h"

namespace content {

class SoundCache {
public:
    using Pcm = sound::BackgroundRenderer::Pcm;
    enum class Loop { Music, Ambience };

    // Every event's variations, mono, in variation order; by sound group name.
    using EventBank = std::map<std::string, std::vector<Pcm>, std::less<>>;

    static SoundCache& Instance();

    // The event sounds, made on the first call (which waits for them).
    std::shared_ptr<const EventBank> Events();

    // Queues a loop to be made (nothing if it is queued or made); `urgent` puts it first.
    void Request(Loop kind, std::string_view name, bool urgent = false);
    // The loop if it is made, else null; never waits.
    Pcm TryGet(Loop kind, std::string_view name);
    // The loop, waiting for it (asking for it first if nobody has).
    Pcm Wait(Loop kind, std::string_view name);

    // Forgets a made loop, which a later Request or Wait makes again.
    void Drop(Loop kind, std::string_view name);

    AudioGenerations generations() const;
    // Drops everything; see ForgetSynthesisedAudio.
    void Forget();

private:
    SoundCache() = default;
    sound::BackgroundRenderer& Loops();  // under mutex_
    void Count(Loop kind, std::string_view name);  // under mutex_

    mutable std::mutex mutex_;
    std::shared_ptr<const EventBank> events_;
    std::unique_ptr<sound::BackgroundRenderer> loops_;
    std::set<std::pair<Loop, std::string>, std::less<>> asked_;
    AudioGenerations made_;
};

}  // namespace content
