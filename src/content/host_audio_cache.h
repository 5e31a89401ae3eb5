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
#include <thread>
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

    static constexpr int kBackgroundEventThreads = 2;
    static SoundCache& Instance();

    // The event sounds, made on the first call (which waits for them) on `threads` threads (0: one
    // fewer than the cores).
    std::shared_ptr<const EventBank> Events(int threads = 0);
    // The event sounds if they are made, else null; never waits. `start`: if nobody is making them
    // yet, kBackgroundEventThreads workers start, at a low priority, so that the frames shown
    // meanwhile keep the cores they need.
    std::shared_ptr<const EventBank> TryEvents(bool start = false);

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
    ~SoundCache();
    sound::BackgroundRenderer& Loops();  // under mutex_
    void Count(Loop kind, std::string_view name);  // under mutex_

    mutable std::mutex mutex_;
    // Held while the event sounds are made, so that the loops and readers need not wait for them.
    std::mutex eventsMaking_;
    std::thread eventsWorker_;
    std::shared_ptr<const EventBank> events_;
    std::unique_ptr<sound::BackgroundRenderer> loops_;
    std::set<std::pair<Loop, std::string>, std::less<>> asked_;
    AudioGenerations made_;
};

}  // namespace content
