#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/test_world.h"

using namespace engine;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

// A root canvas on the default 540 × 1140 screen: half the 1080 × 2280 reference, so one canvas
// unit is half a pixel.
struct CanvasFixture {
    testkit::TestWorld t;
    Canvas* canvas;
    CanvasFixture() {
        auto* root = RectTransform::Create("Canvas");
        canvas = root->gameObject().AddComponent<Canvas>();
    }
    RectTransform* Rect(const char* name, Transform* parent = nullptr) {
        return RectTransform::Create(name, parent ? parent : &canvas->transform());
    }
};

}  // namespace

TEST(CanvasScaling, ReferenceResolutionMatchesWidthHeightOrABlend) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    const Case cases[] = {
        {540, 1140, 0, 0.5f},   {540, 1140, 1, 0.5f},     // same shape as the reference
        {1080, 1140, 0, 1.f},   {1080, 1140, 1, 0.5f},    // wider: width and height disagree
        {1080, 1140, 0.5f, 0.70711f},                     // the blend is geometric, not linear
        {2160, 1140, 0.5f, 1.f},                          // twice as wide, half as tall: even
    };
    testkit::TestWorld t;
    Canvas* canvas = t.Make<Canvas>("Canvas");
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        canvas->scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        EXPECT_NEAR(canvas->size().x, c.w / c.scale, 0.05f);
    }
    canvas->scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    canvas->scaler.scaleFactor = 2;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
}

TEST(RectLayout, AnchorsPivotAndMarginsPlaceRectsOnScreen) {
    CanvasFixture f;
    ExpectRect(f.canvas->transform().gameObject().GetComponent<RectTransform>()->screenRect(), 0, 0, 540, 1140);

    // Pinned to the top-right corner, 10 × 20 units in from it.
    RectTransform* badge = f.Rect("Badge");
    badge->anchorMin = badge->anchorMax = badge->pivot = {1, 1};
    badge->sizeDelta = {200, 100};
    badge->anchoredPosition = {-10, -20};
    ExpectRect(badge->rect(), -200, -100, 200, 100);
    ExpectRect(badge->screenRect(), 435, 1080, 100, 50);

    // Stretched over the bottom half with a 20-unit margin all round.
    RectTransform* panel = f.Rect("Panel");
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 0.5f};
    panel->sizeDelta = {-40, -40};
    ExpectRect(panel->screenRect(), 10, 10, 520, 550);

    // Nested: 5 units in from the panel's bottom-left corner.
    RectTransform* icon = f.Rect("Icon", panel);
    icon->anchorMin = icon->anchorMax = icon->pivot = {0, 0};
    icon->anchoredPosition = {5, 5};
    ExpectRect(icon->screenRect(), 12.5f, 12.5f, 50, 50);

    // The screen follows a resize: the panel keeps its margins, the badge its corner.
    Screen::SetSize(1080, 2280);
    ExpectRect(panel->screenRect(), 20, 20, 1040, 1100);
    ExpectRect(badge->screenRect(), 870, 2160, 200, 100);
}

TEST(RectLayout, ScaleAndRotationTurnAboutThePivotAndHitTestingInvertsThem) {
    CanvasFixture f;
    RectTransform* card = f.Rect("Card");
    card->sizeDelta = {100, 50};
    card->localScale = {2, 2, 1};
    card->localRotation = Quaternion::AngleAxis(90, Vector3::forward);
    // 200 × 100 units turned on its side, at half a pixel per unit, about the screen centre.
    ExpectRect(card->screenRect(), 270 - 25, 570 - 50, 50, 100);

    for (Vector2 p : {Vector2{0, 0}, Vector2{40, -20}, Vector2{-50, 25}}) {
        Vector2 back;
        ASSERT_TRUE(card->ScreenPointToLocalPoint(card->LocalToScreenPoint(p), back));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    EXPECT_TRUE(card->ContainsScreenPoint({270, 610}));
    EXPECT_FALSE(card->ContainsScreenPoint({310, 570})) << "outside once turned, though inside the unturned rect";

    card->localScale = {0, 0, 1};  // shrunk away: it covers nothing
    EXPECT_FALSE(card->ContainsScreenPoint({270, 570}));
}

TEST(RectLayout, WithoutACanvasTheParentTransformIsTheScreen) {
    testkit::TestWorld t;
    auto* holder = GameObject::Create("Holder");
    holder->transform().localPosition = {100, 0, 0};
    RectTransform* free = RectTransform::Create("Free", &holder->transform());
    free->sizeDelta = {10, 10};
    free->anchoredPosition = {3, 4};
    ExpectRect(free->screenRect(), 98, -1, 10, 10);
}

TEST(RectLayout, AUiTreeUnderAPlainObjectStillCoversTheScreen) {
    // Persistent UI lives under an ordinary host object that may sit anywhere.
    CanvasFixture f;
    auto* host = GameObject::Create("Host");
    host->transform().localPosition = {500, 500, 0};
    host->transform().localScale = {3, 3, 3};
    f.canvas->transform().SetParent(&host->transform());
    RectTransform* full = f.Rect("Full");
    full->StretchToParent();
    ExpectRect(full->screenRect(), 0, 0, 540, 1140);
}

TEST(CanvasScaling, FitSafeAreaKeepsTheSafeRectWholeOnEveryShape) {
    struct Case {
        int w, h;
        float scale;  // by the width on a tall screen, by the height on a wide or square one
    };
    const Case cases[] = {{540, 1140, 0.5f}, {1000, 700, 0.56f}, {1920, 1080, 0.864f}, {400, 400, 0.32f}, {300, 1400, 0.27778f}};
    testkit::TestWorld t;
    Canvas* canvas = t.Make<Canvas>("Canvas");
    canvas->scaler.uiScaleMode = CanvasScaler::ScaleMode::FitSafeArea;
    canvas->scaler.safeArea = {1080, 1250};
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        EXPECT_GE(canvas->size().x, 1080 - 0.05f);
        EXPECT_GE(canvas->size().y, 1250 - 0.05f);
    }
}

TEST(RectLayout, MaxSizeCutsAStretchedRectAndKeepInsideParentMovesItBackIn) {
    CanvasFixture f;  // 1080 x 2280 canvas units on 540 x 1140 pixels
    RectTransform* column = f.Rect("Column");
    column->StretchToParent();
    column->maxSize = {800, 0};  // no limit on the height
    ExpectRect(column->screenRect(), 70, 0, 400, 1140);

    struct Case {
        const char* what;
        Vector2 position, size;
        float x, y, w, h;  // the screen rect
    };
    const Case cases[] = {
        {"inside stays put", {0, -150}, {600, 1000}, 120, 245, 300, 500},
        {"past the bottom comes up", {0, -900}, {600, 1000}, 120, 0, 300, 500},
        {"past the right comes left", {300, 0}, {600, 200}, 170, 520, 300, 100},
        {"taller than the parent is centred", {0, -900}, {600, 3000}, 120, -180, 300, 1500},
    };
    for (const Case& c : cases) {
        RectTransform* card = f.Rect(c.what, column);
        card->anchoredPosition = c.position;
        card->sizeDelta = c.size;
        card->keepInsideParent = true;
        SCOPED_TRACE(c.what);
        ExpectRect(card->screenRect(), c.x, c.y, c.w, c.h);
    }
}
