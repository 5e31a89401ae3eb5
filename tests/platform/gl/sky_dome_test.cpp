// The sky dome: its rings keep the interpolated gradient within the tolerance, and drawn it gives
// the picture of the per-pixel sky (at the horizon, rolled, looking up and down) without covering
// anything in front of the far plane.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/camera/camera.h"
#include "platform/core/transform.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/render_scene.h"
#include "platform/gl/sky_dome.h"
#include "platform/render/render_settings.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

TEST(SkyDomeRings, InterpolatedGradientStaysWithinTheToleranceForEveryExponent) {
    constexpr float kTolerance = 0.5f / 255;
    // Exponents between the ones built for, and one outside their range.
    for (float exponent : {0.5f, 0.55f, 0.75f, 1.3f, 2.f, 0.25f, 3.f, 8.f}) {
        SCOPED_TRACE("exponent " + std::to_string(exponent));
        const auto rings = engine::SkyDomeRings(engine::SkyDomeExponents(exponent), kTolerance);
        ASSERT_GE(rings.size(), 2u);
        EXPECT_EQ(rings.front(), 0.f);
        EXPECT_FLOAT_EQ(rings.back(), 3.14159265f / 2);
        double worst = 0;
        for (size_t i = 0; i + 1 < rings.size(); ++i) {
            ASSERT_LT(rings[i], rings[i + 1]);
            const double ax = std::cos(rings[i]), ay = std::sin(rings[i]);
            const double bx = std::cos(rings[i + 1]), by = std::sin(rings[i + 1]);
            for (int k = 1; k < 200; ++k) {
                const double t = k / 200.0, x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
                const double exact = std::pow(y / std::hypot(x, y), exponent);
                const double blended = std::pow(ay, exponent) + (std::pow(by, exponent) - std::pow(ay, exponent)) * t;
                worst = std::max(worst, std::abs(exact - blended));
            }
        }
        // The rings are placed from a dozen samples a band; a finer look may find a little more.
        EXPECT_LT(worst, kTolerance * 1.5) << rings.size() << " rings";
    }
}

constexpr int W = 180, H = 320;

struct SkyDomeScene : ::testing::Test {
    std::unique_ptr<engine::Window> window;  // first in, last out: the renderer frees GL objects
    testkit::TestWorld t;
    engine::GlRenderer* renderer = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        std::string why;
        window = testkit::OpenTestWindow(W, H, &why);
        if (!window) GTEST_SKIP() << "no display for GL render tests: " << why;
        renderer = &engine::GlRenderer::Get();
        camera = testkit::MakeMainCamera({0, 0, 0}, 1000);
        camera->fieldOfView = 70;
        // The canyon's sky: the widest step from horizon to top, and the steepest law.
        auto* sky = engine::Material::Create("sky", engine::Shader::Find("Skybox/Gradient"));
        sky->SetColor("_TopColor", {0.24f, 0.53f, 0.84f, 1});
        sky->SetColor("_HorizonColor", {0.96f, 0.85f, 0.71f, 1});
        sky->SetColor("_BottomColor", {0.85f, 0.65f, 0.47f, 1});
        sky->SetFloat("_Exponent", 0.5f);
        engine::RenderSettings::skybox = sky;
    }
    engine::PixelImage Draw(bool dome, const std::string& name) {
        renderer->effects.skyDome = dome;
        t.Frames(1);
        EXPECT_TRUE(renderer->ok()) << renderer->error();
        engine::PixelImage image;
        glReadBuffer(GL_BACK);
        engine::ReadFramebuffer(0, 0, W, H, image);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/" + name + ".png", image);
        window->Present();
        return image;
    }
};

TEST_F(SkyDomeScene, LooksLikeThePerPixelSkyAndStaysBehindEverything) {
    // Red in front of the dome's radius, green well beyond it but inside the far plane.
    testkit::MakeShape(engine::PrimitiveType::Quad, {-2, -1, 10}, {1, 1, 1}, Color::red);
    testkit::MakeShape(engine::PrimitiveType::Quad, {100, -50, 900}, {150, 150, 1}, Color::green);
    const struct {
        const char* name;
        Vector3 angles;  // pitch (down), yaw, roll
    } views[] = {{"level", {0, 0, 0}}, {"rolled", {2, 0, 35}}, {"up", {-60, 20, 0}}, {"down", {50, -30, 10}}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        camera->transform().SetRotation(Quaternion::Euler(v.angles.x, v.angles.y, v.angles.z));
        const auto perPixel = Draw(false, std::string("sky_pixel_") + v.name);
        const auto dome = Draw(true, std::string("sky_dome_") + v.name);
        int worst = 0, skyPixels = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(dome.at(x, y, c) - perPixel.at(x, y, c)));
                skyPixels += dome.at(x, y, 2) > 60;  // neither red nor green
            }
        EXPECT_LE(worst, 2) << "largest difference, of 255";
        EXPECT_GT(skyPixels, W * H / 4) << "the sky shows";
    }
    camera->transform().SetRotation(Quaternion::identity);
    const auto level = Draw(true, "sky_dome_objects");
    auto pixel = [&](Vector3 world) {
        const Vector3 v = camera->WorldToViewportPoint(world);
        return std::pair{int(v.x * W), int(v.y * H)};
    };
    const auto [rx, ry] = pixel({-2, -1, 10});
    EXPECT_GT(level.at(rx, ry, 0), 200) << "the near quad is not covered";
    const auto [gx, gy] = pixel({100, -50, 900});
    EXPECT_GT(level.at(gx, gy, 1), 200) << "the far quad, beyond the dome's radius, is not covered";
    EXPECT_LT(level.at(gx, gy, 0), 50);
}

}  // namespace
