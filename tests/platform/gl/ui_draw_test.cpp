// What the UI pass draws: sprites by name (tinted, with a plain-shape fallback for unknown
// names), the game's procedural icons, and text kept inside its rect by wrapping. Pixels are read
// back and compared raw; a PNG is written only on a failure, and for the icon sheet people look at.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "alloc_counter.h"
#include "content/icons/icons.h"
#include "content/icons/menu_icons.h"
#include "levels/bird_data.h"
#include "platform/core/world.h"
#include "platform/gl/gl_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::Vector2;

// Draws UI elements on a canvas where one unit is one pixel, then checks the picture by single
// samples, by counts of pixels near a colour, or by the extent of the lit ones. Rect and MakeImage
// hang elements under the shared canvas in creation order, which is also the drawing order, so a
// later one covers an earlier one. Frame steps the world and refreshes image, which At, Lit and
// CountNear read, so a change to an element shows only after another Frame. The canvas centre is
// pixel (100, 100) and y grows upwards.
constexpr int W = 200, H = 200;

struct UiDraw : ::testing::Test {
    // The window is declared first so it goes last: the World's renderer frees GL objects.
    std::unique_ptr<engine::Window> window;
    testkit::TestWorld t;
    std::string why;
    engine::GlRenderer* renderer = nullptr;
    // The last frame read back. It stays empty until the first Frame, which TearDown relies on.
    engine::PixelImage image;
    // Parent of everything Rect makes; owned by the world, not by the fixture.
    engine::RectTransform* canvas = nullptr;

    void SetUp() override {
        window = testkit::OpenTestWindow(W, H, &why);
        // After a skip the test body does not run, so canvas and renderer may stay null.
        if (!window) GTEST_SKIP() << "no display for GL render tests: " << why;
        renderer = &engine::GlRenderer::Get();
        canvas = engine::RectTransform::Create("Canvas");
        auto* c = canvas->gameObject().AddComponent<engine::Canvas>();
        // Keeps the canvas from scaling with the window, so the pixel positions worked out in the
        // tests hold.
        c->scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        c->scaler.scaleFactor = 1;
    }
    void TearDown() override {
        // TearDown also runs after a skip or an early failure, when no frame has been read yet,
        // hence the check for an empty image. The picture kept is the last one read, which need
        // not be the one whose check failed.
        if (HasFailure() && !image.rgba.empty())
            engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/failed_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png",
                             image);
    }
    // A rect of `size` whose centre sits `offset` from the screen's centre.
    engine::RectTransform* Rect(const char* name, Vector2 offset, Vector2 size) {
        // For example, offset (-50, 0) and size 80 × 40 cover x 10..90 and y 80..120.
        auto* rt = engine::RectTransform::Create(name, canvas);
        rt->anchoredPosition = offset;
        rt->sizeDelta = size;
        return rt;
    }
    // The shape matters when no sprite of that name is found: the image then draws it in its plain
    // colour.
    engine::Image* MakeImage(const char* name, Vector2 offset, Vector2 size, Color color, const std::string& sprite,
                             engine::Image::Shape shape = engine::Image::Shape::Solid) {
        auto* img = Rect(name, offset, size)->gameObject().AddComponent<engine::Image>();
        img->color = color;
        img->sprite = sprite;
        img->shape = shape;
        return img;
    }
    void Frame() {
        t.Frames(1);
        // Returns from Frame only; the calling test carries on with the previous image.
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        // The read must come before Present, since a swap leaves the back buffer undefined.
        glReadBuffer(GL_BACK);
        engine::ReadFramebuffer(0, 0, W, H, image);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        window->Present();
    }
    Color At(int x, int y) const {
        return {image.at(x, y, 0) / 255.f, image.at(x, y, 1) / 255.f, image.at(x, y, 2) / 255.f, 1};
    }
    // Looks at red alone, so white and red count as lit while pure green or blue does not.
    bool Lit(int x, int y) const { return image.at(x, y, 0) > 100; }
    // Pixels of [x0, x1) × [y0, y1) within `tol` of `c`.
    int CountNear(Color c, int x0, int y0, int x1, int y1, float tol = 0.1f) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color p = At(x, y);
                // The comparison adds 1 or 0. Alpha plays no part.
                n += std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol && std::abs(p.b - c.b) <= tol;
            }
        return n;
    }
};

::testing::AssertionResult Near(Color got, Color want, float tol = 0.06f) {
    // A tolerance of 0.06 is about 15 steps of 255 in each channel.
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

// ---- Sprites -------------------------------------------------------------------------------------

TEST_F(UiDraw, SpriteDrawsItsTexelsTimesTheColourAndOnlyItsOwnRectOfTheTexture) {
    // A 4 × 2 texture: red on the left half, blue on the right.
    auto* tex = t.world().assets().Create<engine::Texture2D>("TwoTone", 4, 2);
    // Point sampling keeps the texels apart. A texel of blue_half is 40 pixels wide, and pixel 115
    // lies only 5 into the first, where linear filtering could mix in the red texel next to it.
    tex->filterMode = engine::FilterMode::Point;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, x < 2 ? Color::red : Color::blue);
    tex->Apply();
    engine::Sprite::Create("two_tone", tex);
    // The rect is in texels: from x 2, two wide and two high, which is the blue half.
    engine::Sprite::Create("blue_half", tex, {2, 0, 2, 2});
    auto* whole = MakeImage("Whole", {-50, 0}, {80, 40}, Color::white, "two_tone");
    auto* half = MakeImage("Half", {50, 0}, {80, 40}, Color::white, "blue_half", engine::Image::Shape::Icon);
    Frame();
    // Whole spans x 10..90, half 110..190, both y 80..120.
    EXPECT_TRUE(Near(At(25, 100), Color::red));
    EXPECT_TRUE(Near(At(75, 100), Color::blue));
    EXPECT_TRUE(Near(At(115, 100), Color::blue)) << "a sprite's rect picks its part of the texture";
    EXPECT_TRUE(Near(At(185, 100), Color::blue));
    EXPECT_TRUE(Near(At(100, 100), Color::black)) << "nothing between the two";

    whole->color = {0.5f, 0.5f, 0.5f, 1};
    // Half alpha over the black background gives half the blue, so (0, 0, 0.5) is expected.
    half->color = {1, 1, 1, 0.5f};
    Frame();
    EXPECT_TRUE(Near(At(25, 100), {0.5f, 0, 0, 1})) << "the colour multiplies the texels";
    EXPECT_TRUE(Near(At(150, 100), {0, 0, 0.5f, 1})) << "and its alpha fades them";
}

TEST_F(UiDraw, UnknownSpriteDrawsThePlainShapeAndWarnsOncePerName) {
    // Two images share the missing name and two frames are drawn, giving four chances to warn; the
    // log must still hold one entry.
    MakeImage("A", {-50, 0}, {60, 60}, Color::green, "no_such_icon", engine::Image::Shape::Circle);
    MakeImage("B", {50, 0}, {60, 60}, Color::green, "no_such_icon", engine::Image::Shape::Circle);
    Frame();
    Frame();
    EXPECT_TRUE(Near(At(50, 100), Color::green)) << "the circle is drawn";
    // The pixel is 27 left and 27 down from the centre (50, 100), about 38 away: inside the rect,
    // outside the radius of 30.
    EXPECT_TRUE(Near(At(23, 73), Color::black)) << "as a circle, corners empty";
    EXPECT_TRUE(Near(At(150, 100), Color::green));
    EXPECT_EQ(t.log().Count("no_such_icon"), 1);

    MakeImage("C", {0, 70}, {40, 40}, Color::green, "another_missing_icon");
    Frame();
    // A second missing name gets its own warning and does not set off the first again.
    EXPECT_EQ(t.log().Count("no_such_icon"), 1);
    EXPECT_EQ(t.log().Count("another_missing_icon"), 1);

    // A sprite made later under the missing name is picked up (a white texel, tinted green).
    engine::Sprite::Create("no_such_icon", t.world().assets().Create<engine::Texture2D>("Late", 1, 1));
    Frame();
    // The images were not touched since the sprite was made, so the name must be looked up again
    // when drawing, and an earlier miss must not stick.
    EXPECT_TRUE(Near(At(50, 100), Color::green));
    EXPECT_TRUE(Near(At(23, 73), Color::green)) << "a sprite fills its whole rect, where the circle left corners";
}

TEST_F(UiDraw, GradientRunsFromTheBottomColourToTheTopOne) {
    auto* img = MakeImage("Sky", {0, 0}, {100, 160}, Color::red, "");  // y 20..180
    img->useGradient = true;
    img->gradientEnd = Color::blue;
    Frame();
    // The samples sit a pixel or two inside the edges, where the blend is within about 1% of the
    // end colour.
    EXPECT_TRUE(Near(At(100, 21), Color::red, 0.05f));
    EXPECT_TRUE(Near(At(100, 100), {0.5f, 0, 0.5f, 1}, 0.05f));
    EXPECT_TRUE(Near(At(100, 178), Color::blue, 0.05f));
    // A vertical fill cut keeps the colours where they were.
    img->type = engine::Image::Type::Filled;
    img->fillMethod = engine::Image::FillMethod::Vertical;
    // Keeps y 20..100, the lower half. At y 98 the full gradient is about halfway, so purple is
    // expected; a gradient squeezed into the part that is left would be almost blue there.
    img->fillAmount = 0.5f;
    Frame();
    EXPECT_TRUE(Near(At(100, 98), {0.5f, 0, 0.5f, 1}, 0.05f));
    EXPECT_TRUE(Near(At(100, 110), Color::black, 0.02f));

    // Back to an uncut image, so that the samples at y 170 and across the full width are drawn.
    img->type = engine::Image::Type::Simple;
    img->gradientHorizontal = true;
    Frame();
    EXPECT_TRUE(Near(At(51, 100), Color::red, 0.05f)) << "left edge";
    EXPECT_TRUE(Near(At(148, 100), Color::blue, 0.05f)) << "right edge";
    // Compares two heights with each other, which would differ if the vertical blend were still at
    // work.
    EXPECT_TRUE(Near(At(100, 30), At(100, 170), 0.01f)) << "the same colour up a column";
}

// A rect turned about z turns what it draws: a bar stands up, an arrow points the other way.
TEST_F(UiDraw, TurnedRectTurnsItsShape) {
    auto* bar = MakeImage("Bar", {0, 0}, {120, 20}, Color::red, "");
    // The bar covers x 40..160 and y 90..110 before the turn, x 90..110 and y 40..160 after it.
    // Each of the two samples lies in just one of these.
    bar->transform().localRotation = engine::Quaternion::Euler(0, 0, 90);
    Frame();
    EXPECT_TRUE(Near(At(100, 150), Color::red)) << "the bar stands up";
    EXPECT_TRUE(Near(At(150, 100), Color::black)) << "and no longer lies across";
    // The bar is red and would count as lit, so it has to go before the arrow's pixels are
    // counted.
    bar->gameObject().SetActive(false);

    auto* arrow = MakeImage("Arrow", {0, 0}, {120, 120}, Color::white, "", engine::Image::Shape::Arrow);
    // Counts lit pixels on both sides of x = 100, the arrow's centre. The head is broader than the
    // shaft, so the fuller side is the one it points to.
    auto litSides = [&](int& left, int& right) {
        left = right = 0;
        for (int y = 40; y < 160; ++y)
            for (int x = 40; x < 160; ++x) (x < 100 ? left : right) += Lit(x, y);
    };
    int left, right;
    Frame();
    litSides(left, right);
    EXPECT_GT(right, left) << "an arrow points along +x: its head is on the right";
    arrow->transform().localRotation = engine::Quaternion::Euler(0, 0, 180);
    Frame();
    litSides(left, right);
    EXPECT_GT(left, right) << "turned half round, it points left";
}

// Each shape kind draws with its own program: a run of mixed kinds must keep its order (a later
// sibling covers an earlier one, whatever their kinds) and each quad its own outline.
TEST_F(UiDraw, MixedShapesKeepTheirOutlinesAndTheirOrder) {
    // Created first, so it lies under everything; gray tells an empty corner from both the red
    // shapes and the blue dots.
    MakeImage("Backdrop", {0, 0}, {float(W), float(H)}, Color::gray, "");
    struct Cell {
        engine::Image::Shape shape;
        Vector2 centre;
        bool cornerFilled;  // a pixel just inside the rect's corner
    };
    const Cell cells[] = {{engine::Image::Shape::Solid, {-50, 50}, true},
                          {engine::Image::Shape::Rounded, {50, 50}, false},
                          {engine::Image::Shape::Circle, {-50, -50}, false},
                          {engine::Image::Shape::Star, {50, -50}, false}};
    for (const Cell& c : cells) {
        // Set on each shape, though the Solid one must still fill its corner.
        MakeImage("Shape", c.centre, {80, 80}, Color::red, "", c.shape)->cornerRadius = 20;
        // The dots are Solid, so kinds alternate through the list. Drawing all quads of one kind
        // together would put these dots under the later shapes.
        MakeImage("Dot", c.centre, {16, 16}, Color::blue, "");
    }
    Frame();
    for (const Cell& c : cells) {
        const int x = W / 2 + int(c.centre.x), y = H / 2 + int(c.centre.y);
        SCOPED_TRACE("shape " + std::to_string(int(c.shape)));
        EXPECT_TRUE(Near(At(x, y), Color::blue)) << "the dot drawn after the shape covers it";
        // The dot reaches 8 pixels from its centre, so 14 up is clear of it and still inside each
        // of the four shapes.
        EXPECT_TRUE(Near(At(x, y + 14), Color::red)) << "the shape around the dot";
        // Two pixels in from the corner on both axes. For the rounded rect that is 18 and 18 from
        // the centre of its corner arc, about 25.5 against a radius of 20, so the backdrop shows.
        EXPECT_TRUE(Near(At(x - 38, y - 38), c.cornerFilled ? Color::red : Color::gray)) << "the corner";
    }
}

// ---- The game's icons ----------------------------------------------------------------------------

BirdData* AddKind(testkit::TestWorld& t, const char* id, const char* model, Color body, Color wing, Color accent) {
    auto kind = std::make_unique<BirdData>();
    kind->name = id;
    kind->model = model;
    // The sprite name follows from the id: "robin" gives "icon_robin", the name the icon sheet
    // lists.
    kind->icon = "icon_" + std::string(id);
    kind->ecosystem = "Ecosystem_Forest";
    kind->bodyColor = body;
    kind->wingColor = wing;
    kind->accentColor = accent;
    // The world's assets take ownership; the returned pointer is only borrowed.
    return t.world().assets().Add(std::move(kind));
}

TEST_F(UiDraw, BirdIconShowsItsKindsColoursAndItsTintDarkensIt) {
    const Color body{0.71f, 0.33f, 0.18f, 1}, wing{0.2f, 0.45f, 0.75f, 1};
    BirdData* kind = AddKind(t, "robin", "songbird", body, wing, {0.95f, 0.76f, 0.31f, 1});
    // Comes after the kind is added, because registering works from the kinds present: it makes
    // their icons and fills in ecosystemSprite, checked below.
    content::icons::RegisterIcons();
    auto* icon = MakeImage("Icon", {0, 0}, {160, 160}, Color::white, kind->icon, engine::Image::Shape::Icon);
    Frame();
    // The bounds are shares of the icon's 25600 pixels: over 1280 in the body colour, over 426 in
    // the wing colour, under 6400 white and over 5120 background.
    const int area = 160 * 160;
    const int bodyPixels = CountNear(body, 20, 20, 180, 180), wingPixels = CountNear(wing, 20, 20, 180, 180);
    const int white = CountNear(Color::white, 20, 20, 180, 180, 0.08f);
    EXPECT_GT(bodyPixels, area / 20) << "the body colour shows";
    EXPECT_GT(wingPixels, area / 60) << "the wing colour shows";
    EXPECT_LT(white, area / 4) << "a bird, not a white box";
    EXPECT_GT(CountNear(Color::black, 20, 20, 180, 180, 0.02f), area / 5) << "with the background around it";
    // An unknown sprite name logs a warning, so none at all means the icon was found by its name.
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Warning), 0);
    EXPECT_EQ(kind->ecosystemSprite, "ecosystem_forest") << "kinds get their ecosystem's badge";

    // Grey it out the way an uncollected bird is shown: every pixel scales by the tint.
    const engine::PixelImage full = image;
    icon->color = {0.4f, 0.4f, 0.4f, 1};
    Frame();
    int darker = 0, lit = 0;
    for (int y = 20; y < 180; ++y)
        for (int x = 20; x < 180; ++x) {
            const int before = full.at(x, y, 0) + full.at(x, y, 1) + full.at(x, y, 2);
            // Black background stays black under any tint and would pass for free, so pixels with
            // a channel sum below 60 are left out.
            if (before < 60) continue;
            ++lit;
            const int after = image.at(x, y, 0) + image.at(x, y, 1) + image.at(x, y, 2);
            // Compares sums of three channels: 600 before must become 240, give or take less than
            // 12.
            darker += std::abs(after - before * 0.4f) < 12;
        }
    // One pixel in ten may miss.
    EXPECT_GT(darker, lit * 9 / 10) << "tinting scales the icon's own colours";
    EXPECT_GT(CountNear(body * 0.4f, 20, 20, 180, 180, 0.05f), bodyPixels / 2);
}

// Every icon the game registers, on one sheet: each draws something, and a PNG is kept for people.
TEST_F(UiDraw, IconSheetDrawsEveryIcon) {
    // Each kind has another model, so the sheet covers six different birds; RegisterIcons has to
    // come after all of them.
    AddKind(t, "robin", "songbird", {0.71f, 0.33f, 0.18f, 1}, {0.37f, 0.27f, 0.2f, 1}, {0.95f, 0.76f, 0.31f, 1});
    AddKind(t, "owl", "owl", {0.54f, 0.43f, 0.29f, 1}, {0.35f, 0.27f, 0.2f, 1}, {0.95f, 0.82f, 0.42f, 1});
    AddKind(t, "toucan", "toucan", {0.1f, 0.1f, 0.1f, 1}, {0.06f, 0.06f, 0.06f, 1}, {0.95f, 0.6f, 0.18f, 1});
    AddKind(t, "falcon", "raptor", {0.42f, 0.44f, 0.48f, 1}, {0.23f, 0.24f, 0.27f, 1}, {0.95f, 0.76f, 0.31f, 1});
    AddKind(t, "swallow", "swift", {0.14f, 0.23f, 0.42f, 1}, {0.06f, 0.1f, 0.2f, 1}, {0.85f, 0.45f, 0.29f, 1});
    AddKind(t, "hummingbird", "hummingbird", {0.18f, 0.7f, 0.6f, 1}, {0.1f, 0.43f, 0.37f, 1}, {0.9f, 0.23f, 0.48f, 1});
    content::icons::RegisterIcons();
    std::vector<std::string> names = {"icon_robin", "icon_owl", "icon_toucan", "icon_falcon", "icon_swallow", "icon_hummingbird"};
    for (auto n : content::icons::MenuIconNames()) names.emplace_back(n);
    // The cells are checked by counting this backdrop colour, so it has to match the one passed to
    // CountNear below.
    MakeImage("Sheet", {0, 0}, {W, H}, {0.09f, 0.13f, 0.2f, 1}, "");
    // Six columns of 33 take 198 of the 200 pixels. Six rows fit likewise, so the sheet has room
    // for 36 names; more would run off the bottom and make y0 negative.
    constexpr int kCell = 33, kColumns = 6;
    for (size_t i = 0; i < names.size(); ++i) {
        const int column = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
        // Offsets are from the canvas centre, with row 0 at the top. For i = 7, column 1 and row 1
        // give x = 33 + 16 - 100 = -51 and y = 100 - 33 - 16 = 51.
        const float x = float(column * kCell + kCell / 2 - W / 2), y = float(H / 2 - row * kCell - kCell / 2);
        MakeImage(names[i].c_str(), {x, y}, {kCell - 4, kCell - 4}, Color::white, names[i], engine::Image::Shape::Icon);
    }
    Frame();
    engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/ui_icons.png", image);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Warning), 0);
    for (size_t i = 0; i < names.size(); ++i) {
        // The same cell in pixels, from its lower left corner: i = 7 gives x0 = 33 and y0 = 200 -
        // 66 = 134.
        const int x0 = int(i % kColumns) * kCell, y0 = H - int(i / kColumns + 1) * kCell;
        const int background = CountNear({0.09f, 0.13f, 0.2f, 1}, x0 + 2, y0 + 2, x0 + kCell - 2, y0 + kCell - 2, 0.03f);
        // An icon is 29 × 29, 841 pixels, the same area as the cell inset by 2 that is counted.
        // Background must stay below 798 of them and above 168.
        const int cell = (kCell - 4) * (kCell - 4);
        EXPECT_LT(background, cell * 95 / 100) << names[i] << " draws something";
        EXPECT_GT(background, cell / 5) << names[i] << " is a picture, not a filled box";
    }
}

// ---- Text ----------------------------------------------------------------------------------------

struct Extent {
    // Starts inside out, so the first lit pixel sets all four bounds; with none lit, x1 and y1
    // stay -1.
    int x0 = W, x1 = -1, y0 = H, y1 = -1;
};

TEST_F(UiDraw, WrappedTextStaysInsideItsRectAndOverflowRunsPastIt) {
    auto* rt = Rect("Label", {0, 0}, {120, 160});  // x 40..160, y 20..180
    auto* text = rt->gameObject().AddComponent<engine::Text>();
    text->text = "The flock flies over the <b>misty valley</b> at dawn";
    text->fontSize = 18;
    text->color = Color::white;
    text->alignment = engine::TextAnchor::UpperCenter;
    auto extent = [&] {
        Extent e;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (Lit(x, y)) e = {std::min(e.x0, x), std::max(e.x1, x), std::min(e.y0, y), std::max(e.y1, y)};
        return e;
    };
    Frame();
    Extent wrapped = extent();
    EXPECT_GE(wrapped.x0, 40);
    EXPECT_LT(wrapped.x1, 160);
    // Taller than 54 pixels, three times the font size, which one or two lines could not reach.
    EXPECT_GT(wrapped.y1 - wrapped.y0, 18 * 3) << "several lines";
    EXPECT_LT(wrapped.y1, 180);

    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    Frame();
    Extent one = extent();
    // The line is centred on the rect, so text that is too wide spills over both sides.
    EXPECT_LT(one.x0, 40) << "one line, wider than the rect";
    EXPECT_GE(one.x1, 160);
    EXPECT_LT(one.y1 - one.y0, 30);
}

TEST_F(UiDraw, EachLineIsAlignedOnItsOwn) {
    auto* rt = Rect("Label", {0, 0}, {180, 120});  // x 10..190
    auto* text = rt->gameObject().AddComponent<engine::Text>();
    // The first line has three times the letters of the second, so their widths tell them apart
    // and a shared left edge for both would show when centred or right-aligned.
    text->text = "MMMMMM\nMM";
    text->fontSize = 20;
    text->color = Color::white;
    // The lit span of the rows of the first and of the second line.
    auto spans = [&](int& a0, int& a1, int& b0, int& b1) {
        a0 = b0 = W, a1 = b1 = -1;
        int firstRow = -1;
        // Scans from the top down, so the first lit row met is the top of the first line, wherever
        // the anchor has put the block.
        for (int y = H - 1; y >= 0; --y)
            for (int x = 0; x < W; ++x) {
                if (!Lit(x, y)) continue;
                if (firstRow < 0) firstRow = y;
                // The first line takes 20 rows, the font size: if its top is row 150, rows
                // 131..150 are its own and lower ones belong to the second line.
                const bool first = y > firstRow - 20;
                (first ? a0 : b0) = std::min(first ? a0 : b0, x);
                (first ? a1 : b1) = std::max(first ? a1 : b1, x);
            }
    };
    // The anchors also vary vertically, which spans copes with because it starts from the first
    // lit row.
    const struct {
        engine::TextAnchor anchor;
        const char* name;
    } cases[] = {{engine::TextAnchor::UpperLeft, "left"}, {engine::TextAnchor::MiddleCenter, "centre"},
                 {engine::TextAnchor::LowerRight, "right"}};
    for (const auto& c : cases) {
        text->alignment = c.anchor;
        Frame();
        int a0, a1, b0, b1;
        spans(a0, a1, b0, b1);
        // With no second line b1 is still -1 and b0 is 200, so this fails and ends the test before
        // the spans are compared.
        ASSERT_GT(b1, b0) << c.name << ": the second line is drawn below the first";
        EXPECT_GT(a1 - a0, 2 * (b1 - b0)) << c.name;
        if (c.anchor == engine::TextAnchor::UpperLeft) {
            EXPECT_NEAR(a0, b0, 2) << c.name;
        } else if (c.anchor == engine::TextAnchor::MiddleCenter) {
            // The sum of both ends is twice the centre, so 3 here lets the centres differ by 1.5
            // pixels.
            EXPECT_NEAR(a0 + a1, b0 + b1, 3) << c.name;
        } else {
            EXPECT_NEAR(a1, b1, 2) << c.name;
        }
        EXPECT_GE(std::min(a0, b0), 10) << c.name;
        EXPECT_LT(std::max(a1, b1), 190) << c.name;
    }
}

// The control hints use arrows and dashes: they have their own glyphs; a code point the font lacks
// draws as '?'.
TEST_F(UiDraw, ArrowsAndDashesDrawTheirOwnGlyphsAndUnknownOnesAQuestionMark) {
    auto* text = Rect("Label", {0, 0}, {180, 80})->gameObject().AddComponent<engine::Text>();
    text->fontSize = 48;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = Color::white;
    // Returns a copy of the frame's bytes, so earlier pictures survive later calls.
    auto draw = [&](const char* s) {
        text->text = s;
        Frame();
        return image.rgba;
    };
    const auto question = draw("?");
    // In order: a left arrow, an em dash and a CJK ideograph, which stands in for the code points
    // the font lacks.
    const auto arrow = draw("\u2190"), dash = draw("\u2014"), missing = draw("\u4e00");
    EXPECT_NE(arrow, question) << "the left arrow has its glyph";
    EXPECT_NE(dash, question) << "the em dash has its glyph";
    EXPECT_NE(arrow, dash);
    // Whole frames can be compared byte for byte, as the same glyph at the same size and place
    // must give the same picture.
    EXPECT_EQ(missing, question) << "a glyph the font lacks shows as '?'";
}

TEST_F(UiDraw, ShadowDrawsTheGlyphsAgainOffsetAndUnderneath) {
    // Mid gray keeps both the white glyphs and the black shadow visible; on the usual black
    // background the shadow would be lost.
    MakeImage("Grey", {0, 0}, {W, H}, {0.5f, 0.5f, 0.5f, 1}, "");
    auto* text = Rect("Label", {0, 0}, {180, 60})->gameObject().AddComponent<engine::Text>();
    text->text = "Ml";
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = Color::white;
    Frame();
    // Taken before the shadow exists, to show that the text alone leaves no dark pixels.
    const int plainDark = CountNear(Color::black, 0, 0, W, H, 0.2f);
    auto* shadow = text->gameObject().AddComponent<engine::Shadow>();
    shadow->effectColor = Color::black;
    // Four right and four down, since y grows upwards.
    shadow->effectDistance = {4, -4};
    Frame();
    int dark = 0, darkBelowRightOfLit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (image.at(x, y, 0) > 30) continue;
            ++dark;
            // Steps back by the shadow's offset to the glyph pixel that cast it. Dark pixels must
            // stay 4 or more from the left and top edges for this read; the label, at x 10..190
            // and y 70..130, leaves that room.
            darkBelowRightOfLit += image.at(x - 4, y + 4, 0) > 230;
        }
    EXPECT_EQ(plainDark, 0);
    EXPECT_GT(dark, 40) << "the shadow shows";
    EXPECT_GT(darkBelowRightOfLit, dark / 2) << "offset down and right from the glyphs";
    EXPECT_GT(CountNear(Color::white, 0, 0, W, H, 0.05f), 40) << "the text stays on top";

    // Only the text's alpha changes and effectColor stays opaque black, so the shadow must take
    // its alpha from the text as well.
    text->color = {1, 1, 1, 0};
    Frame();
    EXPECT_EQ(CountNear(Color::black, 0, 0, W, H, 0.2f), 0) << "a faded-out label takes its shadow with it";
}

// A steady screen of labels (wrapped, bold, with a shadow), icons, gradients and shapes is drawn
// again without a single allocation.
TEST_F(UiDraw, SteadyUiFrameAllocatesNothing) {
    AddKind(t, "robin", "songbird", {0.71f, 0.33f, 0.18f, 1}, {0.37f, 0.27f, 0.2f, 1}, {0.95f, 0.76f, 0.31f, 1});
    content::icons::RegisterIcons();
    auto* sky = MakeImage("Sky", {0, 0}, {W, H}, Color::blue, "");
    sky->useGradient = true;
    MakeImage("Bird", {-50, 50}, {60, 60}, Color::white, "icon_robin", engine::Image::Shape::Icon);
    MakeImage("Pause", {50, 50}, {60, 60}, Color::white, "icon_pause", engine::Image::Shape::Icon);
    // Puts the missing-sprite path into the steady frame; its one warning is logged in the frames
    // before counting starts.
    MakeImage("Missing", {0, 50}, {30, 30}, Color::white, "no_such_icon", engine::Image::Shape::Circle);
    auto* star = MakeImage("Star", {0, -70}, {50, 50}, Color::yellow, "", engine::Image::Shape::Star);
    star->type = engine::Image::Type::Filled;
    star->fillAmount = 0.5f;
    auto* text = Rect("Label", {0, -20}, {180, 60})->gameObject().AddComponent<engine::Text>();
    text->text = "A long line that <b>wraps</b> inside\nits rect";
    text->fontSize = 16;
    text->gameObject().AddComponent<engine::Shadow>();
    Frame();
    // Two frames go first, so that glyphs, sprites and buffers made on first use are in place
    // before the count.
    Frame();
    testkit::StartCountingAllocations();
    // Calls the renderer directly, not through Frame, so that stepping the world, reading back and
    // presenting are left out of the count.
    renderer->Render();
    EXPECT_EQ(testkit::StopCountingAllocations(), 0);
}

}  // namespace
