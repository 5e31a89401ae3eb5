// Render tests: a tiny scene, one frame, pixels read back and checked. PNGs of every frame are
// kept under <build>/render-output/ for people to look at.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/camera/camera.h"
#include "platform/core/transform.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/render_scene.h"
#include "platform/math/quaternion.h"
#include "platform/render/render_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::PixelImage;
using engine::PrimitiveType;
using engine::Vector3;

// Runs the renderer on scenes built from testkit helpers, static RenderSettings and the renderer's
// own effects, then judges the picture by sampling single pixels. Frame is the hub: it steps the
// world, copies the back buffer into image and presents, and At and the tests then read that copy.
// Settings changed between two calls show in the next Frame, and each Frame overwrites image, so a
// test that compares pictures must copy the earlier one first. Pixel y counts up from the bottom
// row, so the sky is at high y.
constexpr int W = 90, H = 160;

struct RenderFixture : ::testing::Test {
    // The window is declared first so it goes last: the World's renderer frees GL objects.
    std::unique_ptr<engine::Window> window;
    // Constructed before any window is open, since SetUp runs after the members exist; the member
    // order matters only for destruction.
    testkit::TestWorld t;
    std::string why;
    engine::GlRenderer* renderer = nullptr;
    PixelImage image;

    void SetUp() override {
        window = testkit::OpenTestWindow(W, H, &why);
        // GTEST_SKIP returns from SetUp and gtest then leaves the test body out, so the bodies may
        // use renderer without a null check.
        if (!window) GTEST_SKIP() << "no display for GL render tests: " << why;
        renderer = &engine::GlRenderer::Get();
    }
    // Steps one frame (the renderer draws in its Render hook), reads it back and keeps a PNG.
    void Frame(const std::string& name) {
        t.Frames(1);
        // A fatal assertion in a helper returns from the helper only: the test goes on and reads
        // the image of the frame before.
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        glReadBuffer(GL_BACK);
        engine::ReadFramebuffer(0, 0, W, H, image);
        // The GL error flag stays set until it is read, so this also catches errors raised while
        // the frame was drawn.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/" + name + ".png", image);
        // Presenting comes after the read because the back buffer's contents are undefined once it
        // has been swapped.
        window->Present();
    }
    // Turns bytes into 0..1 channels; alpha is not read back but fixed at 1.
    Color At(int x, int y) const {
        return {image.at(x, y, 0) / 255.f, image.at(x, y, 1) / 255.f, image.at(x, y, 2) / 255.f, 1};
    }
};

::testing::AssertionResult Near(Color got, Color want, float tol = 0.08f) {
    // Each channel is judged alone and alpha is ignored. The default 0.08 allows about 20 steps of
    // 255.
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

// Near red quad on the left, far green quad on the right, a blue sky above both.
struct FogScene : RenderFixture {
    // Needs renderer, so it is called from the test body, after SetUp. It leaves excludeSky and
    // useWSDistance as they are.
    void Build() {
        testkit::MakeMainCamera();
        // Spans x -2.4..0 and y -3..0 at depth 6, so it fills the lower left, where pixel (20, 70)
        // samples it.
        testkit::MakeShape(PrimitiveType::Quad, {-1.2f, -1.5f, 6}, {2.4f, 3, 1}, Color::red);
        // Spans x 0..120 and y -120..0 at depth 250, which puts it in the lower right, under pixel
        // (80, 20).
        testkit::MakeShape(PrimitiveType::Quad, {60, -60, 250}, {120, 120, 1}, Color::green);
        auto* sky = engine::Material::Create("sky", engine::Shader::Find("Skybox/Gradient"));
        // Top and horizon share one colour, so a sky sample above the horizon does not depend on
        // its height.
        sky->SetColor("_TopColor", Color::blue);
        sky->SetColor("_HorizonColor", Color::blue);
        engine::RenderSettings::skybox = sky;
        auto& fog = renderer->effects.fog;
        fog.enabled = true;
        fog.mode = 3;
        // Under the exp2 law the frame names mention, depth 6 keeps exp(-(0.072)²), about 0.995 of
        // its colour, and depth 250 keeps exp(-9), about 0.0001. Both checks therefore have plenty
        // of room.
        fog.density = 0.012f;
        fog.tint = Color::white;
    }
};

TEST_F(FogScene, FarPixelsTakeTheFogColourNearOnesKeepTheirsAndTheSkyStaysClear) {
    Build();
    Frame("fog_exp2_exclude_sky");
    EXPECT_TRUE(Near(At(20, 70), Color::red, 0.1f)) << "near quad";
    EXPECT_TRUE(Near(At(80, 20), Color::white, 0.1f)) << "far quad should be lost in the fog";
    EXPECT_TRUE(Near(At(45, 155), Color::blue)) << "sky pixels are left unfogged";

    // The first frame relied on excludeSky being on by default; only this flag differs in the
    // second.
    renderer->effects.fog.excludeSky = false;
    Frame("fog_exp2_with_sky");
    EXPECT_TRUE(Near(At(45, 155), Color::white, 0.1f)) << "without the sky-excluding pass the sky is fogged";

    engine::RenderSettings::fog = true;  // the built-in fog switch turns the effect off
    Frame("fog_builtin_on");
    // Green means that neither fog reaches the quad, although fog.enabled is still true.
    EXPECT_TRUE(Near(At(80, 20), Color::green, 0.1f));
}

TEST_F(FogScene, LinearAndDistanceLawsFogByDistanceFromTheCamera) {
    Build();
    auto& fog = renderer->effects.fog;
    fog.mode = 1;
    // The linear law runs from 0 at start to 1 at end: depth 6 is below 50 and depth 250 is beyond
    // 150, so both ends of the range are tested.
    fog.start = 50;
    fog.end = 150;
    Frame("fog_linear");
    EXPECT_TRUE(Near(At(20, 70), Color::red, 0.05f)) << "closer than the start: no fog";
    EXPECT_TRUE(Near(At(80, 20), Color::white, 0.05f)) << "past the end: full fog";

    fog.useWSDistance = true;
    // With end still at 150 the whole far quad would be fully fogged and its centre and corner
    // equal. With 1000, depth 250 gets (250 - 50) / 950, about 0.21.
    fog.end = 1000;  // 250 m along the axis, more towards the corner: the corner fogs more
    Frame("fog_linear_distance");
    const Color centre = At(47, 78), corner = At(88, 16);  // both on the far quad
    // The quad is pure green and the fog white, so the red channel alone measures the fog. A
    // margin of 0.01 is more than two steps of 255, beyond rounding.
    EXPECT_GT(corner.r, centre.r + 0.01f) << "distance fog grows towards the screen corners";
}

TEST_F(RenderFixture, LitMeshesShowTheSunSideBrighterAndVertexColoursTint) {
    testkit::MakeMainCamera({0, 0, -5});
    testkit::MakeSun();
    // Sky and ground ambient are equal, so the difference between the two sides has to come from
    // the sun.
    engine::RenderSettings::ambientSkyColor = Color{0.2f, 0.2f, 0.2f, 1};
    engine::RenderSettings::ambientGroundColor = Color{0.2f, 0.2f, 0.2f, 1};
    testkit::MakeShape(PrimitiveType::Sphere, {0, 0, 0}, {2.5f, 2.5f, 2.5f}, Color::white, "Standard");
    Frame("lit_sphere");
    // The sun comes from above-right (it shines down and to the left): the upper right is brighter.
    const Color lit = At(60, 100), dark = At(30, 60);
    // The two samples mirror each other about the centre (45, 80), 15 across and 20 up or down, so
    // they lie equally far from the sphere's outline.
    EXPECT_GT(lit.r, dark.r + 0.2f);
    EXPECT_GT(dark.r, 0.05f) << "ambient light keeps the shaded side visible";
    EXPECT_TRUE(Near(At(2, 2), Color::black)) << "background";
}

// A still, one-sided lit mesh has its colours lit once on the CPU (from its second frame): the
// picture must be the shader's, and any change to what lights it must show in the very frame it
// is made, not a frame of stale colours later.
TEST_F(RenderFixture, AStillLitMeshLitOnceLooksAsTheShaderLightsItAndChangesShowAtOnce) {
    testkit::MakeMainCamera({0, 0, -5});
    engine::Light* sun = testkit::MakeSun();
    engine::RenderSettings::ambientSkyColor = Color{0.3f, 0.25f, 0.2f, 1};
    engine::RenderSettings::ambientGroundColor = Color{0.1f, 0.15f, 0.2f, 1};
    // The height differs from the width on purpose: a quarter turn about z then changes the
    // outline, which it would not do on an even sphere.
    auto* sphere = testkit::MakeShape(PrimitiveType::Sphere, {0, 0, 0}, {2.5f, 2.f, 2.5f}, Color{0.9f, 0.7f, 0.5f, 1}, "Standard");
    engine::Material* material = sphere->sharedMaterials()[0];
    material->SetCull(engine::CullMode::Back);
    material->SetColor("_EmissionColor", Color{0.05f, 0, 0.1f, 1});
    // Largest difference in any one byte, alpha included. Both images must have the same size, as
    // the loop runs over the first one's bytes.
    auto maxDifference = [](const PixelImage& a, const PixelImage& b) {
        int most = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
        return most;
    };
    Frame("prelit_shader");
    EXPECT_EQ(renderer->lastFrame().prelitDraws, 0) << "its first frame is lit in the shader";
    // A copy, because the next Frame writes into image again.
    PixelImage byShader = image;
    Frame("prelit_cpu");
    EXPECT_EQ(renderer->lastFrame().prelitDraws, 1) << "still since the frame before: lit on the CPU";
    // One step of 255 is left for rounding between the two ways of lighting.
    EXPECT_LE(maxDifference(image, byShader), 1);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up, as none is undone; each is compared with the frame just before it. They
    // capture by reference and run inside the loop below.
    const Change changes[] = {
        {"material colour", [&] { material->SetColor(Color{0.2f, 0.8f, 0.4f, 1}); }},
        {"sun colour", [&] { sun->color = Color{1, 0.4f, 0.2f, 1}; }},
        {"sun direction", [&] { sun->transform().SetRotation(engine::Quaternion::Euler(20, 60, 0)); }},
        {"ambient", [&] { engine::RenderSettings::ambientGroundColor = Color{0.4f, 0.1f, 0.1f, 1}; }},
        {"rotation", [&] { sphere->transform().SetRotation(engine::Quaternion::Euler(0, 0, 90)); }},
    };
    // Each change takes two frames: the first must show it and fall back to the shader, the
    // second, with nothing moved, must return to the CPU path.
    for (const Change& c : changes) {
        const PixelImage before = image;
        c.apply();
        Frame(std::string("prelit_changed_") + c.what);
        EXPECT_EQ(renderer->lastFrame().prelitDraws, 0) << c.what << ": lit in the shader the frame it changes";
        // More than 8 steps cannot be mistaken for the single step of rounding allowed elsewhere.
        EXPECT_GT(maxDifference(image, before), 8) << c.what << " should show";
        byShader = image;
        Frame(std::string("prelit_relit_") + c.what);
        EXPECT_EQ(renderer->lastFrame().prelitDraws, 1) << c.what;
        EXPECT_LE(maxDifference(image, byShader), 1) << c.what << ": lit again on the CPU as the shader lit it";
    }
}

TEST_F(RenderFixture, TunnelIsVisibleInsideItsWindowWhenFadedIn) {
    testkit::MakeMainCamera();
    // A quad across the view whose uv.x runs left to right: the window is the middle third.
    auto* r = testkit::MakeShape(PrimitiveType::Quad, {0, 0, 4}, {6, 6, 1}, Color::white, "Unlit/Color");
    auto* tunnelShader = engine::Shader::Register("Custom/Tunnel", engine::RenderQueue::Transparent);
    auto* m = engine::Material::Create("tunnel", tunnelShader);
    m->SetColor(Color::cyan);
    // The start is larger than the end, and the window is the span between them: uv.x 0.33..0.67
    // on a quad 6 wide is x -1.02..1.02.
    m->SetFloat("_Start", 0.67f);
    m->SetFloat("_End", 0.33f);
    m->SetFloat("_Fade", 1);
    // Replaces the material MakeShape gave the quad. It is shared, so the later change of _Fade
    // through m reaches the quad without setting it again.
    r->SetSharedMaterial(m);
    Frame("tunnel_fade_1");
    EXPECT_GT(At(45, 80).g, 0.2f) << "inside the window";
    EXPECT_TRUE(Near(At(5, 80), Color::black, 0.02f)) << "outside the window";
    m->SetFloat("_Fade", 0);
    Frame("tunnel_fade_0");
    EXPECT_TRUE(Near(At(45, 80), Color::black, 0.02f));
}

struct UiScene : RenderFixture {
    engine::RectTransform* Canvas() {
        auto* root = engine::RectTransform::Create("Canvas");
        auto* canvas = root->gameObject().AddComponent<engine::Canvas>();
        // Constant pixel size at factor 1 makes one canvas unit one pixel, so rect sizes in the
        // tests can be read as pixel counts.
        canvas->scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        canvas->scaler.scaleFactor = 1;
        return root;
    }
};

TEST_F(UiScene, ImageCoversItsRectAndNothingElse) {
    auto* root = Canvas();
    auto* rt = engine::RectTransform::Create("Panel", root);
    rt->sizeDelta = {40, 20};
    rt->anchoredPosition = {0, 0};
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->color = Color::red;
    Frame("ui_image");
    // 40 × 20 centred on (45, 80): x 25..65, y 70..90.
    for (auto [x, y] : {std::pair{26, 71}, {64, 89}, {45, 80}}) EXPECT_TRUE(Near(At(x, y), Color::red)) << x << "," << y;
    // Two pixels outside each edge, clear of any edge smoothing.
    for (auto [x, y] : {std::pair{23, 80}, {67, 80}, {45, 68}, {45, 92}}) EXPECT_TRUE(Near(At(x, y), Color::black)) << x << "," << y;

    image->shape = engine::Image::Shape::Circle;
    rt->sizeDelta = {40, 40};
    Frame("ui_circle");
    EXPECT_TRUE(Near(At(45, 80), Color::red));
    // The pixel is 18 across and 18 down from the centre, about 25.5 away: inside the 40 × 40 rect
    // but outside the radius of 20.
    EXPECT_TRUE(Near(At(27, 62), Color::black)) << "a circle leaves the corners empty";
}

TEST_F(UiScene, TextDrawsGlyphPixelsInsideItsRect) {
    auto* root = Canvas();
    auto* rt = engine::RectTransform::Create("Label", root);
    rt->sizeDelta = {80, 40};
    auto* text = rt->gameObject().AddComponent<engine::Text>();
    text->text = "Hi <b>8</b>";
    text->fontSize = 24;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = Color::white;
    Frame("ui_text");
    int inside = 0, outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool lit = image.at(x, y, 0) > 128;
            // The 80 × 40 label centred on (45, 80), with its upper bounds left out.
            bool in = x >= 5 && x < 85 && y >= 60 && y < 100;
            (in ? inside : outside) += lit;
        }
    EXPECT_GT(inside, 60) << "glyphs should cover part of the label";
    EXPECT_LT(inside, 80 * 40 / 2) << "glyphs, not a filled box";
    // Exact zero: a single bright pixel outside the rect fails the test.
    EXPECT_EQ(outside, 0);

    text->text = "";
    Frame("ui_text_empty");
    EXPECT_TRUE(Near(At(45, 80), Color::black));
}

}  // namespace
