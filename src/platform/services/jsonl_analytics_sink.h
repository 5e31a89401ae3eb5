#pragma once
// JsonlAnalyticsSink: appends each event as one JSON line to a file, by default
// <data dir>/analytics.jsonl:
//
//   {"event":"LevelCompleted","params":{"level":"Canyon_1","stars":3}}
//
// Parameters keep their order and their types (text, whole number, decimal number, flag; a decimal
// that is not finite is written as null; invalid UTF-8 in a text is replaced). Send only moves the
// event into a queue under a mutex, so a frame never waits for the disk: a writer thread turns the
// queue into lines and appends them at least every `interval` (one second by default), and the
// destructor writes whatever is left. Lines that cannot be written are kept for the next attempt
// (up to kMaxUnwrittenBytes, the oldest dropped beyond that) and the failure is logged once.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/analytics_sink.h"

namespace engine {

class JsonlAnalyticsSink : public AnalyticsSink {
public:
    static constexpr std::chrono::milliseconds kFlushInterval{1000};
    static constexpr size_t kMaxUnwrittenBytes = 4u << 20;

    // An empty `file` means <data dir>/analytics.jsonl. Lines are appended to what is there.
    explicit JsonlAnalyticsSink(std::filesystem::path file = {}, std::chrono::milliseconds interval = kFlushInterval);
    ~JsonlAnalyticsSink() override;
    JsonlAnalyticsSink(const JsonlAnalyticsSink&) = delete;
    JsonlAnalyticsSink& operator=(const JsonlAnalyticsSink&) = delete;

    void Send(AnalyticsEvent event) override;
    // Writes every event sent so far before it returns (blocks; not for the frame).
    void Flush() override;

    const std::filesystem::path& file() const { return file_; }

    // The line for one event, without the newline.
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    void RunWriter();
    void WriteOut();
    // Appends as much of unwritten_ as the file takes; false after an error.
    bool AppendUnwritten(std::string& error);

    std::filesystem::path file_;
    std::chrono::milliseconds interval_;

    std::mutex queueMutex_;  // guards queue_ and stop_
    std::condition_variable wake_;
    std::vector<AnalyticsEvent> queue_;
    bool stop_ = false;

    std::mutex writeMutex_;  // one writer at a time, so batches land in order
    std::string unwritten_;
    bool failing_ = false;
    bool dropping_ = false;

    std::thread writer_;
};

}  // namespace engine
