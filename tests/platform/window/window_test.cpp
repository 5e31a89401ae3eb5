// The window: size choice, a real GL 3.3 context, screen size kept in step, screenshots.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/files.h"
#include "platform/core/screen.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "platform/window/window.h"
#include "support/test_world.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

using engine::ChooseWindowSize;
using engine::WindowOptions;

// Checks how a window picks its size, then opens hidden GL windows to test resolution and
// full-screen changes, and finally screenshots and their file names. Requests made through Screen
// or RequestScreenshot wait until Present carries them out, so the tests ask, present and then
// look. Tests that need GL skip themselves when no context can be had. Screen is shared state, so
// a TestWorld is set up before the window.
TEST(WindowSize, PortraitFrameFitsNinetyPercentOfTheDisplayUnlessSizeGiven) {
    // Zero means not given. For 2160 the height is 0.9 * 2160 = 1944 and the width 1944 * 540 /
    // 1140 = 920.8, rounded to 921. Once a side is given the display no longer limits the size:
    // 540 wide gives 1140 high on a display of 1000.
    struct Case {
        int width, height, display;
        int wantW, wantH;
    } cases[] = {
        {0, 0, 1000, 426, 900},   // 90 % of 1000, phone aspect 540:1140
        {0, 0, 2160, 921, 1944},
        {0, 0, 0, 540, 1140},     // display unknown: the phone frame itself
        {800, 600, 1000, 800, 600},
        {540, 0, 1000, 540, 1140},  // one side given: the portrait aspect fills in the other
        {0, 570, 1000, 270, 570},
    };
    for (const auto& c : cases) {
        WindowOptions o;
        o.width = c.width;
        o.height = c.height;
        auto s = ChooseWindowSize(o, c.display);
        EXPECT_EQ(s.width, c.wantW) << c.width << "x" << c.height << " on " << c.display;
        EXPECT_EQ(s.height, c.wantH) << c.width << "x" << c.height << " on " << c.display;
    }
}

TEST(Window, OpensAGl33ContextAndReportsItsSizeToScreen) {
    testkit::TestWorld t;
    OPEN_TEST_WINDOW_OR_SKIP(window, 200, 300);
    // epoxy packs the version as ten times the major number plus the minor, so 33 is GL 3.3. It
    // needs a current context.
    EXPECT_GE(epoxy_gl_version(), 33);
    EXPECT_EQ(window->drawableWidth(), 200);
    EXPECT_EQ(window->drawableHeight(), 300);
    EXPECT_EQ(engine::Screen::width(), 200);
    EXPECT_EQ(engine::Screen::height(), 300);
    EXPECT_EQ(engine::Input::State().screenWidth(), 200);
}

TEST(Window, AppliesAResolutionRequestAtPresent) {
    testkit::TestWorld t;
    OPEN_TEST_WINDOW_OR_SKIP(window, 200, 300);
    // Only files a request; the window changes size when Present picks it up and clears it.
    engine::Screen::SetResolution(120, 240, false);
    window->Present();
    EXPECT_FALSE(engine::Screen::hasResolutionRequest());
    EXPECT_EQ(window->drawableWidth(), 120);
    EXPECT_EQ(engine::Screen::width(), 120);
    EXPECT_EQ(engine::Screen::height(), 240);
}

TEST(Window, FullScreenRequestsSwitchAndLeavingReturnsToTheWindowedSize) {
    testkit::TestWorld t;
    OPEN_TEST_WINDOW_OR_SKIP(window, 200, 300);
    engine::Screen::SetFullScreen(true);
    window->Present();
    EXPECT_FALSE(engine::Screen::hasFullScreenRequest());
    EXPECT_TRUE(window->fullScreen());
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_EQ(window->windowedWidth(), 200) << "the windowed size is kept while full screen";
    EXPECT_EQ(window->windowedHeight(), 300);
    // Unlike the request above, this takes effect at once, with no Present between.
    window->ToggleFullScreen();
    EXPECT_FALSE(window->fullScreen());
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(window->drawableWidth(), 200);
    EXPECT_EQ(engine::Screen::height(), 300);
}

TEST(Window, ScreenshotWritesThePresentedFrameTopRowFirst) {
    auto dir = std::filesystem::temp_directory_path() / "flockchase-window-test";
    // Clears what an earlier run left, so an old picture cannot pass for the new one. The folder
    // is not made again here, so saving has to create it.
    std::filesystem::remove_all(dir);
    testkit::TestWorld t;
    OPEN_TEST_WINDOW_OR_SKIP(window, 64, 48);
    // Bottom half red, top half blue.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // GL counts y from the bottom, so rows 24 to 47 are the top half. The scissor keeps the second
    // clear to them.
    glScissor(0, 24, 64, 24);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    auto path = dir / "shot.png";
    window->RequestScreenshot(path.string());
    window->Present();
    EXPECT_FALSE(window->screenshotPending());

    int w = 0, h = 0, n = 0;
    // Asking for 4 channels makes the pixel step 4 bytes, whatever the PNG holds.
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr) << "no PNG at " << path;
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    auto pixel = [&](int x, int y) { return px + (size_t(y) * w + x) * 4; };  // y from the top
    EXPECT_EQ(pixel(10, 5)[2], 255) << "top row should be blue";
    EXPECT_EQ(pixel(10, 5)[0], 0);
    EXPECT_EQ(pixel(10, 40)[0], 255) << "bottom row should be red";
    stbi_image_free(px);
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, DefaultPathIsAFreshPngInTheDataDirsScreenshotFolder) {
    auto dir = std::filesystem::temp_directory_path() / "flockchase-shot-path";
    std::filesystem::remove_all(dir);
    engine::Files::SetDataDirOverride(dir);
    auto a = engine::DefaultScreenshotPath();
    EXPECT_EQ(a.parent_path(), dir / "screenshots");
    EXPECT_EQ(a.extension(), ".png");
    std::filesystem::create_directories(a.parent_path());
    // An empty file is enough to take the name, so the next call has to come up with another.
    std::FILE* f = std::fopen(a.c_str(), "w");
    std::fclose(f);
    EXPECT_NE(engine::DefaultScreenshotPath(), a) << "an existing shot must not be overwritten";
    // The override is global and would otherwise carry over into later tests.
    engine::Files::SetDataDirOverride({});
    std::filesystem::remove_all(dir);
}

}  // namespace
