// Render tests of the effects drawn over the opaque scene: trails, particles, transparent
// sorting, both fog paths and depth of field. Pixels are compared raw; the frames of a failing
// test are written as PNGs under <build>/render-output/ to look at.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "alloc_counter.h"
#include "platform/camera/camera.h"
#include "platform/core/transform.h"
#include "platform/gl/depth_of_field_reach.h"
#include "platform/gl/fog_gradient.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/render_scene.h"
#include "platform/render/gradient_texture.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/render/particle_system_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/trail_renderer.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::PixelImage;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr int W = 120, H = 200;

struct FxFixture : ::testing::Test {
    // The window is declared first so it goes last: the World's renderer frees GL objects.
    std::unique_ptr<engine::Window> window;
    testkit::TestWorld t;
    std::string why;
    engine::GlRenderer* renderer = nullptr;
    engine::Camera* camera = nullptr;
    PixelImage image;
    std::vector<std::pair<std::string, PixelImage>> frames;

    void SetUp() override {
        window = testkit::OpenTestWindow(W, H, &why);
        if (!window) GTEST_SKIP() << "no display for GL render tests: " << why;
        renderer = &engine::GlRenderer::Get();
        camera = testkit::MakeMainCamera();
    }
    void TearDown() override {
        if (!HasFailure()) return;
        for (const auto& [name, picture] : frames)
            engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/fx_" + name + ".png", picture);
    }
    // Steps one frame (the renderer draws in its Render hook) and reads it back.
    void Frame(const std::string& name) {
        t.Frames(1);
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        glReadBuffer(GL_BACK);
        engine::ReadFramebuffer(0, 0, W, H, image);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << name;
        frames.emplace_back(name, image);
        window->Present();
    }
    Color At(int x, int y) const {
        return {image.at(x, y, 0) / 255.f, image.at(x, y, 1) / 255.f, image.at(x, y, 2) / 255.f, 1};
    }
    // Pixels of column x (rows of row y when `row`) whose colour is within `tol` of `c`.
    int CountAlong(bool row, int at, Color c, float tol = 0.1f) const {
        int n = 0;
        for (int i = 0; i < (row ? W : H); ++i) n += Near(row ? At(i, at) : At(at, i), c, tol);
        return n;
    }
    static bool Near(Color got, Color want, float tol) {
        return std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol;
    }
    void LookDownFrom(Vector3 position) {
        camera->transform().SetPosition(position);
        camera->transform().SetRotation(Quaternion::Euler(90, 0, 0));
    }
};

::testing::AssertionResult Close(Color got, Color want, float tol) {
    if (FxFixture::Near(got, want, tol)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

engine::Material* SpriteMaterial(const char* shader) {
    auto* m = engine::Material::Create("fx", engine::Shader::Find(shader));
    m->SetColor(Color::white);
    return m;
}

// A straight trail along x at z = 10, newest point on the right; it does not emit, so it keeps
// exactly these points.
engine::TrailRenderer* MakeTrail(Color colour) {
    auto* trail = engine::GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
    trail->emitting = false;
    trail->time = 1000;
    trail->startColor = trail->endColor = colour;
    trail->SetSharedMaterial(SpriteMaterial("Sprites/Default"));
    std::vector<Vector3> points;
    for (int i = 0; i <= 12; ++i) points.push_back({-3.f + 0.5f * float(i), 0, 10});
    trail->SetPositions(points);
    return trail;
}

TEST_F(FxFixture, TrailIsACameraFacingRibbonOfItsColourAsWideAsItsWidthMultiplier) {
    const Color orange{1, 0.5f, 0, 1};
    auto* trail = MakeTrail(orange);
    // 1 m at 10 m with a 60° vertical view: H / (2 × 10 × tan 30°) pixels.
    const float pixelsPerMetre = float(H) / (20.f * std::tan(30.f * 3.14159265f / 180.f));
    struct View {
        const char* name;
        bool fromAbove;
    };
    for (View view : {View{"front", false}, View{"above", true}}) {
        if (view.fromAbove) LookDownFrom({0, 10, 10});  // the ribbon now lies in the ground plane
        for (float multiplier : {1.f, 2.f}) {
            trail->widthMultiplier = multiplier;
            Frame(std::string("trail_") + view.name + "_x" + std::to_string(int(multiplier)));
            const int across = CountAlong(false, W / 2, orange);
            EXPECT_NEAR(across, multiplier * pixelsPerMetre, 2.5f) << view.name << " x" << multiplier;
            EXPECT_TRUE(Close(At(W / 2, H / 2), orange, 0.05f)) << view.name;
            EXPECT_TRUE(Close(At(W / 2, 5), Color::black, 0.02f)) << view.name << ": nothing beside the ribbon";
        }
    }
    // Tapering to nothing at the tail (oldest point, on the left).
    trail->startWidth = 1;
    trail->endWidth = 0;
    trail->widthMultiplier = 2;
    Frame("trail_taper");
    const int nearHead = CountAlong(false, W / 2 + 30, orange), nearTail = CountAlong(false, W / 2 - 30, orange);
    EXPECT_GT(nearHead, nearTail + 4);
}

TEST_F(FxFixture, ParticlesAreBillboardsOfTheirColourAndSizeSeenFromAnyAngle) {
    auto* go = engine::GameObject::Create("Particles");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->emission.enabled = false;
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(SpriteMaterial("Particles/Standard Unlit"));
    // A small red one on the left and a big green one on the right, 10 m ahead.
    auto particle = [](Vector3 at, float size, Color colour) {
        engine::Particle p;
        p.position = at;
        p.startLifetime = p.remainingLifetime = 1000;
        p.startSize = p.size = size;
        p.startColor = p.color = colour;
        return p;
    };
    ps->SetParticles({particle({-2, 0, 10}, 1.f, Color::red), particle({2, 0, 10}, 2.f, Color::green)});
    const float pixelsPerMetre = float(H) / (20.f * std::tan(30.f * 3.14159265f / 180.f));

    struct Spot {
        int x, y;
    };
    auto expectSpots = [&](const char* view, Spot red, Spot green) {
        EXPECT_TRUE(Close(At(red.x, red.y), Color::red, 0.05f)) << view;
        EXPECT_TRUE(Close(At(green.x, green.y), Color::green, 0.05f)) << view;
        // The soft disc is solid to 0.6 of its radius: the bigger particle spans about twice as many.
        const int redSpan = CountAlong(true, red.y, Color::red, 0.2f);
        const int greenSpan = CountAlong(true, green.y, Color::green, 0.2f);
        EXPECT_GT(redSpan, 0.5f * pixelsPerMetre) << view;
        EXPECT_LT(redSpan, 1.0f * pixelsPerMetre) << view;
        EXPECT_NEAR(float(greenSpan) / float(std::max(redSpan, 1)), 2.f, 0.4f) << view;
        EXPECT_TRUE(Close(At(W / 2, H / 2), Color::black, 0.02f)) << view << ": nothing between them";
    };
    Frame("particles_front");
    const int offset = int(std::lround(2 * pixelsPerMetre));
    expectSpots("front", {W / 2 - offset, H / 2}, {W / 2 + offset, H / 2});

    LookDownFrom({0, 10, 10});  // a quad in the particles' xy plane would be edge-on from here
    Frame("particles_above");
    expectSpots("above", {W / 2 - offset, H / 2}, {W / 2 + offset, H / 2});
}

TEST_F(FxFixture, TransparentObjectsBlendBackToFront) {
    // Half-transparent red and blue quads over black, the red one made first. Back to front gives
    // the near colour over the far one, whichever was made first.
    auto quad = [](Color c, float z) {
        auto* r = testkit::MakeShape(PrimitiveType::Quad, {0, 0, z}, {6, 6, 1}, c, "Unlit/Transparent");
        return &r->transform();
    };
    Transform* red = quad({1, 0, 0, 0.5f}, 5);
    Transform* blue = quad({0, 0, 1, 0.5f}, 8);
    Frame("transparent_red_near");
    EXPECT_TRUE(Close(At(W / 2, H / 2), {0.5f, 0, 0.25f, 1}, 0.03f)) << "red over blue";
    red->SetPosition({0, 0, 8});
    blue->SetPosition({0, 0, 5});
    Frame("transparent_blue_near");
    EXPECT_TRUE(Close(At(W / 2, H / 2), {0.25f, 0, 0.5f, 1}, 0.03f)) << "blue over red";
}

// The same scene through both fog paths: a near red quad, a far green one and a blue sky.
struct FogPaths : FxFixture {
    void Build() {
        testkit::MakeShape(PrimitiveType::Quad, {-1.5f, -2, 6}, {3, 4, 1}, Color::red);
        testkit::MakeShape(PrimitiveType::Quad, {60, -80, 250}, {160, 160, 1}, Color::green);
        auto* sky = engine::Material::Create("sky", engine::Shader::Find("Skybox/Gradient"));
        sky->SetColor("_TopColor", Color::blue);
        sky->SetColor("_HorizonColor", Color::blue);
        engine::RenderSettings::skybox = sky;
        renderer->effects.fog.enabled = true;
        renderer->effects.fog.tint = Color::white;
    }
};

TEST_F(FogPaths, ForwardFogMatchesTheFullScreenPassAndDrawsStraightToTheWindow) {
    Build();
    struct Case {
        const char* name;
        int mode;
        float density, start, end;
        bool excludeSky, distance;
    };
    const Case cases[] = {
        {"exp2_exclude_sky", 3, 0.012f, 0, 300, true, false},
        {"exp2_fogged_sky", 3, 0.012f, 0, 300, false, false},
        {"exp", 2, 0.01f, 0, 300, true, false},
        {"linear", 1, 0, 50, 400, true, false},
        {"linear_distance", 1, 0, 50, 400, false, true},
    };
    const std::pair<int, int> probes[] = {{25, 80}, {100, 30}, {60, 190}, {118, 2}, {70, 60}};
    auto& fog = renderer->effects.fog;
    for (const Case& c : cases) {
        fog.mode = c.mode;
        fog.density = c.density;
        fog.start = c.start;
        fog.end = c.end;
        fog.excludeSky = c.excludeSky;
        fog.useWSDistance = c.distance;
        fog.path = engine::FogPath::FullScreen;
        Frame(std::string("fog_fullscreen_") + c.name);
        EXPECT_TRUE(renderer->lastFrame().offscreen) << "the full-screen pass reads the scene back";
        const PixelImage reference = image;
        fog.path = engine::FogPath::Forward;
        Frame(std::string("fog_forward_") + c.name);
        EXPECT_FALSE(renderer->lastFrame().offscreen) << "forward fog needs no offscreen copy";
        for (auto [x, y] : probes)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(image.at(x, y, k), reference.at(x, y, k), 3) << c.name << " at " << x << "," << y;
    }
    // The laws themselves: near keeps its colour, far takes the fog's; the sky as asked.
    fog = {};
    fog.enabled = true;
    fog.density = 0.012f;
    Frame("fog_forward_check");
    EXPECT_TRUE(Close(At(25, 80), Color::red, 0.1f)) << "near quad";
    EXPECT_TRUE(Close(At(100, 30), Color::white, 0.1f)) << "far quad lost in the fog";
    EXPECT_TRUE(Close(At(60, 190), Color::blue, 0.05f)) << "the sky-excluding mode leaves the sky clear";
    engine::RenderSettings::fog = true;
    Frame("fog_forward_builtin_on");
    EXPECT_TRUE(Close(At(100, 30), Color::green, 0.05f)) << "the built-in fog switch turns the effect off";
}

TEST_F(FogPaths, LongTrianglesAreFoggedPerPixelAndSmallOnesMatchToo) {
    // A floor strip of two triangles running 390 m away from the camera: its fog cannot be
    // interpolated from its corners, and must still match the full-screen pass all along.
    // Beside it, a field of small quads a few metres apart, fogged at their corners.
    auto* floor = testkit::MakeShape(PrimitiveType::Quad, {-10, -5, 205}, {20, 390, 1}, Color::yellow);
    floor->transform().SetRotation(Quaternion::Euler(90, 0, 0));
    for (int i = 0; i < 40; ++i)
        testkit::MakeShape(PrimitiveType::Quad, {6, -5.f + 0.5f * float(i % 4), 12.f + 6.f * float(i)}, {3, 3, 1},
                           Color::cyan);
    renderer->effects.fog.enabled = true;
    renderer->effects.fog.density = 0.012f;
    for (int mode : {3, 1}) {
        auto& fog = renderer->effects.fog;
        fog.mode = mode;
        fog.start = 0;
        fog.end = 250;
        fog.path = engine::FogPath::FullScreen;
        Frame("fog_long_fullscreen_" + std::to_string(mode));
        const PixelImage reference = image;
        fog.path = engine::FogPath::Forward;
        Frame("fog_long_forward_" + std::to_string(mode));
        int compared = 0;
        for (int y = 0; y < H / 2; y += 3)
            for (int x = 0; x < W; x += 3) {
                if (reference.at(x, y, 0) == 0 && reference.at(x, y, 1) == 0 && reference.at(x, y, 2) == 0) continue;
                ++compared;
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(image.at(x, y, k), reference.at(x, y, k), 3) << "mode " << mode << " at " << x << "," << y;
            }
        EXPECT_GT(compared, 200) << "the floor and the quads fill much of the lower half";
    }
}

TEST_F(FxFixture, DepthOfFieldBlursOutOfFocusEdgesAndKeepsTheFocusedOnesSharp) {
    // Two white bands over black: one at the focus distance in the upper half, one very near in
    // the lower half.
    testkit::MakeShape(PrimitiveType::Quad, {0, 2.5f, 10}, {20, 3, 1}, Color::white);
    auto* near = testkit::MakeShape(PrimitiveType::Quad, {0, -0.25f, 1}, {2, 0.3f, 1}, Color::white);
    // Rows along the centre column that are neither black nor white: the width of the edges.
    auto blurredRows = [&](int from, int to) {
        int n = 0;
        for (int y = from; y < to; ++y) {
            const int v = image.at(W / 2, y, 0);
            n += v > 20 && v < 235;
        }
        return n;
    };
    Frame("dof_off");
    const int sharpNear = blurredRows(0, H / 2), sharpFocused = blurredRows(H / 2, H);
    auto& dof = renderer->effects.depthOfField;
    dof.enabled = true;
    dof.focusDistance = 10;
    dof.aperture = 0.1f;
    Frame("dof_on");
    EXPECT_TRUE(renderer->lastFrame().offscreen);
    EXPECT_GE(blurredRows(0, H / 2), sharpNear + 2) << "the near quad's edge is soft";
    EXPECT_LE(blurredRows(H / 2, H), sharpFocused + 1) << "the quad in focus stays sharp";

    // With the near quad gone to the focus distance and a narrower aperture nothing could blur by
    // a tenth of a pixel (even at the far plane): the frame skips the pass and looks as without it.
    near->transform().SetPosition({0, -2.5f, 10});
    near->transform().localScale = {20, 3, 1};
    dof.aperture = 1;
    Frame("dof_nothing_to_blur");
    EXPECT_FALSE(renderer->lastFrame().offscreen);
    const PixelImage skipped = image;
    dof.enabled = false;
    Frame("dof_off_again");
    EXPECT_EQ(image.rgba, skipped.rgba);
}

// A steady frame of every effect here draws again without a single allocation, on both fog paths
// and with depth of field.
TEST_F(FogPaths, SteadyEffectsFrameAllocatesNothing) {
    Build();
    MakeTrail({1, 0.5f, 0, 1})->widthMultiplier = 0.5f;
    auto* go = engine::GameObject::Create("Particles");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->main.startLifetime = 1000;
    ps->emission.enabled = false;
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(SpriteMaterial("Particles/Standard Unlit"));
    ps->Emit(20);
    testkit::MakeShape(PrimitiveType::Quad, {1, 0, 4}, {1, 1, 1}, {0, 0, 1, 0.5f}, "Unlit/Transparent");
    engine::Gradient threeKeys;
    threeKeys.SetKeys({{Color::red, 0}, {Color::green, 0.5f}, {Color::blue, 1}}, {{1, 0}, {1, 1}});
    auto& effects = renderer->effects;
    struct Case {
        const char* name;
        engine::FogPath path;
        bool gradient, dof;
    };
    for (Case c : {Case{"forward", engine::FogPath::Forward, false, false},
                   Case{"forward gradient", engine::FogPath::Forward, true, false},
                   Case{"full-screen", engine::FogPath::FullScreen, false, false},
                   Case{"depth of field", engine::FogPath::Forward, false, true}}) {
        effects.fog.path = c.path;
        effects.fog.gradientTexture = c.gradient ? engine::CreateGradientTexture("bent", threeKeys, 64) : nullptr;
        effects.depthOfField.enabled = c.dof;
        effects.depthOfField.aperture = 0.1f;
        Frame(std::string("steady_") + c.name);
        Frame(std::string("steady_") + c.name);
        testkit::StartCountingAllocations();
        renderer->Render();
        EXPECT_EQ(testkit::StopCountingAllocations(), 0) << c.name;
        EXPECT_EQ(renderer->lastFrame().offscreen, c.dof || c.path == engine::FogPath::FullScreen) << c.name;
    }
}

// Bilinear sampling of row 0 of `t` at u with clamped edges, as the GPU does.
Color SampleRow(const engine::Texture2D& t, float u) {
    const float s = std::clamp(u * float(t.width()) - 0.5f, 0.f, float(t.width() - 1));
    const int i = std::min(int(s), t.width() - 1), j = std::min(i + 1, t.width() - 1);
    const Color a = t.GetPixels32()[size_t(i)].ToColor(), b = t.GetPixels32()[size_t(j)].ToColor();
    return Color::LerpUnclamped(a, b, s - float(i));
}

TEST(FogRamp, TwoColourGradientsReadAsTheirEndsAndOthersKeepTheTexture) {
    testkit::TestWorld t;
    EXPECT_TRUE(engine::FogRampOf(nullptr).linear) << "no texture: plain white";

    const Color mist{0.7f, 0.8f, 0.9f, 1}, horizon{0.2f, 0.5f, 0.3f, 0.6f};
    for (int width : {64, 7, 1}) {
        auto* ramp = engine::CreateGradientTexture("ramp", engine::Gradient::Ramp(mist, horizon), width);
        const engine::FogRamp r = engine::FogRampOf(ramp);
        ASSERT_TRUE(r.linear) << width;
        for (float u : {0.f, 0.004f, 0.3f, 0.5f, 0.77f, 0.996f, 1.f}) {
            const Color want = SampleRow(*ramp, u);
            const Color got = Color::LerpUnclamped(r.from, r.to, std::clamp(u * r.scale + r.offset, 0.f, 1.f));
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], 1.5f / 255) << width << " at " << u;
        }
    }

    engine::Gradient threeKeys;
    threeKeys.SetKeys({{Color::red, 0}, {Color::green, 0.5f}, {Color::blue, 1}}, {{1, 0}, {1, 1}});
    auto* bent = engine::CreateGradientTexture("bent", threeKeys, 64);
    EXPECT_FALSE(engine::FogRampOf(bent).linear) << "a gradient with a middle key is sampled";
    auto* wrapped = engine::CreateGradientTexture("wrapped", engine::Gradient::Ramp(mist, horizon), 64);
    wrapped->wrapMode = engine::TextureWrapMode::Repeat;
    EXPECT_FALSE(engine::FogRampOf(wrapped).linear) << "a repeating texture blends its ends at u = 1";
}

TEST(DepthOfFieldReach, NearestVisibleDepthOfABoxMeshPartsAndTheBlurTheyAllow) {
    // Looking along +z from the origin, 90° across and up.
    const engine::ViewVolume view{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 1, 0.3f, 100};
    struct Case {
        const char* name;
        Vector3 centre, extents;
        float nearest;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"ahead", {0, 0, 11}, {1, 1, 1}, 10},
        {"around the camera", {0, 0, 0}, {2, 2, 2}, 0.3f},
        {"beside, outside the view", {20, 0, 5}, {1, 1, 1}, inf},
        {"behind", {0, 0, -5}, {1, 1, 1}, inf},
        {"beyond the far plane", {0, 0, 150}, {10, 10, 10}, inf},
        // Its near face crosses the left edge of the view (x = -z) between z 3 and 4.
        {"cut by the view's edge", {-3.5f, 0, 4}, {0.5f, 0.5f, 1}, 3},
        // A box from below reaching up into the view: the bottom edge (y = -z) cuts it at z = 2.
        {"rising into the view", {0, -5, 5}, {5, 3, 5}, 2},
    };
    for (const Case& c : cases) {
        const float got = engine::NearestEyeDepth({c.centre, c.extents}, view);
        if (std::isinf(c.nearest))
            EXPECT_TRUE(std::isinf(got)) << c.name << ": " << got;
        else
            EXPECT_NEAR(got, c.nearest, 1e-3f) << c.name;
    }

    // A bumpy strip of ground 100 m long: its parts hug the bumps, so the one near the camera
    // reaches far less high than the highest peak.
    engine::Mesh ground;
    std::vector<int> triangles;
    for (int i = 0; i <= 20; ++i)
        for (float x : {0.f, 5.f}) ground.vertices.push_back({x, i == 18 ? 30.f : 0.f, 5.f * float(i)});
    for (int i = 0; i < 20; ++i) triangles.insert(triangles.end(), {2 * i, 2 * i + 2, 2 * i + 1, 2 * i + 1, 2 * i + 2, 2 * i + 3});
    ground.SetTriangles(triangles, 0);
    const std::vector<engine::Bounds> parts = engine::MeshParts(ground);
    ASSERT_GT(parts.size(), 1u);
    for (size_t v = 0; v < ground.vertices.size(); ++v) {
        const Vector3 p = ground.vertices[v];
        const bool held = std::any_of(parts.begin(), parts.end(), [&](const engine::Bounds& b) {
            const Vector3 lo = b.min(), hi = b.max();
            return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
        });
        EXPECT_TRUE(held) << "vertex " << v;
    }
    const auto nearCamera = std::min_element(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
        return a.center.z < b.center.z;
    });
    EXPECT_LT(nearCamera->max().y, 1.f);
    const engine::Bounds moved = engine::TransformBounds(*nearCamera, engine::Matrix4x4::TRS({0, 10, 0}, Quaternion::identity, {2, 2, 2}));
    EXPECT_NEAR(moved.center.y, 10 + 2 * nearCamera->center.y, 1e-4f);
    EXPECT_NEAR(moved.extents.z, 2 * nearCamera->extents.z, 1e-4f);

    engine::DepthOfFieldPassSettings dof;
    dof.focusDistance = 15;
    dof.aperture = 1;
    // The blur grows towards the camera and tends to a limit beyond the focus distance.
    EXPECT_GT(engine::DofRadiusPixels(dof, 1, 1140), engine::DofRadiusPixels(dof, 5, 1140));
    EXPECT_FLOAT_EQ(engine::DofRadiusPixels(dof, 15, 1140), 0);
    EXPECT_LT(engine::DofRadiusPixels(dof, 2000, 1140), engine::kDofMinRadiusPixels) << "the map's far blur";
    EXPECT_GT(engine::DofRadiusPixels(dof, 1, 1140), engine::kDofMinRadiusPixels);
}

}  // namespace
