/*
 * Sends each log line to the live captures and then to an spdlog logger, whose sinks are stderr
 * and, once opened, a file. All of it hangs off one LogState, and its mutex is taken by each
 * operation that touches the captures, the settings or the sink list. Debug's functions go through
 * LogAccess::Emit, LogSetup changes the sinks, and LogCapture registers itself for its own
 * lifetime. The mutex is not recursive, so nothing may log while holding it.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

struct LogState {
    std::mutex mutex;  // guards everything below, the captures' lines included
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> stderrSink;
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> fileSink;
    std::shared_ptr<spdlog::logger> logger;
    std::vector<LogCapture*> captures;
    bool stderrOn = true;
    LogLevel stderrMin = LogLevel::Info;

    LogState() {
        stderrSink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        stderrSink->set_pattern("[%l] %v");
        logger = std::make_shared<spdlog::logger>("flockchase", stderrSink);
        // The logger lets every level through and filtering is left to the sinks, so raising the
        // stderr minimum does not thin out the file.
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::warn);
    }

    // The switch and the minimum are stored apart, so turning stderr off and on again brings back
    // the earlier minimum, say Error, rather than Info.
    void ApplyStderrLevel() { stderrSink->set_level(stderrOn ? ToSpd(stderrMin) : spdlog::level::off); }
};

// Never destroyed, so that lines logged from static destructors still have somewhere to go.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

}  // namespace

struct LogAccess {
    static void Emit(LogLevel level, std::string_view text) {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        // Each capture gets its own copy of the text, so the caller's view need not outlive the
        // call.
        for (LogCapture* capture : s.captures) capture->lines_.push_back({level, std::string(text)});
        s.logger->log(ToSpd(level), text);
    }
    static void Add(LogCapture* capture) {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        s.captures.push_back(capture);
    }
    static void Remove(LogCapture* capture) {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        // Emit holds the same mutex, so once this returns no thread can still be appending to the
        // capture, and its lines can be destroyed.
        std::erase(s.captures, capture);
    }
};

void Debug::Log(std::string_view text) { LogAccess::Emit(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { LogAccess::Emit(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { LogAccess::Emit(LogLevel::Error, text); }

void LogSetup::OpenFile(const std::filesystem::path& file) {
    // Carries the error text out of the locked block: LogError locks the same mutex, so calling it
    // inside would deadlock.
    std::string failure;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        auto& sinks = s.logger->sinks();
        // The old sink goes before the new one is opened. If opening then throws, fileSink stays
        // null and lines still reach stderr and the captures.
        if (s.fileSink) {
            s.fileSink->flush();
            std::erase(sinks, s.fileSink);
            s.fileSink.reset();
        }
        try {
            s.fileSink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
            s.fileSink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
            sinks.push_back(s.fileSink);
        } catch (const spdlog::spdlog_ex& e) {
            failure = e.what();
        }
    }
    if (!failure.empty()) Debug::LogError("cannot open the log file " + file.string() + ": " + failure);
}

void LogSetup::SetStderr(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrOn = on;
    s.ApplyStderrLevel();
}

void LogSetup::SetStderrLevel(LogLevel min) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrMin = min;
    s.ApplyStderrLevel();
}

void LogSetup::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.logger->flush();
}

void LogSetup::Shutdown() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.logger->flush();
    if (s.fileSink) {
        // The logger and fileSink each hold a reference to the sink, so both must let go before
        // the file closes.
        std::erase(s.logger->sinks(), s.fileSink);
        s.fileSink.reset();  // closes the file
    }
}

LogCapture::LogCapture() { LogAccess::Add(this); }
LogCapture::~LogCapture() { LogAccess::Remove(this); }

// Counts lines, not occurrences: a line holding the substring twice adds 1. An empty substring
// matches every line.
int LogCapture::Count(std::string_view substring) const {
    std::lock_guard lock(State().mutex);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(substring) != std::string::npos;
    }));
}

int LogCapture::CountLevel(LogLevel level) const {
    std::lock_guard lock(State().mutex);
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(State().mutex);
    lines_.clear();
}

}  // namespace engine
