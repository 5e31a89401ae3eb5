/*
 * Replays a list of timed commands as input, one frame at a time. Sample moves a cursor through
 * the list, writes key and pointer changes into the given state and hands swipe, click, screenshot
 * and quit to hooks. Without its hook a command ends in a warning, or for quit in
 * Application::Quit(). The cursor stops at the first command still in the future, so the list must
 * be in time order.
 */
#include "platform/core/script_input.h"

#include "platform/core/log.h"
#include "platform/core/screen.h"

namespace engine {

ScriptInputSource::ScriptInputSource(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

void ScriptInputSource::Sample(InputState& state, double unscaledTime) {
    using Kind = ScriptCommand::Kind;
    while (next_ < commands_.size() && commands_[next_].time <= unscaledTime) {
        // The cursor moves before the command runs, so none is applied twice. With times 0.5, 0.5
        // and 2, a Sample at 1.0 applies the first two and leaves the third.
        const ScriptCommand& c = commands_[next_++];
        Vector2 position{c.x * static_cast<float>(state.screenWidth()), c.y * static_cast<float>(state.screenHeight())};
        switch (c.kind) {
            case Kind::Press:
                state.SetKey(c.key, true);
                state.SetKey(c.key, false);
                break;
            case Kind::Down: state.SetKey(c.key, true); break;
            case Kind::Up: state.SetKey(c.key, false); break;
            case Kind::Touch:
                // The position goes in first, so the press begins at the new point.
                state.SetPointerPosition(position);
                state.SetPointer(true);
                break;
            case Kind::Move: state.SetPointerPosition(position); break;
            case Kind::Release: state.SetPointer(false); break;
            case Kind::Swipe:
                if (onSwipe) onSwipe(c.swipe);
                else Unhandled(c.kind, c);
                break;
            case Kind::Click:
                if (onClick) onClick(c.name);
                else Unhandled(c.kind, c);
                break;
            case Kind::Screenshot:
                if (onScreenshot) onScreenshot(c.name);
                else Unhandled(c.kind, c);
                break;
            case Kind::Quit:
                if (onQuit) onQuit();
                else Application::Quit();
                break;
        }
    }
}

void ScriptInputSource::Unhandled(ScriptCommand::Kind kind, const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    // One slot per kind, so an ignored swipe does not silence the first warning about a click.
    int slot = kind == Kind::Swipe ? 0 : kind == Kind::Click ? 1 : 2;
    if (warned_[slot]) return;
    warned_[slot] = true;
    const char* word = kind == Kind::Swipe ? "swipe" : kind == Kind::Click ? "click" : "screenshot";
    Debug::LogWarning(std::string("script line ") + std::to_string(command.line) + ": nothing handles '" + word +
                      "' yet, so it is ignored (and so are later ones until something does)");
}

}  // namespace engine
