/*
 * Checks the logging calls against the three places a line can go: an in-memory capture, stderr
 * and a log file. The tests emit lines through Debug and read them back from the destination under
 * test. The LogSetup settings belong to the process and not to a test, so the fixture puts them
 * back after each one, and several tests switch stderr off while they look elsewhere.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "support/temp_dir.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    // Without this a test that turned stderr off or left a file open would change what the next
    // test sees.
    void TearDown() override {
        LogSetup::SetStderr(true);
        LogSetup::SetStderrLevel(LogLevel::Info);
        LogSetup::Shutdown();
    }
};

TEST_F(LogTest, CaptureRecordsLevelsAndText) {
    LogCapture capture;
    // The braces have to come back unchanged, which shows that a message is plain text and not a
    // format string.
    Debug::Log("bird spawned {not a format}");
    Debug::LogWarning("flock is thin");
    Debug::LogError("save file unreadable");
    Debug::LogError("save file still unreadable");

    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(capture.lines().size(), 4u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.lines()[0].text, "bird spawned {not a format}");
    EXPECT_EQ(capture.lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(capture.CountLevel(LogLevel::Info), 1);
    EXPECT_EQ(capture.CountLevel(LogLevel::Warning), 1);
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 2);
    // Count and Contains match substrings: both error texts hold "save file", although only one
    // goes on with "still".
    EXPECT_EQ(capture.Count("save file"), 2);
    EXPECT_TRUE(capture.Contains("thin"));
    EXPECT_FALSE(capture.Contains("crash"));

    capture.Clear();
    EXPECT_TRUE(capture.lines().empty());
    // Clear drops the stored lines but leaves the capture attached, so this line is the first one
    // again.
    Debug::Log("after clear");
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(LogTest, SeveralCapturesEachSeeTheirOwnLifetime) {
    LogCapture outer;
    Debug::Log("one");
    {
        // While both captures live, "two" goes to both of them. That is why outer ends with three
        // lines and inner misses "one".
        LogCapture inner;
        Debug::Log("two");
        EXPECT_FALSE(inner.Contains("one"));
        EXPECT_TRUE(inner.Contains("two"));
    }
    Debug::Log("three");
    EXPECT_EQ(outer.lines().size(), 3u);
}

TEST_F(LogTest, StderrFormatLevelFilterAndOff) {
    struct Case {
        bool on;
        LogLevel min;
        std::string expected;
    };
    // A line passes if its level is at or above the minimum. The last row has the lowest minimum
    // and still expects nothing, so the on switch outranks the level.
    const Case cases[] = {
        {true, LogLevel::Info, "[info] a\n[warning] b\n[error] c\n"},
        {true, LogLevel::Warning, "[warning] b\n[error] c\n"},
        {true, LogLevel::Error, "[error] c\n"},
        {false, LogLevel::Info, ""},
    };
    for (const Case& c : cases) {
        LogSetup::SetStderr(c.on);
        LogSetup::SetStderrLevel(c.min);
        LogCapture capture;
        ::testing::internal::CaptureStderr();
        Debug::Log("a");
        Debug::LogWarning("b");
        Debug::LogError("c");
        // Flushed before the captured text is read, so the comparison does not depend on when the
        // logger writes out.
        LogSetup::Flush();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.expected) << "on=" << c.on;
        EXPECT_EQ(capture.lines().size(), 3u) << "captures get every line whatever stderr shows";
    }
}

// Copies the raw stream buffer, so spaces and line ends survive for exact matching. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(LogTest, FileIsTruncatedTimestampedAndFlushedOnWarning) {
    testkit::TempDir dir;
    auto file = dir / "flockchase.log";
    // The temporary stream closes at the end of this statement, so the old content is in the file
    // before OpenFile runs.
    std::ofstream(file) << "last run's lines\n";

    LogSetup::SetStderr(false);
    LogSetup::OpenFile(file);
    Debug::Log("starting");
    Debug::LogWarning("no audio device");
    // Flushed by the warning itself, without Flush or Shutdown.
    std::string text = ReadFile(file);
    EXPECT_EQ(text.find("last run"), std::string::npos);
    // The info line was logged before the warning, so finding it here shows that the warning's
    // flush carries earlier lines out too.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[info\] starting\n)")))
        << text;
    EXPECT_NE(text.find("] [warning] no audio device\n"), std::string::npos) << text;

    Debug::Log("closing");
    LogSetup::Shutdown();
    // "closing" reaches the file through Shutdown, as no warning followed it. After that the file
    // is detached, and logging stays legal but no longer writes there.
    Debug::Log("after shutdown");
    text = ReadFile(file);
    EXPECT_NE(text.find("closing"), std::string::npos);
    EXPECT_EQ(text.find("after shutdown"), std::string::npos);
}

TEST_F(LogTest, UnopenableFileIsAnErrorLineNotAThrow) {
    testkit::TempDir dir;
    LogSetup::SetStderr(false);
    LogCapture capture;
    // A regular file stands where the path needs a folder, so the open fails whatever rights the
    // user has.
    std::ofstream(dir / "not-a-folder") << "x";
    EXPECT_NO_THROW(LogSetup::OpenFile(dir / "not-a-folder/flockchase.log"));
    ASSERT_EQ(capture.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("not-a-folder/flockchase.log"));
}

TEST_F(LogTest, LinesFromAnotherThreadAreCaptured) {
    LogSetup::SetStderr(false);
    LogCapture capture;
    std::thread writer([] {
        for (int i = 0; i < 500; ++i) Debug::Log("from writer");
    });
    for (int i = 0; i < 500; ++i) Debug::Log("from game");
    // Joined before counting, since the writer could otherwise still be adding lines. The exact
    // totals would show a line lost between the two threads.
    writer.join();
    EXPECT_EQ(capture.Count("from writer"), 500);
    EXPECT_EQ(capture.Count("from game"), 500);
}

}  // namespace
}  // namespace engine
