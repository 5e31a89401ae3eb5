/*
 * Checks textures, gradients and sprites through the values they give back, without drawing
 * anything. The texture tests write pixels and read them through the wrap mode; the gradient tests
 * evaluate colour and alpha keys directly, then again after the gradient has been baked into a
 * one-row texture. Tests that make textures or sprites first build a TestWorld, whose asset store
 * is also where the named ones are looked up.
 */
#include <gtest/gtest.h>

#include "platform/render/gradient.h"
#include "platform/render/gradient_texture.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "support/test_world.h"

using namespace engine;

namespace {

TEST(Texture2D, PixelsRoundTripAndStartWhite) {
    testkit::TestWorld t;
    Texture2D tex(180, 255);
    EXPECT_EQ(tex.width(), 180);
    EXPECT_EQ(tex.GetPixel(7, 7), Color::white);
    tex.SetPixel(3, 200, Color{1, 0, 0.5f, 1});
    const Color c = tex.GetPixel(3, 200);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // 0.5 * 255 is 127.5, which no byte can hold, so the value read back is off by about 0.002 and
    // needs the tolerance.
    EXPECT_NEAR(c.b, 0.5f, 1.0f / 255);  // stored as bytes
    // Read after SetPixel, so the rise checked below comes from Apply alone.
    const uint64_t before = tex.version();
    tex.Apply();
    EXPECT_GT(tex.version(), before);
}

TEST(Texture2D, OutOfRangeCoordinatesFollowTheWrapMode) {
    testkit::TestWorld t;
    Texture2D tex(4, 1);
    for (int x = 0; x < 4; ++x) tex.SetPixel(x, 0, Color{x / 4.0f, 0, 0, 1});
    struct Case {
        TextureWrapMode mode;
        int x, expectedColumn;
    };
    // With four columns, Repeat takes x modulo 4, so 5 reads column 1 and -1 reads column 3.
    // Mirror runs back from the edge and repeats the edge column: 4 reads 3, 6 reads 1 and -1
    // reads 0.
    for (Case c : {Case{TextureWrapMode::Repeat, 5, 1}, Case{TextureWrapMode::Repeat, -1, 3},
                   Case{TextureWrapMode::Clamp, 9, 3}, Case{TextureWrapMode::Clamp, -4, 0},
                   Case{TextureWrapMode::Mirror, 4, 3}, Case{TextureWrapMode::Mirror, 6, 1},
                   Case{TextureWrapMode::Mirror, -1, 0}}) {
        tex.wrapMode = c.mode;
        EXPECT_NEAR(tex.GetPixel(c.x, 0).r, c.expectedColumn / 4.0f, 1.0f / 255) << "x " << c.x;
    }
}

TEST(Gradient, EvaluatesBetweenKeysAndHoldsBeyondThem) {
    Gradient g;
    // Both key lists are given out of time order on purpose, so the right results depend on
    // sorting. Alpha holds at 1 until 0.5, then falls to 0 at 1, which gives 0.5 at 0.75.
    g.SetKeys({{Color::blue, 1.0f}, {Color::red, 0.0f}}, {{1.0f, 0.5f}, {0.0f, 1.0f}});
    const Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 1.0f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.75f).a, 0.5f);
    EXPECT_EQ(g.Evaluate(-3).r, 1.0f);
    EXPECT_EQ(g.Evaluate(3).a, 0.0f);
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Color::white);
}

TEST(GradientTexture, SamplesReproduceTheGradient) {
    testkit::TestWorld t;
    const Gradient g = Gradient::Ramp(Color{0, 0, 0, 1}, Color{1, 1, 1, 1});
    Texture2D* tex = CreateGradientTexture("FogRamp", g, 64);
    EXPECT_EQ(t.world().assets().Find<Texture2D>("FogRamp"), tex);
    EXPECT_EQ(tex->height(), 1);
    EXPECT_EQ(tex->wrapMode, TextureWrapMode::Clamp);
    // The tolerance of two byte steps leaves room for rounding in the stored texels and in the
    // blend between them.
    for (float u : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(tex->GetPixelBilinear(u, 0.5f).r, u, 2.0f / 255) << u;
    // The ends clamp instead of wrapping round to the other end.
    EXPECT_NEAR(tex->GetPixelBilinear(0.0f, 0.5f).r, 0.5f / 64, 2.0f / 255);
    // The last of 64 texels has its centre at 1 - 0.5/64, and clamping holds that value up to u =
    // 1. Wrapping would blend in the black end and give about 0.5.
    EXPECT_NEAR(tex->GetPixelBilinear(1.0f, 0.5f).r, 1 - 0.5f / 64, 2.0f / 255);
}

TEST(Texture2D, WhiteTextureIsSharedPerWorld) {
    testkit::TestWorld t;
    Texture2D* w = Texture2D::whiteTexture();
    EXPECT_EQ(w, Texture2D::whiteTexture());
    EXPECT_EQ(w->GetPixel(0, 0), Color::white);
}

TEST(Sprite, RectDefaultsToTheWholeTexture) {
    testkit::TestWorld t;
    Texture2D* atlas = t.world().assets().Create<Texture2D>("Atlas", 256, 128);
    Sprite* whole = Sprite::Create("Icon", atlas);
    EXPECT_EQ(whole->rect, (Rect{0, 0, 256, 128}));
    Sprite* part = Sprite::Create("Frame3", atlas, Rect{64, 0, 64, 64});
    // textureRect is the pixel rect divided by the texture size: 64/256 = 0.25 across and 64/128 =
    // 0.5 up.
    EXPECT_EQ(part->textureRect(), (Rect{0.25f, 0, 0.25f, 0.5f}));
    EXPECT_EQ(t.world().assets().Find<Sprite>("Frame3"), part);
}

}  // namespace
