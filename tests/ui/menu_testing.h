#pragma once
// The persistent host's menus as the ui tests drive them: a game world started in a scene, with
// the host's start-up fade over, and the button presses it reported to analytics.
#include <string>
#include <vector>

#include "framework/zorlan_singletons.h"
#include "platform/core/keycode.h"
#include "support/game_world.h"

namespace menu_test {

// The labels of the "Button Push:" events, in order.
std::vector<std::string> ButtonPushes(testkit::GameWorld& g);

// Starts `scene` and steps until the host's start-up fade has ended, so pausing is allowed.
void StartSettled(testkit::GameWorld& g, const std::string& scene);

ZorlanSingletons& Host();

// One key press, then one frame in which it is read.
void Press(testkit::GameWorld& g, engine::KeyCode key);

// Clicks the button on the object `name` the way a script does; false when it refused.
bool Click(const std::string& name);

}  // namespace menu_test
