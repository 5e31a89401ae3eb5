#pragma once
// Scripted input files (--script FILE): one "<t> <command> [args]" per line, t in seconds of unscaled
// time since start, never decreasing; "#" starts a comment; blank lines are ignored.
//
//   press KEY | down KEY | up KEY        keys by script name (see KeyFromName)
//   touch X Y | move X Y | release       the pointer; X, Y are 0..1 of the screen from the bottom-left
//   swipe left|right                     a hand swipe from the sensor
//   click NAME                           click the active, interactable button on the object NAME
//   screenshot FILE                      save a screenshot
//   quit
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/keycode.h"

namespace engine {

struct ScriptCommand {
    double time;
    enum class Kind { Press, Down, Up, Touch, Move, Release, Swipe, Click, Quit, Screenshot } kind;
    KeyCode key = KeyCode::None;
    float x = 0, y = 0;
    int swipe = 0;     // -1 left, +1 right
    std::string name;  // click target or screenshot file
    int line = 0;
};

struct ScriptError {
    std::string file;
    int line = 0;  // 0 when the file itself could not be read
    std::string reason;
    // "FILE:LINE: reason" ("FILE: reason" for line 0).
    std::string Message() const;
};

using ScriptResult = std::variant<std::vector<ScriptCommand>, ScriptError>;

// Parses a whole script; the first malformed line is the error.
ScriptResult ParseScript(std::string_view text, std::string_view fileName);
ScriptResult LoadScript(const std::filesystem::path& file);

}  // namespace engine
