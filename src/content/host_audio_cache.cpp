/*
 * Makes each piece of sound once per process and hands out shared pointers to it. Event sounds are
 * rendered as one batch, by the first caller of Events or by the worker TryEvents starts, and
 * published under mutex_ only when complete. Loops go through a renderer created on first need.
 * Where both locks are held, eventsMaking_ is taken before mutex_.
 */
#include "content/host_audio_cache.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <sys/resource.h>

#include "content/sound/sound.h"

namespace content {

namespace {

using Kind = sound::BackgroundRenderer::Kind;

Kind RendererKind(SoundCache::Loop kind) {
    return kind == SoundCache::Loop::Music ? Kind::Music : Kind::Ambience;
}

constexpr int kBackgroundNice = 10;

// One fewer than the cores, so the loop renderer's first piece (the title music) is made
// alongside.
int EventThreads(size_t jobs) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // With 8 cores and 40 jobs this gives 7. hardware_concurrency may return 0 when the count is
    // unknown, and the inner max turns that into 1. The clamp needs at least one job, since its
    // upper bound must not be below 1.
    return static_cast<int>(std::clamp<size_t>(static_cast<size_t>(std::max(1, cores - 1)), 1, jobs));
}

}  // namespace

SoundCache& SoundCache::Instance() {
    static SoundCache cache;  // its renderer's workers are joined at exit
    return cache;
}

SoundCache::~SoundCache() {
    // Destroying a std::thread that is still joinable ends the process.
    if (eventsWorker_.joinable()) eventsWorker_.join();
}

std::shared_ptr<const SoundCache::EventBank> SoundCache::TryEvents(bool start) {
    std::lock_guard lock(mutex_);
    // A finished thread stays joinable until joined, so repeated calls start one worker at most
    // until Forget joins it.
    if (!events_ && start && !eventsWorker_.joinable())
        eventsWorker_ = std::thread([this] {
            setpriority(PRIO_PROCESS, 0, kBackgroundNice);  // a thread's own on Linux; its helpers inherit it
            Events(kBackgroundEventThreads);
        });
    return events_;
}

std::shared_ptr<const SoundCache::EventBank> SoundCache::Events(int threads) {
    // A second caller waits here while the first renders, then finds events_ set and returns the
    // same bank.
    std::lock_guard making(eventsMaking_);
    {
        std::lock_guard lock(mutex_);
        if (events_) return events_;
    }

    struct Job {
        std::string_view name;
        int variation;
    };
    std::vector<Job> jobs;
    for (const sound::EventInfo& e : sound::Events())
        for (int v = 0; v < e.variations; ++v) jobs.push_back({e.name, v});
    std::vector<Pcm> made(jobs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter gives each index to one thread, so no two write the same slot, and
        // the vector is not resized meanwhile.
        for (size_t i = next++; i < jobs.size(); i = next++)
            made[i] = std::make_shared<const std::vector<float>>(
                sound::SoundEvent(jobs[i].name, jobs[i].variation, kEventSoundRate));
    };
    std::vector<std::thread> helpers;
    const int count = threads > 0 ? std::min(threads, static_cast<int>(jobs.size())) : EventThreads(jobs.size());
    // Starts at 1 because the calling thread works too: a count of 2 adds one helper.
    for (int i = 1; i < count; ++i) helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();

    auto bank = std::make_shared<EventBank>();
    // Jobs were listed in ascending variation, so each group keeps that order whichever thread
    // finished first.
    for (size_t i = 0; i < jobs.size(); ++i) (*bank)[std::string(jobs[i].name)].push_back(std::move(made[i]));
    std::lock_guard lock(mutex_);
    made_.events += static_cast<int>(jobs.size());
    events_ = std::move(bank);
    return events_;
}

// A few workers: enough to make every loop within a second or two, while the game's frame keeps a
// core and the memory each worker holds while it makes a song stays small.
int LoopThreads() {
    constexpr int kMaxLoopThreads = 4;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, kMaxLoopThreads);
}

sound::BackgroundRenderer& SoundCache::Loops() {
    if (!loops_) loops_ = std::make_unique<sound::BackgroundRenderer>(kLoopSoundRate, LoopThreads());
    return *loops_;
}

void SoundCache::Count(Loop kind, std::string_view name) {
    // Counts the first request for a loop. Drop leaves asked_ alone, so a loop made again after it
    // is not counted twice.
    if (!asked_.emplace(kind, std::string(name)).second) return;
    ++(kind == Loop::Music ? made_.music : made_.ambiences);
}

void SoundCache::Request(Loop kind, std::string_view name, bool urgent) {
    std::lock_guard lock(mutex_);
    Count(kind, name);
    Loops().Request(RendererKind(kind), name, 0, urgent);
}

SoundCache::Pcm SoundCache::TryGet(Loop kind, std::string_view name) {
    std::lock_guard lock(mutex_);
    return loops_ ? loops_->TryGet(RendererKind(kind), name) : nullptr;
}

SoundCache::Pcm SoundCache::Wait(Loop kind, std::string_view name) {
    std::lock_guard lock(mutex_);
    Count(kind, name);
    return Loops().Get(RendererKind(kind), name);
}

void SoundCache::Drop(Loop kind, std::string_view name) {
    std::lock_guard lock(mutex_);
    if (loops_) loops_->Drop(RendererKind(kind), name);
}

AudioGenerations SoundCache::generations() const {
    std::lock_guard lock(mutex_);
    return made_;
}

void SoundCache::Forget() {
    // Joined before taking mutex_, which the worker needs to publish its bank; joining under the
    // lock could deadlock.
    if (eventsWorker_.joinable()) eventsWorker_.join();
    std::unique_ptr<sound::BackgroundRenderer> old;
    {
        std::lock_guard lock(mutex_);
        events_.reset();
        asked_.clear();
        old = std::move(loops_);
    }
    // Waits for the pieces being made, outside the lock.
}

}  // namespace content
