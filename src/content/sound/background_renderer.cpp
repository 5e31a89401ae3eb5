#include "content/sound/background_renderer.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "content/sound/sound.h"

namespace content::sound {
namespace {

std::vector<float> Make(BackgroundRenderer::Kind kind, const std::string& name, int variation, int rate) {
    switch (kind) {
        case BackgroundRenderer::Kind::Event: return SoundEvent(name, variation, rate);
        case BackgroundRenderer::Kind::Music: return MusicLoop(name, rate);
        case BackgroundRenderer::Kind::Ambience: return Ambience(name, rate);
    }
    return {};
}

}  // namespace

BackgroundRenderer::BackgroundRenderer(int sampleRate, int threads) : rate_(sampleRate) {
    // Loops and their scratch are blocks of megabytes: have the allocator map each one on its own
    // and give it back when freed, instead of raising its threshold after the first free and
    // keeping later ones in the heap, where they stay resident as fragments.
    constexpr int kMapFrom = 1 << 20;
    ::mallopt(M_MMAP_THRESHOLD, kMapFrom);
    if (threads <= 0) threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

BackgroundRenderer::~BackgroundRenderer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    done_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void BackgroundRenderer::Request(Kind kind, std::string_view name, int variation, bool urgent) {
    Key key{kind, std::string(name), variation};
    {
        std::lock_guard lock(mutex_);
        if (made_.count(key)) return;
        if (pending_.count(key)) {
            if (!urgent) return;
            // Already waiting: move it to the front (unless a worker has it).
            auto it = std::find(queue_.begin(), queue_.end(), key);
            if (it == queue_.end()) return;
            queue_.erase(it);
        }
        // Copied here, before the push below moves the key away.
        pending_.insert(key);
        if (urgent) queue_.push_front(std::move(key));
        else queue_.push_back(std::move(key));
    }
    wake_.notify_one();
}

BackgroundRenderer::Pcm BackgroundRenderer::TryGet(Kind kind, std::string_view name, int variation) const {
    std::lock_guard lock(mutex_);
    auto it = made_.find(Key{kind, std::string(name), variation});
    return it == made_.end() ? nullptr : it->second;
}

BackgroundRenderer::Pcm BackgroundRenderer::Get(Kind kind, std::string_view name, int variation) {
    // Harmless if the piece is made or being made; if it is still queued, it moves to the front.
    Request(kind, name, variation, true);
    const Key key{kind, std::string(name), variation};
    std::unique_lock lock(mutex_);
    // Stopping also ends the wait, so the result can be null.
    done_.wait(lock, [&] { return stopping_ || made_.count(key) > 0; });
    auto it = made_.find(key);
    return it == made_.end() ? nullptr : it->second;
}

void BackgroundRenderer::Drop(Kind kind, std::string_view name, int variation) {
    std::lock_guard lock(mutex_);
    made_.erase(Key{kind, std::string(name), variation});
}

bool BackgroundRenderer::idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && busy_ == 0;
}

double BackgroundRenderer::busySeconds() const {
    std::lock_guard lock(mutex_);
    return busySeconds_;
}

void BackgroundRenderer::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Key key = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        const auto start = std::chrono::steady_clock::now();
        auto pcm = std::make_shared<const std::vector<float>>(
            Make(std::get<0>(key), std::get<1>(key), std::get<2>(key), rate_));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // Making a loop takes several times its size in scratch (the dry and reverb mixes). The
        // allocator keeps freed blocks of a worker's arena for later; hand them back to the system,
        // or each loop made leaves its scratch resident for the rest of the run.
        if (std::get<0>(key) != Kind::Event) ::malloc_trim(0);
        lock.lock();
        --busy_;
        busySeconds_ += took.count();
        pending_.erase(key);
        made_[std::move(key)] = std::move(pcm);
        done_.notify_all();
    }
}

}  // namespace content::sound
