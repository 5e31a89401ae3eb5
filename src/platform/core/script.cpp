/*
 * Turns script text into a list of timed commands, one per line. ParseScript cuts out lines,
 * strips comments and splits words; ParseLine checks them against the command table and fills a
 * ScriptCommand. The first bad line ends parsing, and the result is then an error naming file and
 * line instead of the commands.
 */
#include "platform/core/script.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/core/files.h"

namespace engine {

namespace {

using Kind = ScriptCommand::Kind;

// The argument count leaves out the time and the command word. A new command needs a row in the
// table and a case in ParseLine's switch.
struct CommandInfo {
    std::string_view word;
    Kind kind;
    int arguments;
    std::string_view usage;
};

constexpr CommandInfo kCommands[] = {
    {"press", Kind::Press, 1, "press KEY"},       {"down", Kind::Down, 1, "down KEY"},
    {"up", Kind::Up, 1, "up KEY"},                {"touch", Kind::Touch, 2, "touch X Y"},
    {"move", Kind::Move, 2, "move X Y"},          {"release", Kind::Release, 0, "release"},
    {"swipe", Kind::Swipe, 1, "swipe left|right"}, {"click", Kind::Click, 1, "click NAME"},
    {"quit", Kind::Quit, 0, "quit"},              {"screenshot", Kind::Screenshot, 1, "screenshot FILE"},
};

// The returned views point into the caller's text and are valid only as long as it is. Treating
// '\r' as a blank lets files with Windows line ends parse alike.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && !(line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<double> Number(std::string_view word) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "1.5s" stops at the "s" and fails. from_chars also accepts
    // "inf" and "nan", hence the finite test.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Parses one non-blank, comment-free line; returns the reason on failure.
std::optional<std::string> ParseLine(const std::vector<std::string_view>& words, double previousTime,
                                     ScriptCommand& out) {
    auto quoted = [](std::string_view w) { return "'" + std::string(w) + "'"; };
    // Reading words[0] relies on ParseScript skipping lines without words.
    std::optional<double> time = Number(words[0]);
    if (!time) return "bad number " + quoted(words[0]) + " for the time";
    if (*time < 0) return "negative time " + std::string(words[0]);
    // Equal times pass, so several commands may share one moment and keep their file order.
    if (*time < previousTime)
        return "time " + std::string(words[0]) + " is earlier than the line before (times never decrease)";
    out.time = *time;
    if (words.size() < 2) return "missing command after the time";

    const CommandInfo* info = nullptr;
    for (const CommandInfo& c : kCommands)
        if (c.word == words[1]) info = &c;
    if (!info) return "unknown command " + quoted(words[1]);
    out.kind = info->kind;
    // "0.5 touch 0.2 0.8" has four words, so 2 arguments are given.
    int given = static_cast<int>(words.size()) - 2;
    if (given < info->arguments) return "missing argument: usage is '" + std::string(info->usage) + "'";
    // Quotes the first surplus word: for "1 press A B" that is words[3], "B".
    if (given > info->arguments) return "extra argument " + quoted(words[2 + info->arguments]) + ": usage is '" +
                                        std::string(info->usage) + "'";

    // The count check above guarantees that the words read below exist.
    switch (info->kind) {
        case Kind::Press:
        case Kind::Down:
        case Kind::Up: {
            std::optional<KeyCode> key = KeyFromName(words[2]);
            if (!key) return "unknown key " + quoted(words[2]);
            out.key = *key;
            break;
        }
        case Kind::Touch:
        case Kind::Move: {
            float* targets[2] = {&out.x, &out.y};
            for (int i = 0; i < 2; ++i) {
                std::string_view word = words[2 + static_cast<size_t>(i)];
                std::optional<double> v = Number(word);
                if (!v) return "bad number " + quoted(word) + " for " + (i == 0 ? "X" : "Y");
                // Positions are fractions, with both ends allowed; the test runs on the double
                // before it is narrowed to float.
                if (*v < 0 || *v > 1) return std::string(i == 0 ? "X" : "Y") + " " + std::string(word) + " is outside 0..1";
                *targets[i] = static_cast<float>(*v);
            }
            break;
        }
        case Kind::Swipe:
            if (words[2] == "left") out.swipe = -1;
            else if (words[2] == "right") out.swipe = 1;
            else return "swipe direction must be left or right, not " + quoted(words[2]);
            break;
        case Kind::Click:
        case Kind::Screenshot: out.name = std::string(words[2]); break;
        case Kind::Release:
        case Kind::Quit: break;
    }
    return std::nullopt;
}

}  // namespace

std::string ScriptError::Message() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
}

ScriptResult ParseScript(std::string_view text, std::string_view fileName) {
    std::vector<ScriptCommand> commands;
    double previousTime = 0;
    int lineNumber = 0;
    size_t pos = 0;
    // With <=, text ending in a newline yields one last empty line, which is skipped. For "a\n",
    // pos goes 0, 2, 3 and the loop ends.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counts blank and comment lines too, so reported numbers match the file.
        ++lineNumber;

        // A '#' anywhere starts a comment, so no argument can contain one.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        ScriptCommand command{};
        command.line = lineNumber;
        if (auto reason = ParseLine(words, previousTime, command))
            return ScriptError{std::string(fileName), lineNumber, std::move(*reason)};
        previousTime = command.time;
        commands.push_back(std::move(command));
    }
    // Text without commands is no error and gives an empty list.
    return commands;
}

ScriptResult LoadScript(const std::filesystem::path& file) {
    std::string error;
    std::optional<std::string> text = Files::ReadAll(file, &error);
    if (!text) return ScriptError{file.string(), 0, "cannot read the script: " + error};
    return ParseScript(*text, file.string());
}

}  // namespace engine
