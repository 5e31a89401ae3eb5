#pragma once
// ScriptRecorder: writes the input of a run as a --script file, so that the run can be replayed
// exactly (a headless run steps a simulated clock, so the replay meets the same frames). It wraps
// the run's input source and, after each sampling, writes what changed: "down KEY" and "up KEY"
// for keys and controller buttons, "touch X Y", "move X Y" and "release" for the pointer.
// Swipes queued straight into the gesture sensor and clicks by name are not input and are not
// written.
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/input.h"

namespace app {

class ScriptRecorder : public engine::InputSource {
public:
    // False (and `error` set) when the file cannot be written.
    bool Open(const std::string& path, std::shared_ptr<engine::InputSource> inner, std::string& error);
    void Sample(engine::InputState& state, double unscaledTime) override;

private:
    std::shared_ptr<engine::InputSource> inner_;
    std::ofstream out_;
    bool pointerHeld_ = false;
    engine::Vector2 pointer_{-1, -1};
};

}  // namespace app
