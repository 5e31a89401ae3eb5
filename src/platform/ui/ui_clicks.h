#pragma once
// UiClicks: pressing buttons the way scripts, tests and the pointer do.
#include <string_view>

#include "platform/math/vector2.h"

namespace engine {

struct UiClicks {
    // Clicks the button on the object named `name`: the first one that is active, enabled,
    // interactable and reachable by a pointer (no group above stops raycasts, as a faded-out
    // panel does). When there is none, logs a warning naming the button and why, and returns false.
    static bool ClickButtonNamed(std::string_view name);
    // A pointer tap at a screen point (pixels, origin bottom-left): the top-most hit graphic's
    // nearest control (on it or above it) is clicked when it is a Button that responds to input.
    static bool ClickAt(const Vector2& screenPoint);
};

}  // namespace engine
