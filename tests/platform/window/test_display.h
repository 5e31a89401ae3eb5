#pragma once
// Opens a hidden GL window for tests: the X display when there is one, else SDL's offscreen
// (EGL) driver. Tests skip, with the reason, when neither gives a GL 3.3 context.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/window/window.h"

namespace testkit {

inline std::unique_ptr<engine::Window> OpenTestWindow(int width, int height, std::string* why) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = 0;
    return engine::Window::Open(o, why);
}

}  // namespace testkit

// Declares `window` or skips the test when no display can give a GL context.
#define OPEN_TEST_WINDOW_OR_SKIP(window, w, h)                                 \
    std::string window##_why;                                                  \
    auto window = testkit::OpenTestWindow((w), (h), &window##_why);            \
    if (!window) GTEST_SKIP() << "no display for GL render tests: " << window##_why
