// Culling the back faces of closed meshes must not take away anything a player would see: a level
// a few seconds into its chase (and the level select map), drawn twice from the same moment, once
// with culling and once with every mesh two-sided, gives the same picture up to the rasterizer's
// noise where two surfaces meet. The pictures are kept as
// <build>/render-output/culling_<scene>_{on,off,diff}.png.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/gl/gl_renderer.h"
#include "platform/ui/ui_clicks.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/game_world.h"

namespace {

constexpr int W = 540, H = 1140;

struct FaceCulling : ::testing::TestWithParam<const char*> {
    std::unique_ptr<engine::Window> window;  // first in, last out: the renderer frees GL objects
    std::optional<testkit::GameWorld> game;

    engine::PixelImage Draw(bool culling, const std::string& file) {
        auto& renderer = engine::GlRenderer::Get();
        renderer.effects.faceCulling = culling;
        renderer.Render();
        engine::PixelImage image;
        glReadBuffer(GL_BACK);
        engine::ReadFramebuffer(0, 0, W, H, image);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/" + file + ".png", image);
        return image;
    }
};

TEST_P(FaceCulling, LooksTheSameWithBackFacesCulled) {
    std::string why;
    window = testkit::OpenTestWindow(W, H, &why);
    if (!window) GTEST_SKIP() << "no display for GL render tests: " << why;
    game.emplace();
    ASSERT_TRUE(game->Start(GetParam()));
    game->Seconds(3);
    if (std::string(GetParam()) != "__LEVELSELECT") {
        ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"));
        game->Seconds(4);
    }
    auto& renderer = engine::GlRenderer::Get();
    ASSERT_TRUE(renderer.ok()) << renderer.error();

    const std::string name = std::string("culling_") + GetParam();
    const engine::PixelImage off = Draw(false, name + "_off");
    const int trianglesOff = renderer.lastFrame().triangles;
    const engine::PixelImage on = Draw(true, name + "_on");
    EXPECT_EQ(renderer.lastFrame().triangles, trianglesOff) << "the same draws are submitted";

    // Noise: a pixel here and there along silhouettes and seams; a missing face is a patch. The
    // differing pixels are kept in red over the grey picture.
    int differing = 0;
    engine::PixelImage diff = on;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(on.at(x, y, c)) - int(off.at(x, y, c))));
            differing += d > 6;
            uint8_t* px = &diff.rgba[(size_t(y) * W + x) * 4];
            const uint8_t grey = uint8_t((px[0] + px[1] + px[2]) / 6);
            px[0] = d > 6 ? 255 : grey, px[1] = px[2] = d > 6 ? 0 : grey;
        }
    engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/" + name + "_diff.png", diff);
    RecordProperty("differingPixels", differing);
    EXPECT_LT(differing, W * H / 2000) << differing << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(Levels, FaceCulling, ::testing::Values("Forest_1", "Canyon_2", "Jungle_2", "Storm_1", "__LEVELSELECT"));

}  // namespace
