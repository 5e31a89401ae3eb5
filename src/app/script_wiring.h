#pragma once
// Scripted input as the program plays it: a script file read into an input source whose swipes
// reach the gesture sensor, whose clicks press buttons and whose screenshots go to the window.
#include <memory>
#include <string>

#include "platform/core/script_input.h"

namespace engine {
class Window;
}

namespace app {

// The script in `path`; empty, with `error` set to "FILE:LINE: reason", when it does not parse.
std::shared_ptr<engine::ScriptInputSource> LoadScriptSource(const std::string& path, std::string& error);
// Wires swipes, clicks and screenshots; without a window a screenshot is skipped with a warning.
void WireScript(engine::ScriptInputSource& script, engine::Window* window);

}  // namespace app
