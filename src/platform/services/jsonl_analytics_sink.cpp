/*
 * Moves events from the game to a file in two stages. Send fills queue_ under queueMutex_;
 * WriteOut, run by the writer thread, Flush and the destructor, turns the queue into text in
 * unwritten_, and AppendUnwritten hands that to the file. writeMutex_ covers unwritten_ and the
 * two failure flags and is taken before queueMutex_, which is held only for the swap.
 */
#include "platform/services/jsonl_analytics_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace engine {

JsonlAnalyticsSink::JsonlAnalyticsSink(std::filesystem::path file, std::chrono::milliseconds interval)
    : file_(file.empty() ? Files::DataDir() / "analytics.jsonl" : std::move(file)), interval_(interval) {
    // Started in the body, once the members the thread uses are constructed.
    writer_ = std::thread([this] { RunWriter(); });
}

JsonlAnalyticsSink::~JsonlAnalyticsSink() {
    {
        std::lock_guard lock(queueMutex_);
        // Set under the mutex, so the writer cannot miss the wake-up between testing stop_ and
        // going to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
    // Catches events that were queued after the thread's last swap.
    WriteOut();
}

void JsonlAnalyticsSink::Send(AnalyticsEvent event) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(event));
}

void JsonlAnalyticsSink::Flush() { WriteOut(); }

void JsonlAnalyticsSink::RunWriter() {
    std::unique_lock lock(queueMutex_);
    while (!stop_) {
        wake_.wait_for(lock, interval_, [this] { return stop_; });
        // Must be released: WriteOut locks queueMutex_ itself, and a std::mutex cannot be locked
        // twice by one thread.
        lock.unlock();
        WriteOut();
        lock.lock();
    }
}

std::string JsonlAnalyticsSink::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["event"] = event.name;
    nlohmann::ordered_json& params = line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.params)
        std::visit([&, &key = key](const auto& v) { params[key] = v; }, value);
    // Indent -1 keeps the event on one line; the replace handler keeps invalid UTF-8 from throwing
    // in the middle of a batch.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonlAnalyticsSink::WriteOut() {
    std::lock_guard writeLock(writeMutex_);
    std::vector<AnalyticsEvent> batch;
    {
        std::lock_guard lock(queueMutex_);
        batch.swap(queue_);
    }
    for (const AnalyticsEvent& event : batch) {
        unwritten_ += ToJsonLine(event);
        unwritten_ += '\n';
    }
    // Tests the text rather than the batch, so lines left from a failed attempt are retried even
    // when no new event came.
    if (unwritten_.empty()) return;

    std::string error;
    if (AppendUnwritten(error)) {
        if (failing_) Debug::Log("Analytics: writing " + file_.string() + " works again");
        failing_ = dropping_ = false;
        return;
    }
    if (!failing_) Debug::LogError("Analytics: cannot append to " + file_.string() + ": " + error + "; events are kept");
    failing_ = true;
    if (unwritten_.size() > kMaxUnwrittenBytes) {
        // Drop whole lines from the front until it fits again.
        size_t cut = unwritten_.size() - kMaxUnwrittenBytes;
        // At 10 bytes over the limit the search starts at index 10 and the cut runs through the
        // next newline, so the remainder starts with a whole line.
        size_t end = unwritten_.find('\n', cut);
        unwritten_.erase(0, end == std::string::npos ? unwritten_.size() : end + 1);
        if (!dropping_) Debug::LogWarning("Analytics: too many unwritten events; the oldest are dropped");
        dropping_ = true;
    }
}

bool JsonlAnalyticsSink::AppendUnwritten(std::string& error) {
    std::error_code ec;
    // A failure here is not reported from ec; the open below then fails and supplies the message.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    bool ok = true;
    while (written < unwritten_.size()) {
        const ssize_t n = ::write(fd, unwritten_.data() + written, unwritten_.size() - written);
        if (n < 0) {
            // Interrupted by a signal before anything was written, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    ::close(fd);
    // What reached the file stays there; the rest (maybe the tail of a line) goes next time.
    unwritten_.erase(0, written);
    return ok;
}

}  // namespace engine
