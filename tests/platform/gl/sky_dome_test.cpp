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

// Every triangle with a point inside the view belongs to rows the culling keeps; the row groups
// cover the index buffer once; and a view looks at well under half of the dome.
TEST(SkyDomeCulling, KeepsEveryTriangleInViewAndDropsMostOfTheRest) {
    const auto mesh = engine::BuildSkyDome(engine::SkyDomeRings(engine::SkyDomeExponents(1.f), 0.5f / 255), 16);
    const int rows = engine::SkyDomeRows(mesh);
    ASSERT_GT(rows, 2);
    int covered = 0;
    for (int k = 0; k < mesh.segments; ++k)
        for (int j = 0; j < rows; ++j) {
            ASSERT_EQ(engine::SkyDomeRowOffset(mesh, k, j), covered);
            covered += engine::SkyDomeRowIndices(mesh, j, 1);
        }
    EXPECT_EQ(covered, int(mesh.indices.size()));
    const Vector3 eye{12, 40, -300};
    const float radius = 500;
    // Level, turned, rolled, looking steeply up and down (past the poles), narrow and wide.
    const struct { Vector3 euler; float fov; } views[] = {{{0, 0, 0}, 60},   {{-5, 131, 0}, 60}, {{10, 250, 35}, 60},
                                                          {{-80, 40, 0}, 60}, {{85, 300, 0}, 60}, {{3, 77, 0}, 20},
                                                          {{0, 200, 0}, 110}};
    for (const auto& view : views) {
        SCOPED_TRACE("view " + std::to_string(view.euler.x) + " " + std::to_string(view.euler.y));
        const auto viewProj = engine::Matrix4x4::Perspective(view.fov, 0.47f, 0.3f, 1000) *
                              engine::Matrix4x4::TRS(eye, Quaternion::Euler(view.euler.x, view.euler.y, view.euler.z),
                                                     Vector3::one)
                                  .inverse();
        const auto frustum = engine::Frustum::FromViewProjection(viewProj);
        int kept = 0, seen = 0;
        for (int k = 0; k < mesh.segments; ++k)
            for (int j = 0; j < rows; ++j) {
                const bool visible = engine::SkyDomeRowsVisible(mesh, k, j, 1, frustum, eye, radius);
                const int first = engine::SkyDomeRowOffset(mesh, k, j), count = engine::SkyDomeRowIndices(mesh, j, 1);
                if (visible) kept += count;
                // Points across each triangle, corners included.
                bool inView = false;
                for (int t = first; t < first + count && !inView; t += 3) {
                    auto corner = [&](int c) {
                        const float* d = &mesh.directions[size_t(mesh.indices[size_t(t + c)]) * 3];
                        return eye + Vector3{d[0], d[1], d[2]} * radius;
                    };
                    const Vector3 a = corner(0), b = corner(1), c = corner(2);
                    for (int u = 0; u <= 12 && !inView; ++u)
                        for (int v = 0; u + v <= 12 && !inView; ++v)
                            inView = frustum.Contains(a + (b - a) * (u / 12.f) + (c - a) * (v / 12.f));
                }
                if (inView) seen += count;
                EXPECT_TRUE(visible || !inView) << "column " << k << " row " << j << " is in view but left out";
                // Groups of rows keep whatever their rows keep.
                if (visible && j + 3 <= rows) {
                    EXPECT_TRUE(engine::SkyDomeRowsVisible(mesh, k, j, 3, frustum, eye, radius));
                }
            }
        EXPECT_GT(seen, 0);
        EXPECT_LT(kept, int(mesh.indices.size()) / 2);
    }
}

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
