/*
 * Checks a sink that turns analytics events into lines of JSON in a file. Send only queues an
 * event; a writer thread, Flush or the destructor puts the queue on disk. Most tests set an
 * interval too long to elapse, so that they decide the moment of writing through Flush or the end
 * of a scope, and then parse the file again. Events that fail to be written stay queued for the
 * next attempt.
 */
#include "platform/services/jsonl_analytics_sink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/core/files.h"
#include "support/temp_dir.h"
#include "platform/core/log.h"
#include "platform/services/analytics.h"
#include "support/test_world.h"

namespace {

using engine::AnalyticsEvent;
using engine::JsonlAnalyticsSink;
using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// A week: only the destructor or Flush writes.
constexpr auto kNever = std::chrono::milliseconds(7 * 24 * 3600 * 1000LL);

// A file that does not exist gives an empty list, because the stream fails to open and the loop
// ends at once. The polling test relies on this while it waits for the file to appear.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class JsonlSinkTest : public ::testing::Test {
protected:
    void SetUp() override { engine::LogSetup::SetStderr(false); }
    testkit::TempDir dir;
    // Built from dir, so it must be declared after it. Members are destroyed in reverse order, so
    // the folder outlives the path and the log.
    std::filesystem::path file = dir / "analytics.jsonl";
    engine::LogCapture log;
};

TEST_F(JsonlSinkTest, WritesOneValidLinePerEventWithTypesAndOrderKeptAtDestruction) {
    {
        JsonlAnalyticsSink sink(file, kNever);
        sink.Send({"LevelCompleted", {{"level", "Canyon_1"}, {"stars", int64_t{3}}}});
        // 1 << 40 does not fit in 32 bits, so it would come back changed if integers were narrowed
        // on the way.
        sink.Send({"Level Compleate", {{"Level Name", "Canyon_1"}, {"Time", 61.0}, {"big", int64_t{1} << 40}}});
        sink.Send({"Flags", {{"won", true}, {"quote", "say \"hi\"\n"}, {"ratio", 0.1}}});
        sink.Send({"Empty", {}});
        EXPECT_FALSE(std::filesystem::exists(file));  // nothing written yet: the frame never waits for the disk
    }
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 4u);
    std::vector<json> parsed;
    for (const std::string& line : lines) parsed.push_back(json::parse(line));

    // The parsed type is ordered_json, which keeps keys in file order, so comparing the dumped
    // text also checks the order of the parameters.
    EXPECT_EQ(parsed[0].dump(), R"({"event":"LevelCompleted","params":{"level":"Canyon_1","stars":3}})");
    EXPECT_TRUE(parsed[0]["params"]["stars"].is_number_integer());
    EXPECT_TRUE(parsed[1]["params"]["Time"].is_number_float());  // 61.0 stays a decimal
    EXPECT_EQ(parsed[1]["params"]["big"].get<int64_t>(), int64_t{1} << 40);
    EXPECT_TRUE(parsed[2]["params"]["won"].is_boolean());
    EXPECT_EQ(parsed[2]["params"]["quote"], "say \"hi\"\n");
    // Exact comparison works only if the number is written with enough digits to parse back to the
    // same double.
    EXPECT_EQ(parsed[2]["params"]["ratio"].get<double>(), 0.1);
    EXPECT_TRUE(parsed[3]["params"].is_object());
    EXPECT_TRUE(parsed[3]["params"].empty());
}

TEST_F(JsonlSinkTest, AppendsToWhatIsThere) {
    // The sink is destroyed at the end of each pass and writes its event then. The second one
    // opens a file that already has a line and must add to it, not truncate it.
    for (const char* name : {"first", "second"}) {
        JsonlAnalyticsSink sink(file, kNever);
        sink.Send({name, {}});
    }
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(json::parse(lines[1])["event"], "second");
}

TEST_F(JsonlSinkTest, TheWriterFlushesOnItsOwnWithinTheInterval) {
    JsonlAnalyticsSink sink(file, 20ms);
    sink.Send({"TunnelSuccess", {{"BirdId", "Canyon_1"}}});
    // Wait for the writer thread (generously, for loaded machines); no destruction, no Flush.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (Lines(file).empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(Lines(file).size(), 1u);
}

TEST_F(JsonlSinkTest, FlushWritesEverythingSentSoFar) {
    JsonlAnalyticsSink sink(file, kNever);
    sink.Send({"a", {}});
    sink.Send({"b", {}});
    sink.Flush();
    EXPECT_EQ(Lines(file).size(), 2u);
}

TEST_F(JsonlSinkTest, TextThatIsNotUtf8StillMakesAValidLine) {
    {
        JsonlAnalyticsSink sink(file, kNever);
        // The bytes 0xff and 0xfe cannot occur in UTF-8, while JSON text has to be valid Unicode,
        // so they must be replaced or dropped before the line is written.
        sink.Send({"Bad", {{"name", std::string("bird\xff\xfe")}}});
        // JSON has no way to write infinity; the value becomes null and the line stays valid.
        sink.Send({"Inf", {{"x", std::numeric_limits<double>::infinity()}}});
    }
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NO_THROW(json::parse(lines[0]));
    EXPECT_TRUE(json::parse(lines[1])["params"]["x"].is_null());
}

// A plain file stands where the folder is needed, so the first two flushes fail. The error is
// logged for the first only, and both events wait in the queue.
TEST_F(JsonlSinkTest, EventsThatCannotBeWrittenAreKeptAndTheFailureLoggedOnce) {
    const std::filesystem::path blocker = dir / "blocked";
    // The temporary stream closes at the end of this statement, so the blocking file is in place
    // before the sink starts.
    std::ofstream(blocker) << "a file where the folder should be";
    const std::filesystem::path blockedFile = blocker / "analytics.jsonl";
    {
        JsonlAnalyticsSink sink(blockedFile, kNever);
        sink.Send({"a", {}});
        sink.Flush();
        sink.Send({"b", {}});
        sink.Flush();
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(blockedFile.string()));

        // With the obstacle gone, the next Flush creates the folder and writes a, b and c in the
        // order they were sent.
        std::filesystem::remove(blocker);
        sink.Send({"c", {}});
        sink.Flush();
        const std::vector<std::string> lines = Lines(blockedFile);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(json::parse(lines[0])["event"], "a");
        EXPECT_EQ(json::parse(lines[2])["event"], "c");
    }
}

TEST_F(JsonlSinkTest, ByDefaultItWritesIntoTheDataDirectoryAndServesAsTheWorldsSink) {
    // Must come before the sink is installed, since the sink takes its default path from the data
    // directory.
    engine::Files::SetDataDirOverride(dir.path());
    {
        testkit::TestWorld t;
        auto& sink = engine::Analytics::Current().Install<JsonlAnalyticsSink>();
        EXPECT_EQ(sink.file(), dir / "analytics.jsonl");
        engine::Analytics::CustomEvent("Level Loaded", {{"Level Name", "___TITLE"}, {"something else", "something else"}});
    }  // the World's end writes it out
    // Takes the override away again so that later tests in this process don't use this temporary
    // folder.
    engine::Files::SetDataDirOverride({});
    const std::vector<std::string> lines = Lines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(json::parse(lines[0])["params"]["Level Name"], "___TITLE");
}

}  // namespace
