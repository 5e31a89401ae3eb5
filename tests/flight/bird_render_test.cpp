// Renders birds with the GL renderer, reads the frame back and keeps PNGs under
// <build>/render-output/ for people to look at. Skips without a display.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/birds/bird_animator_controller.h"
#include "content/birds/bird_model.h"
#include "levels/bird_data.h"
#include "platform/animation/animator.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/render_scene.h"
#include "platform/render/render_settings.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::Vector3;

// The frame size in pixels. The window, the readback and the boxes passed to Covered share it, so
// the pixel counts in the expectations depend on it.
constexpr int W = 480, H = 270;

// Gives each test a window, a world, a sun and the renderer. A test places a camera and birds,
// then Frame draws and fills image, which At and Covered read. Those two describe the last frame
// read, so call Frame before them.
struct BirdRender : ::testing::Test {
    std::unique_ptr<engine::Window> window;  // first in, last out: the renderer frees GL objects
    testkit::TestWorld t;
    engine::GlRenderer* renderer = nullptr;
    engine::PixelImage image;

    // GTEST_SKIP returns from here and keeps the test body from running, so no test meets the null
    // renderer. The renderer is fetched after the window opens, since GL calls need a context.
    void SetUp() override {
        std::string why;
        window = testkit::OpenTestWindow(W, H, &why);
        if (!window) GTEST_SKIP() << "no display for GL render tests: " << why;
        renderer = &engine::GlRenderer::Get();
        engine::RenderSettings::ambientSkyColor = Color{0.55f, 0.6f, 0.7f, 1};
        engine::RenderSettings::ambientGroundColor = Color{0.3f, 0.28f, 0.25f, 1};
        testkit::MakeSun();
    }
    engine::Camera* Camera(Vector3 at, Vector3 lookAt) {
        engine::Camera* cam = testkit::MakeMainCamera(at);
        // This is the sky colour that Covered compares against. Change the numbers in both places
        // together, or empty sky counts as bird.
        cam->backgroundColor = Color{0.75f, 0.85f, 0.95f, 1};
        cam->transform().LookAt(lookAt);
        return cam;
    }
    // Puts the animator and the model on one root object, turned by yaw degrees about the vertical
    // axis. It hands back the animator so that a test can choose the pose.
    engine::Animator* Bird(const BirdData& kind, Vector3 at, float yaw = 0) {
        auto* root = engine::GameObject::Create(kind.name);
        root->transform().SetPosition(at);
        root->transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        auto* animator = root->AddComponent<engine::Animator>(content::birds::BirdAnimatorController());
        content::birds::BuildBirdModel(&root->transform(), kind);
        return animator;
    }
    // Steps the world by one frame, so the pose moves on a little with each picture. A failed
    // ASSERT leaves this helper but not the calling test, and image then keeps the earlier frame.
    void Frame(const std::string& name) {
        t.Frames(1);
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        // The pixels are read before Present, because a buffer swap leaves the back buffer's
        // contents undefined.
        glReadBuffer(GL_BACK);
        engine::ReadFramebuffer(0, 0, W, H, image);
        engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/" + name + ".png", image);
        window->Present();
    }
    Color At(int x, int y) const {
        return {image.at(x, y, 0) / 255.f, image.at(x, y, 1) / 255.f, image.at(x, y, 2) / 255.f, 1};
    }
    // Share of pixels in a box that are not the sky.
    float Covered(int x0, int y0, int x1, int y1) const {
        // The box is half-open: x1 and y1 are outside it. It must hold at least one pixel, as the
        // share is a division by the pixel count, and it is not clipped to the frame.
        int hit = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const Color c = At(x, y);
                // Sums the differences of the three channels. The slack of 0.1 absorbs the
                // rounding to bytes, while the unlit robin body, about (0.71, 0.33, 0.18), differs
                // by about 1.3.
                if (std::abs(c.r - 0.75f) + std::abs(c.g - 0.85f) + std::abs(c.b - 0.95f) > 0.1f) ++hit;
            }
        return static_cast<float>(hit) / static_cast<float>(all);
    }
};

BirdData Robin() {
    BirdData k;
    k.name = "Robin";
    k.model = "songbird";
    // The hex strings must parse, because the results are dereferenced straight away.
    k.bodyColor = *Color::FromHex("#B5532E");
    k.wingColor = *Color::FromHex("#5E4634");
    k.accentColor = *Color::FromHex("#F2C14E");
    return k;
}

TEST_F(BirdRender, OneBirdFillsTheMiddleOfTheFrameInItsColours) {
    engine::Camera* cam = Camera({1.3f, 0.5f, 1.4f}, {0, 0, 0});
    engine::Animator* a = Bird(Robin(), {0, 0, 0}, 0);
    // Blend 1 gives the flapping pose and 0 the gliding one, as the pictures are named below.
    a->SetFloat("Blend", 1);
    t.Seconds(content::birds::kFlapCycleLength * 0.55);  // near the bottom of the downstroke
    Frame("bird_songbird_flap");
    // The box is 80 by 80 pixels, so more than 2560 of its 6400 must differ from the sky.
    EXPECT_GT(Covered(W / 2 - 40, H / 2 - 40, W / 2 + 40, H / 2 + 40), 0.4f) << "the body sits in the middle";
    EXPECT_LT(Covered(0, 0, 40, 40), 0.01f) << "the corners are sky";
    // The breast faces the camera: the middle of the frame shows the body's colour, lit (the near
    // wing covers part of it on the downstroke).
    int red = 0;
    // Counts pixels whose red exceeds blue by more than 0.2. The sky has less red than blue (0.75
    // against 0.95) and cannot count. Of 3600 pixels, more than 450 must pass.
    for (int y = H / 2 - 30; y < H / 2 + 30; ++y)
        for (int x = W / 2 - 30; x < W / 2 + 30; ++x) red += At(x, y).r > At(x, y).b + 0.2f;
    EXPECT_GT(red, 60 * 60 / 8) << "a robin-red breast, not the sky";

    // From here on the pictures are for people to judge; the checks left are those inside Frame.
    a->SetFloat("Blend", 0);
    t.Seconds(0.3);
    Frame("bird_songbird_glide");
    cam->transform().SetPosition({2.2f, 0.2f, 0});
    // Moving the camera does not turn it, so it is aimed at the bird again after each move.
    cam->transform().LookAt(Vector3{0, 0, 0});
    Frame("bird_songbird_glide_side");
    a->CrossFade("Perched", 0.1f);
    t.Seconds(0.5);
    Frame("bird_songbird_perched_side");
    cam->transform().SetPosition({1.2f, 0.4f, 1.8f});
    cam->transform().LookAt(Vector3{0, 0, 0});
    Frame("bird_songbird_perched_front");
    a->Play("Barrel_R");
    // Stops 0.3 of the way through the roll, so the picture catches the bird while it is turning.
    t.Seconds(content::birds::kBarrelLength * 0.3);
    Frame("bird_songbird_barrel_right");
}

TEST_F(BirdRender, EveryModelSideBySide) {
    engine::Camera* cam = Camera({0, 2.2f, -4.2f}, {0, 0, 0.6f});
    std::vector<Vector3> spots;
    // Names and colours are matched by index, as are the spots filled in below. A new model needs
    // an entry in both tables and a higher loop bound.
    const char* models[] = {"songbird", "finch", "owl", "swift", "raptor", "parrot", "toucan", "hummingbird"};
    const char* colours[][3] = {{"#B5532E", "#5E4634", "#F2C14E"}, {"#E8C53A", "#2B2B2B", "#E09A3A"},
                                {"#8A6E4B", "#5C4630", "#E8D9B5"}, {"#3A3A46", "#24242C", "#B8B8C0"},
                                {"#6B4A2E", "#3E2A1A", "#F2C230"}, {"#2FA84F", "#1C6FB8", "#E23B2E"},
                                {"#1A1A1A", "#101010", "#F28C28"}, {"#2E9E6A", "#1E5E48", "#C2185B"}};
    for (int i = 0; i < 8; ++i) {
        BirdData k;
        k.name = models[i];
        k.model = models[i];
        k.bodyColor = *Color::FromHex(colours[i][0]);
        k.wingColor = *Color::FromHex(colours[i][1]);
        k.accentColor = *Color::FromHex(colours[i][2]);
        // Four to a row, 1.6 apart. For i = 5 the column is 1, so x is -0.8 and z is 0. The first
        // four stand at z 1.6, farther from the camera, which looks along +z.
        const float x = -2.4f + 1.6f * static_cast<float>(i % 4);
        const float z = i < 4 ? 1.6f : 0.0f;
        // A yaw of 200 degrees turns the birds to face the camera, 20 degrees off straight on.
        Bird(k, {x, 0, z}, 200)->SetFloat("Blend", 0);
        spots.push_back({x, 0, z});
    }
    t.Frames(2);
    Frame("birds_all_models");
    for (size_t i = 0; i < spots.size(); ++i) {
        const Vector3 p = cam->WorldToScreenPoint(spots[i]);
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        // The box is 7 by 7 pixels around the projected spot, so at least 25 of the 49 must not be
        // sky. This catches a model that is missing or drawn elsewhere.
        EXPECT_GT(Covered(x - 3, y - 3, x + 4, y + 4), 0.5f) << models[i] << " is drawn where it stands";
    }
}

}  // namespace
