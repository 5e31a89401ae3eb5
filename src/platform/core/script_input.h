#pragma once
// Replays a parsed script as input: each Sample applies every command whose time has come.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/script.h"

namespace engine {

class ScriptInputSource : public InputSource {
public:
    explicit ScriptInputSource(std::vector<ScriptCommand> commands);

    // Applies, in order, every not yet applied command with time <= unscaledTime. Keys and the pointer
    // go into the state (touch/move positions are fractions of the state's screen size); the other
    // commands go to the hooks below.
    void Sample(InputState& state, double unscaledTime) override;
    // Every command has been applied.
    bool finished() const { return next_ >= commands_.size(); }

    // Without a hook, quit calls Application::Quit() and the others log one warning each.
    std::function<void(int direction)> onSwipe;  // -1 left, +1 right
    std::function<void(const std::string& name)> onClick;
    std::function<void()> onQuit;
    std::function<void(const std::string& file)> onScreenshot;

private:
    void Unhandled(ScriptCommand::Kind kind, const ScriptCommand& command);

    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    bool warned_[3] = {};  // swipe, click, screenshot
};

}  // namespace engine
