/*
 * Checks the parser that turns script text into timed commands. ParseScript gives back either the
 * whole command list or one ScriptError with file, line and reason, and LoadScript does the same
 * for a file on disk. The tests go through the accepted layouts and commands, then through
 * malformed lines with the message expected for each, and last through files that are good, bad or
 * absent.
 */
#include "platform/core/script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// Reports an error as a test failure and hands back an empty list, so callers can go on to check
// the size without looking at the variant.
std::vector<ScriptCommand> Parsed(const ScriptResult& result) {
    if (auto* error = std::get_if<ScriptError>(&result)) ADD_FAILURE() << error->Message();
    auto* commands = std::get_if<std::vector<ScriptCommand>>(&result);
    return commands ? *commands : std::vector<ScriptCommand>{};
}

TEST(ScriptTest, ValidScriptWithEveryCommand) {
    // Mixes the layouts the parser has to accept: tabs and repeated blanks between fields, a
    // trailing comment, a \r\n ending, a line of blanks, and a last line with no newline. Times
    // may repeat, as 0.5 and 2 do; only going backwards is an error.
    const char* text =
        "# warm-up run through the title screen\n"
        "\n"
        "0 press Return\n"
        "0.5\tdown  Left   # steer\n"
        "0.5 up Left\n"
        "1 touch 0.5 0.25\r\n"
        "1.25 move 1 0\n"
        "1.5 release\n"
        "2 swipe left\n"
        "2 swipe right\n"
        "3 click PlayButton\n"
        "3.5 screenshot title.png\n"
        "   \n"
        "4 press a\n"
        "10 quit";
    std::vector<ScriptCommand> c = Parsed(ParseScript(text, "run.txt"));
    // Fifteen lines less one comment and two blank lines leave 12 commands.
    ASSERT_EQ(c.size(), 12u);

    EXPECT_EQ(c[0].kind, Kind::Press);
    EXPECT_EQ(c[0].key, KeyCode::Return);
    EXPECT_EQ(c[0].time, 0.0);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Down);
    EXPECT_EQ(c[1].key, KeyCode::Left);
    EXPECT_EQ(c[1].time, 0.5);
    EXPECT_EQ(c[2].kind, Kind::Up);
    EXPECT_EQ(c[3].kind, Kind::Touch);
    // 0.5 and 0.25 are exact in binary, so plain equality is enough here.
    EXPECT_EQ(c[3].x, 0.5f);
    EXPECT_EQ(c[3].y, 0.25f);
    EXPECT_EQ(c[4].kind, Kind::Move);
    EXPECT_EQ(c[4].x, 1.f);
    EXPECT_EQ(c[4].y, 0.f);
    EXPECT_EQ(c[4].time, 1.25);
    EXPECT_EQ(c[5].kind, Kind::Release);
    EXPECT_EQ(c[6].kind, Kind::Swipe);
    EXPECT_EQ(c[6].swipe, -1);
    EXPECT_EQ(c[7].swipe, 1);
    EXPECT_EQ(c[8].kind, Kind::Click);
    EXPECT_EQ(c[8].name, "PlayButton");
    EXPECT_EQ(c[9].kind, Kind::Screenshot);
    EXPECT_EQ(c[9].name, "title.png");
    // The script says `a` in lower case. Single letters are accepted that way, whereas a named key
    // must match its case: `left` is refused further down.
    EXPECT_EQ(c[10].key, KeyCode::A);
    EXPECT_EQ(c[10].line, 14);
    EXPECT_EQ(c[11].kind, Kind::Quit);
    EXPECT_EQ(c[11].time, 10.0);
    EXPECT_EQ(c[11].line, 15);
}

TEST(ScriptTest, EmptyAndCommentOnlyScriptsAreValid) {
    // A script without commands is a valid empty list and not an error; Parsed would fail the test
    // if an error came back.
    EXPECT_TRUE(Parsed(ParseScript("", "a")).empty());
    EXPECT_TRUE(Parsed(ParseScript("# nothing\n\n  # still nothing\n", "a")).empty());
}

TEST(ScriptTest, MalformedLinesNameTheLineAndReason) {
    struct Case {
        std::string text;
        int line;
        std::string reason;  // substring
    };
    const Case cases[] = {
        {"0 jump", 1, "unknown command 'jump'"},
        {"0 Press A", 1, "unknown command 'Press'"},
        {"0 press", 1, "missing argument"},
        {"0 touch 0.5", 1, "missing argument"},
        {"0", 1, "missing command"},
        {"0 press A B", 1, "extra argument 'B'"},
        {"0 release now", 1, "extra argument 'now'"},
        {"0 quit 1", 1, "extra argument"},
        {"0 click Play Button", 1, "extra argument 'Button'"},
        {"soon press A", 1, "bad number 'soon'"},
        {"1s press A", 1, "bad number '1s'"},
        {"nan press A", 1, "bad number"},
        {"inf press A", 1, "bad number"},
        {"0 touch half 0.5", 1, "bad number 'half' for X"},
        {"0 touch 0.5 0.5x", 1, "bad number '0.5x' for Y"},
        {"-1 press A", 1, "negative time"},
        {"2 press A\n1 press B", 2, "earlier than the line before"},
        {"0 press Enter", 1, "unknown key 'Enter'"},
        {"0 down left", 1, "unknown key 'left'"},
        {"0 up F13", 1, "unknown key 'F13'"},
        {"0 touch 1.5 0.5", 1, "X 1.5 is outside 0..1"},
        {"0 move 0.5 -0.1", 1, "Y -0.1 is outside 0..1"},
        {"0 swipe up", 1, "swipe direction must be left or right, not 'up'"},
        {"0 swipe Left", 1, "left or right"},
        {"# header\n\n0 press A\n0.5 press B # ok\n0.5 press ?", 5, "unknown key '?'"},
        {"0 press A\r\n1 frobnicate\r\n", 2, "unknown command 'frobnicate'"},
    };
    for (const Case& c : cases) {
        ScriptResult result = ParseScript(c.text, "demo.script");
        auto* error = std::get_if<ScriptError>(&result);
        // ASSERT stops before the null pointer is followed below. The row's text is streamed out
        // because one loop covers the whole table.
        ASSERT_NE(error, nullptr) << c.text;
        EXPECT_EQ(error->file, "demo.script");
        EXPECT_EQ(error->line, c.line) << c.text;
        // The reason is matched as a substring, so a row fixes only the part it cares about. The
        // Message check then pins the full layout, such as "demo.script:2: " followed by the
        // reason.
        EXPECT_NE(error->reason.find(c.reason), std::string::npos) << c.text << " -> " << error->reason;
        EXPECT_EQ(error->Message(), "demo.script:" + std::to_string(c.line) + ": " + error->reason);
    }
}

TEST(ScriptTest, LoadScriptReadsTheFileOrSaysWhyNot) {
    testkit::TempDir tmp;
    std::ofstream(tmp / "ok.script") << "0 press Space\n";
    EXPECT_EQ(Parsed(LoadScript(tmp / "ok.script")).size(), 1u);

    std::ofstream(tmp / "bad.script") << "0 press Space\n0 hover\n";
    ScriptResult bad = LoadScript(tmp / "bad.script");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(bad));
    EXPECT_EQ(std::get<ScriptError>(bad).Message(), (tmp / "bad.script").string() + ":2: unknown command 'hover'");

    ScriptResult missing = LoadScript(tmp / "missing.script");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(missing));
    const ScriptError& error = std::get<ScriptError>(missing);
    EXPECT_EQ(error.line, 0);
    EXPECT_EQ(error.Message(), (tmp / "missing.script").string() + ": cannot read the script: No such file or directory");
}

}  // namespace
}  // namespace engine
