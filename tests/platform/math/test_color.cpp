/*
 * Pins down colour conversions (HSV, hex text, 8-bit channels, linear and gamma space) and channel
 * arithmetic. Tables of cases drive the HSV and hex parsing tests, and several tests convert a
 * value and then convert it back, so a change to one direction must be matched in the other.
 * Computed floats mostly go through Near, while bytes, text and named constants are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "math_testing.h"

using namespace engine;
using mathtest::Near;

namespace {

TEST(ColorTest, HSVRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For {0.8, 0.4, 0.2} the spread is 0.6, so s = 0.6/0.8 =
    // 0.75 and h = (0.4-0.2)/0.6/6 = 20/360. Greys and black have no hue, and both h and s are
    // expected to be 0.
    const Case cases[] = {
        {Color::red, 0, 1, 1},
        {Color::green, 1.0f / 3, 1, 1},
        {Color::blue, 2.0f / 3, 1, 1},
        {Color::cyan, 0.5f, 1, 1},
        {Color::magenta, 5.0f / 6, 1, 1},
        {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
        {Color::black, 0, 0, 0},
        {{0.8f, 0.4f, 0.2f}, 20.0f / 360, 0.75f, 0.8f},
        {{0.2f, 0.1f, 0.4f}, 260.0f / 360, 0.75f, 0.4f},
    };
    for (const auto& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << testing::PrintToString(c.rgb);
        EXPECT_NEAR(s, c.s, 1e-5f) << testing::PrintToString(c.rgb);
        EXPECT_NEAR(v, c.v, 1e-5f) << testing::PrintToString(c.rgb);
        EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb));
    }
    EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1, 1), Color::red)) << "hue wraps";
    // Negative hue wraps upward: -1/3 becomes 2/3, which is blue.
    EXPECT_TRUE(Near(Color::HSVToRGB(-1.0f / 3, 1, 1), Color::blue)) << "hue wraps";
}

TEST(ColorTest, FromHexParsesOrRefuses) {
    struct Case {
        const char* text;
        bool ok;
        Color value;
    };
    const Case cases[] = {
        {"#FF0000", true, Color::red},
        {"#00ff0080", true, {0, 1, 0, 128.0f / 255}},
        {"336699", true, {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
        {"#", false, {}},
        {"#FF00001", false, {}},
        {"##FF0000", false, {}},
    };
    for (const auto& c : cases) {
        // A recognisable starting value shows that a refused string leaves the output argument
        // untouched.
        const Color sentinel{0.1f, 0.2f, 0.3f, 0.4f};
        Color out = sentinel;
        EXPECT_EQ(Color::FromHex(c.text, out), c.ok) << c.text;
        EXPECT_TRUE(Near(out, c.ok ? c.value : sentinel)) << c.text;
        const std::optional<Color> parsed = Color::FromHex(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        if (parsed) {
            EXPECT_TRUE(Near(*parsed, c.value));
        }
    }
}

TEST(ColorTest, ToHexRoundTrips) {
    // 0.5 * 255 = 127.5 rounds up to 128, hex 80.
    EXPECT_EQ((Color{1, 0.5f, 0}).ToHexRGB(), "#FF8000");
    EXPECT_EQ((Color{1, 0.5f, 0, 0}).ToHexRGBA(), "#FF800000");
    // Out-of-range channels are clamped before formatting: 2 gives FF, -1 gives 00, and 0.2 * 255
    // = 51 gives 33.
    EXPECT_EQ((Color{2, -1, 0.2f}).ToHexRGB(), "#FF0033");
    for (const char* text : {"#12AB9F", "#00000000", "#FFFFFFFF", "#7F3C0A99"}) {
        Color c;
        ASSERT_TRUE(Color::FromHex(text, c));
        // Seven characters means a hash and six digits, so that text has no alpha to write back.
        EXPECT_EQ(std::string_view(text).size() == 7 ? c.ToHexRGB() : c.ToHexRGBA(), text);
    }
}

TEST(ColorTest, LerpAndArithmetic) {
    EXPECT_TRUE(Near(Color::Lerp(Color::black, Color::white, 0.25f), Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4), Color::white);
    EXPECT_TRUE(Near(Color::LerpUnclamped(Color::black, Color::white, 2), Color{2, 2, 2, 1}));
    EXPECT_TRUE(Near(Color::red * Color{0.5f, 1, 1, 0.5f}, Color{0.5f, 0, 0, 0.5f}));
    // Addition covers alpha too and does not clamp, hence 1 + 1 = 2.
    EXPECT_TRUE(Near(Color::red + Color::blue, Color{1, 0, 1, 2}));
    EXPECT_TRUE(Near(Color::white * 0.5f, Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ((Color{0.1f, 0.2f, 0.3f}).a, 1.0f) << "alpha defaults to opaque";
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color::grey, Color::gray);
}

TEST(ColorTest, Color32ConvertsWithRoundingAndClamp) {
    EXPECT_EQ(Color32::FromColor({1, 0.5f, 0, 1}), (Color32{255, 128, 0, 255}));
    // 0.999 * 255 = 254.7 rounds to 255, where truncation would give 254.
    EXPECT_EQ(Color32::FromColor({2, -1, 0.999f, 0.001f}), (Color32{255, 0, 255, 0}));
    EXPECT_TRUE(Near((Color32{255, 0, 51, 102}).ToColor(), Color{1, 0, 0.2f, 0.4f}));
    // Covers each possible byte, so no channel value may drift when it passes through float.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        const Color32 c{byte, byte, byte, byte};
        EXPECT_EQ(Color32::FromColor(c.ToColor()), c);
    }
    // Lerp rounds as well: halfway to 255 is 127.5, stored as 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), (Color32{128, 50, 5, 128}));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 3.0f), (Color32{255, 100, 10, 255}));
}

TEST(ColorTest, LinearAndGammaAreInverseAndKeepAlpha) {
    const Color c{0.5f, 0.2f, 0.9f, 0.3f};
    const Color lin = c.linear();
    // The sRGB curve gives ((0.5 + 0.055) / 1.055)^2.4, about 0.21404. Alpha is not a light
    // intensity, so it stays at 0.3.
    EXPECT_NEAR(lin.r, 0.21404f, 1e-4f);
    EXPECT_EQ(lin.a, 0.3f);
    EXPECT_TRUE(Near(lin.gamma(), c, 1e-5f));
}

}  // namespace
