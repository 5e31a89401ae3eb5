#pragma once
// The engine's debug log: Debug::Log/LogWarning/LogError, built on spdlog.
//
// Lines go to stderr ("[info] text", "[warning] text", "[error] text"; on by default), to the log file
// once the program opens one (truncated each run, with timestamps, flushed on every warning and
// error), and to every live LogCapture. Safe to call from any thread.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

struct Debug {
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};

// Where log lines go. The program calls OpenFile(<data dir>/flockchase.log) at start-up and Shutdown()
// before it exits.
struct LogSetup {
    // Starts writing to `file`, truncating it; replaces an earlier log file. A file that cannot be
    // opened is reported as an error line, not thrown.
    static void OpenFile(const std::filesystem::path& file);
    static void SetStderr(bool on);
    // Stderr shows lines of this level and above (captures and the file still get every line).
    static void SetStderrLevel(LogLevel min);
    static void Flush();
    // Flushes and closes the log file; stderr and captures keep working afterwards.
    static void Shutdown();
};

// While it lives, every logged line is also appended to it, whatever stderr is set to. Several may
// live at once (each sees the lines logged during its own lifetime).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Not guarded: read it only while no other thread is logging.
    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view substring) const { return Count(substring) > 0; }
    // Number of lines containing `substring`.
    int Count(std::string_view substring) const;
    int CountLevel(LogLevel level) const;
    void Clear();

private:
    friend struct LogAccess;
    std::vector<LogLine> lines_;
};

}  // namespace engine
