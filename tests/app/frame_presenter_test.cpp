// The frames a player sees: every frame the World draws reaches the window once and in order,
// whether it is shown at the end of its step or late, inside the next step; and a screenshot asked
// for after a step is of that step's frame.
#include "app/frame_presenter.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/camera.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/render_scene.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/test_world.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

constexpr int W = 32, H = 32;
constexpr int kFrames = 6, kShotFrame = 3;

// Frame i clears to a red of 40 × (i + 1), so a read-back tells which frame it is.
int RedOf(int frame) { return 40 * (frame + 1); }

int RedInBackBuffer() {
    engine::PixelImage image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    engine::ReadFramebuffer(W / 2, H / 2, 1, 1, image);
    return image.at(0, 0, 0);
}

struct Shown {
    std::string skipped;     // why, when no window could be opened
    std::vector<int> shown;  // the frame in the back buffer at each swap, as its red
    std::vector<bool> insideStep;  // whether each swap came while a World step was drawing
    int shotRed = -1;
};

Shown Present(bool mayShowLate) {
    Shown run;
    std::unique_ptr<engine::Window> window;  // goes last: the World's renderer holds GL objects
    testkit::TestWorld t;
    std::string why;
    window = testkit::OpenTestWindow(W, H, &why);
    if (!window) {
        run.skipped = why.empty() ? "no window" : why;
        return run;
    }
    window->SyncScreenSize();
    engine::Camera* cam = testkit::MakeMainCamera();
    const std::string shot = std::string(RENDER_OUTPUT_DIR) + "/frame_presenter_shot.png";
    {
        app::FramePresenter presenter(*window, mayShowLate);
        bool stepping = false;
        presenter.beforeSwap = [&] {
            run.shown.push_back(RedInBackBuffer());
            run.insideStep.push_back(stepping);
        };
        for (int i = 0; i < kFrames; ++i) {
            cam->backgroundColor = engine::Color{RedOf(i) / 255.f, 0, 0, 1};
            stepping = true;
            t.Frames(1);
            stepping = false;
            presenter.FrameDrawn(i == kShotFrame ? shot : std::string());
        }
        presenter.ShowPending();
        EXPECT_FALSE(presenter.pending());
    }
    int w = 0, h = 0, n = 0;
    if (unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 4)) {
        run.shotRed = px[(size_t(h / 2) * w + w / 2) * 4];
        stbi_image_free(px);
    } else {
        ADD_FAILURE() << "no screenshot at " << shot;
    }
    return run;
}

std::vector<int> EveryFrameInOrder() {
    std::vector<int> reds;
    for (int i = 0; i < kFrames; ++i) reds.push_back(RedOf(i));
    return reds;
}

}  // namespace

TEST(FramePresenter, ShownLateEachFrameIsSwappedInsideTheNextStepOnceAndInOrder) {
    const Shown run = Present(true);
    if (!run.skipped.empty()) GTEST_SKIP() << "no display for GL render tests: " << run.skipped;
    EXPECT_EQ(run.shown, EveryFrameInOrder());
    // The test window has no vertical sync: frame i is swapped while step i + 1 draws, the last
    // one by ShowPending.
    std::vector<bool> inside(kFrames, true);
    inside.back() = false;
    EXPECT_EQ(run.insideStep, inside);
    EXPECT_EQ(run.shotRed, RedOf(kShotFrame));
}

TEST(FramePresenter, ShownAtOnceEachFrameIsSwappedAtTheEndOfItsOwnStep) {
    const Shown run = Present(false);
    if (!run.skipped.empty()) GTEST_SKIP() << "no display for GL render tests: " << run.skipped;
    EXPECT_EQ(run.shown, EveryFrameInOrder());
    EXPECT_EQ(run.insideStep, std::vector<bool>(kFrames, false));
    EXPECT_EQ(run.shotRed, RedOf(kShotFrame));
}
