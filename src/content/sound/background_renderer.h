#pragma once
// BackgroundRenderer: makes sounds, music loops and ambiences on worker threads, so a frame never
// waits for them. Ask for what will be needed in the order it will be needed; each frame, TryGet
// what has not arrived yet and swap it in when it has. What is made is kept until it is dropped
// or the renderer goes. Thread-safe.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

namespace content::sound {

class BackgroundRenderer {
public:
    enum class Kind { Event, Music, Ambience };
    using Pcm = std::shared_ptr<const std::vector<float>>;

    // `threads` workers (0: one fewer than the machine's cores, at least one).
    explicit BackgroundRenderer(int sampleRate, int threads = 0);
    // Waits for the pieces being made now; the rest of the queue is dropped.
    ~BackgroundRenderer();
    BackgroundRenderer(const BackgroundRenderer&) = delete;
    BackgroundRenderer& operator=(const BackgroundRenderer&) = delete;

    // Queues a piece (nothing if it is queued or made already). `urgent` puts it at the front.
    void Request(Kind kind, std::string_view name, int variation = 0, bool urgent = false);
    // The piece if it is made, else null (never waits).
    Pcm TryGet(Kind kind, std::string_view name, int variation = 0) const;
    // The piece, waiting for it (asking for it, urgently, if nobody has).
    Pcm Get(Kind kind, std::string_view name, int variation = 0);
    // Forgets a made piece (a later Request or Get makes it again); holders keep their copy.
    void Drop(Kind kind, std::string_view name, int variation = 0);
    // Nothing queued or being made.
    bool idle() const;
    // Seconds the workers have spent making pieces, summed.
    double busySeconds() const;
    int sampleRate() const { return rate_; }

private:
    using Key = std::tuple<Kind, std::string, int>;
    void Work();

    const int rate_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // workers: there is a job, or stop
    std::condition_variable done_;  // waiters: a piece was made
    std::deque<Key> queue_;
    std::map<Key, Pcm> made_;
    std::set<Key> pending_;  // queued or being made
    int busy_ = 0;
    double busySeconds_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace content::sound
