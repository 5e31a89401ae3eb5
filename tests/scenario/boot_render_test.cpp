// The start of a run as a player sees it: every frame from the first one to the title taking
// presses, drawn with the GL renderer and read back. The first frame already shows the splash (the
// game's name, not a black screen); the picture then dips to black once, and the title comes up out
// of it. The first frame and the title are kept as <build>/render-output/boot_splash.png and
// boot_title.png.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/zorlan_levels.h"
#include "platform/core/time.h"
#include "platform/gl/gl_renderer.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/game_world.h"

namespace {

constexpr int W = 270, H = 570;

// The share of pixels with a channel of 48 or more: 0 for black, near 1 for a lit picture.
double LitShare(const engine::PixelImage& image) {
    int lit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            lit += image.at(x, y, 0) >= 48 || image.at(x, y, 1) >= 48 || image.at(x, y, 2) >= 48;
    return static_cast<double>(lit) / (W * H);
}

}  // namespace

TEST(BootRender, TheSplashShowsFromTheFirstFrameThenDipsToBlackIntoTheTitle) {
    std::unique_ptr<engine::Window> window;  // goes last: the World's renderer holds GL objects
    testkit::GameWorld game;
    std::string why;
    window = testkit::OpenTestWindow(W, H, &why);
    if (!window) GTEST_SKIP() << "no display for GL render tests: " << why;
    window->SyncScreenSize();
    engine::GlRenderer& renderer = engine::GlRenderer::Get();
    ASSERT_TRUE(game.Start());

    struct Frame {
        std::string scene;
        double lit;
    };
    std::vector<Frame> frames;
    engine::PixelImage image;
    auto draw = [&](const char* keep) {
        renderer.Render();
        glReadBuffer(GL_BACK);
        engine::ReadFramebuffer(0, 0, W, H, image);
        if (keep) engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/" + keep + ".png", image);
        window->Present();
        frames.push_back({game.activeScene(), LitShare(image)});
    };
    game.Frames(1);
    draw("boot_splash");
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    while (!(game.activeScene() == "___TITLE" && !ZorlanLevels::IsLoading()) && engine::Time::unscaledTimeAsDouble < 10) {
        game.Frames(1);
        draw(nullptr);
    }
    ASSERT_EQ(game.activeScene(), "___TITLE");
    draw("boot_title");

    EXPECT_EQ(frames.front().scene, "____SPLASH");
    EXPECT_GT(frames.front().lit, 0.5) << "the first frame should show the splash, not a black screen";
    // Lit, then black exactly once, then lit: the splash fades out, the title fades in.
    int dips = 0;
    bool black = false;
    for (const Frame& f : frames) {
        const bool now = f.lit < 0.01;
        if (now && !black) ++dips;
        black = now;
    }
    EXPECT_EQ(dips, 1) << "the way to the title should pass through black once";
    for (const Frame& f : frames)
        if (f.scene == "___TITLE") {
            EXPECT_LT(f.lit, 0.01) << "the title should come up out of black, not cut in";
            break;
        }
    EXPECT_GT(frames.back().lit, 0.5) << "the title should be fully in view once it takes presses";
}
