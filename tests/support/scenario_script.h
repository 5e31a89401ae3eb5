#pragma once
// Replays a script file as a test world's input, wired as the program wires --script: clicks and
// screenshots through the script's hooks, swipes through the desktop gesture sensor.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/script_wiring.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "support/game_world.h"

namespace testkit {

// Null, with a test failure that names the problem, when the file does not load.
inline std::shared_ptr<engine::ScriptInputSource> UseScript(GameWorld& game, const std::string& path) {
    std::string error;
    auto script = app::LoadScriptSource(path, error);
    EXPECT_TRUE(script) << error;
    if (!script) return nullptr;
    app::WireScript(*script, nullptr);
    game.world().SetInputSource(script);
    engine::DesktopGestureSensor::Current();
    return script;
}

}  // namespace testkit
