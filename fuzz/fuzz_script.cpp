// Scripted input (--script FILE): what the parser makes of any text. A script it accepts must hold
// only what the input source can replay (times finite, never negative or decreasing; positions on
// the screen; a known key or swipe direction) and must read back the same when written out again;
// one it refuses must name a line of the text and say why.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "platform/core/script.h"

namespace {

using engine::ScriptCommand;
using Kind = ScriptCommand::Kind;

std::string Exact(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Puts one command on each line, time first, whatever lines the commands came from. It relies on
// the caller's checks having run: a key without a name or a swipe of 0 would not survive the trip.
std::string Write(const std::vector<ScriptCommand>& commands) {
    std::string out;
    for (const ScriptCommand& c : commands) {
        out += Exact(c.time) + " ";
        switch (c.kind) {
            case Kind::Press: out += "press " + std::string(engine::KeyName(c.key)); break;
            case Kind::Down: out += "down " + std::string(engine::KeyName(c.key)); break;
            case Kind::Up: out += "up " + std::string(engine::KeyName(c.key)); break;
            case Kind::Touch: out += "touch " + Exact(c.x) + " " + Exact(c.y); break;
            case Kind::Move: out += "move " + Exact(c.x) + " " + Exact(c.y); break;
            case Kind::Release: out += "release"; break;
            case Kind::Swipe: out += c.swipe < 0 ? "swipe left" : "swipe right"; break;
            case Kind::Click: out += "click " + c.name; break;
            case Kind::Quit: out += "quit"; break;
            case Kind::Screenshot: out += "screenshot " + c.name; break;
        }
        out += "\n";
    }
    return out;
}

bool Same(const ScriptCommand& a, const ScriptCommand& b) {
    return a.time == b.time && a.kind == b.kind && a.key == b.key && a.x == b.x && a.y == b.y && a.swipe == b.swipe &&
           a.name == b.name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::ScriptResult result = engine::ParseScript(text, "fuzz.txt");
    if (const auto* error = std::get_if<engine::ScriptError>(&result)) {
        // One more than the newlines, so empty text has one line and "a\n" has two; an error
        // reported just after a final newline still counts as inside.
        int lines = 1;
        for (char ch : text) lines += ch == '\n';
        FUZZ_CHECK(error->line >= 1 && error->line <= lines, "a refusal names a line of the text");
        FUZZ_CHECK(!error->reason.empty(), "a refusal says why");
        FUZZ_CHECK(error->Message().starts_with("fuzz.txt:" + std::to_string(error->line) + ": "), "FILE:LINE: reason");
        return 0;
    }
    const auto& commands = std::get<std::vector<ScriptCommand>>(result);
    // Starting from 0 makes the first comparison refuse a negative time as well. Equal times pass,
    // but lines must strictly rise, so two commands cannot share one.
    double previous = 0;
    int previousLine = 0;
    for (const ScriptCommand& c : commands) {
        FUZZ_CHECK(std::isfinite(c.time) && c.time >= previous, "times are finite and never decrease");
        FUZZ_CHECK(c.line > previousLine, "commands keep the order of their lines");
        previous = c.time;
        previousLine = c.line;
        switch (c.kind) {
            case Kind::Press:
            case Kind::Down:
            case Kind::Up: FUZZ_CHECK(!engine::KeyName(c.key).empty() && c.key != engine::KeyCode::None, "a known key"); break;
            case Kind::Touch:
            // NaN fails each of these comparisons, so no separate finite check is needed.
            case Kind::Move: FUZZ_CHECK(c.x >= 0 && c.x <= 1 && c.y >= 0 && c.y <= 1, "positions on the screen"); break;
            case Kind::Swipe: FUZZ_CHECK(c.swipe == -1 || c.swipe == 1, "a swipe goes left or right"); break;
            case Kind::Click:
            case Kind::Screenshot: FUZZ_CHECK(!c.name.empty(), "a named target"); break;
            case Kind::Release:
            case Kind::Quit: break;
        }
    }
    const engine::ScriptResult again = engine::ParseScript(Write(commands), "again.txt");
    // The macro evaluates its message only when the condition fails. Taken out of it, this
    // std::get would throw on every successful parse.
    FUZZ_CHECK(std::holds_alternative<std::vector<ScriptCommand>>(again), std::get<engine::ScriptError>(again).Message().c_str());
    const auto& reread = std::get<std::vector<ScriptCommand>>(again);
    // Must come before the loop, which indexes both lists by the first one's size.
    FUZZ_CHECK(reread.size() == commands.size(), "a written script reads back to as many commands");
    for (size_t i = 0; i < commands.size(); ++i) FUZZ_CHECK(Same(commands[i], reread[i]), "a written script reads back the same");
    return 0;
}
