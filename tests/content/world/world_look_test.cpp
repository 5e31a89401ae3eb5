// Each biome around the test course, seen from behind and above the start as the chase camera
// would, rendered with the GL renderer: no GL errors, within the triangle budget, sky above and
// ground below. The pictures are kept as <build>/render-output/world_<biome>.png.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "content/world/world.h"
#include "platform/camera/camera.h"
#include "platform/core/transform.h"
#include "platform/gl/gl_renderer.h"
#include "platform/math/quaternion.h"
#include "platform/render/post_process_effects.h"
#include "platform/render/post_process_stack.h"
#include "platform/render/texture.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/test_world.h"
#include "content/world/world_fixtures.h"

namespace {

using content::world::TerrainStyle;
using engine::Color;
using engine::Vector3;

constexpr int W = 540, H = 1140;  // the phone frame

// The props of a level along the course, so the picture shows them in place.
void PlaceProps(const std::vector<Vector3>& course, uint64_t seed) {
    using namespace content::world;
    auto* props = engine::GameObject::Create("Props");
    auto along = [&](size_t i) {
        const Vector3 d = (course[std::min(i + 1, course.size() - 1)] - course[i > 0 ? i - 1 : 0]).normalized();
        return engine::Quaternion::LookRotation(d);
    };
    for (size_t i = 6; i < course.size(); i += 7) {
        engine::GameObject* ring = BuildRing(&props->transform());
        ring->transform().SetPositionAndRotation(course[i] + Vector3{0, 1, 0}, along(i));
    }
    engine::GameObject* gate = BuildCheckpointGate(&props->transform(), 16, 12);
    gate->transform().SetPositionAndRotation(course[24] - Vector3{0, 7, 0}, along(24));
    engine::GameObject* boulder = BuildBoulder(&props->transform(), 5, seed);
    boulder->transform().SetPosition(course[10] + Vector3{-4, -7.5f, 0});
    engine::GameObject* log = BuildLog(&props->transform(), 7, seed);
    log->transform().SetPosition(course[14] + Vector3{5, -9, 0});
    engine::GameObject* bush = BuildBush(&props->transform(), 3, seed);
    bush->transform().SetPosition(course[8] + Vector3{9, -10.5f, 0});
    engine::GameObject* smoke = BuildSmokePuff(&props->transform(), seed);
    smoke->transform().SetPosition(course[5] + Vector3{-3, 0, 0});
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* cloud = BuildCloud(&props->transform(), seed + i);
        const Vector3& at = course[size_t(8 + i * 9) % course.size()];
        cloud->transform().SetPosition(at + Vector3{(i % 2 ? 1.f : -1.f) * (30.f + 15 * i), 45.f + 6 * i, 0});
    }
}

struct BiomeLook : ::testing::TestWithParam<const char*> {
    std::unique_ptr<engine::Window> window;  // first in, last out: the renderer frees GL objects
    testkit::TestWorld t;
    std::string why;
    engine::PixelImage image;

    Color At(int x, int y) const {
        return {image.at(x, y, 0) / 255.f, image.at(x, y, 1) / 255.f, image.at(x, y, 2) / 255.f, 1};
    }
};

bool Between(const Color& c, const Color& a, const Color& b, float tol) {
    for (int i = 0; i < 3; ++i)
        if (c[i] < std::min(a[i], b[i]) - tol || c[i] > std::max(a[i], b[i]) + tol) return false;
    return true;
}

TEST_P(BiomeLook, RendersTheCourseWithinBudgetUnderItsSky) {
    window = testkit::OpenTestWindow(W, H, &why);
    if (!window) GTEST_SKIP() << "no display for GL render tests: " << why;
    auto& renderer = engine::GlRenderer::Get();

    const TerrainStyle style = TerrainStyle::ForBiome(GetParam());
    const auto course = worldtest::TestCourse();
    content::world::ApplyBiomeLook(style);
    engine::GameObject* terrain = content::world::BuildTerrain(style, course, 7);
    PlaceProps(course, 7);

    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->farClipPlane = 1200;
    const Vector3 ahead = (course[3] - course[0]).normalized();
    camGo->transform().SetPosition(course[0] - ahead * 30 + Vector3{0, 14, 0});
    camGo->transform().LookAt(course[12] - Vector3{0, 6, 0});

    t.Frames(31);  // smoke gets going; the renderer takes the biome's fog from its volume
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    glReadBuffer(GL_BACK);
    engine::ReadFramebuffer(0, 0, W, H, image);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const std::string file = std::string(RENDER_OUTPUT_DIR) + "/world_" + GetParam() + ".png";
    engine::WritePng(file, image);
    window->Present();

    const auto& stats = renderer.lastFrame();
    std::cout << GetParam() << ": " << stats.triangles << " triangles in " << stats.drawCalls << " draws -> " << file
              << "\n";
    RecordProperty("triangles", stats.triangles);
    RecordProperty("drawCalls", stats.drawCalls);
    EXPECT_LT(stats.triangles, 30000);
    EXPECT_LT(stats.drawCalls, 80);

    // The top of the frame is the biome's sky, between its horizon and zenith colours.
    EXPECT_TRUE(Between(At(W / 2, H - 3), style.sky.horizon, style.sky.top, 0.06f));
    // The bottom of the frame is the terrain: without it the same pixels show something else.
    const Color ground = At(W / 2, 20), slope = At(W / 8, H / 3);
    terrain->SetActive(false);
    t.Frames(1);
    engine::ReadFramebuffer(0, 0, W, H, image);
    window->Present();
    auto differ = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    EXPECT_GT(differ(ground, At(W / 2, 20)), 0.05f);
    EXPECT_GT(differ(slope, At(W / 8, H / 3)), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Biomes, BiomeLook, ::testing::Values("forest", "canyon", "jungle", "storm", "storm_canyon"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
