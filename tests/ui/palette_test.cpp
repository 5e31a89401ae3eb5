// The colour-vision palettes as each deficiency sees them: the colours are simulated with the
// matrices of Machado, Oliveira and Fernandes (2009) at full severity and compared in CIEDE2000;
// every pair a player must tell apart stays at least 20 apart.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "ui/accessibility.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
// CIELAB: L runs from 0 for black to 100 for white; a and b are both 0 for a neutral grey.
struct Lab {
    double L, a, b;
};

// Applied to linear RGB.
const Matrix kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row of this matrix makes one output channel and sums to about 1, so greys and white pass
// through unchanged.
const Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.148410}, {0.004733, 0.691367, 0.303900}}};

// Undoes the sRGB curve, which has a straight piece near black; 0.5 becomes about 0.214. The
// matrices would give wrong results on encoded values.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Turns a colour into what the given eye sees, as Lab; alpha is ignored. Negative matrix terms can
// push a channel out of range, so it is clamped: pure blue through kDeuteranopia gives red -0.228,
// which becomes 0.
Lab Simulated(const engine::Color& c, const Matrix& m) {
    const std::array<double, 3> rgb = {Linear(c.r), Linear(c.g), Linear(c.b)};
    std::array<double, 3> s{};
    for (int i = 0; i < 3; ++i) s[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    // Linear sRGB to XYZ (D65), then CIELAB.
    const double X = 0.4124564 * s[0] + 0.3575761 * s[1] + 0.1804375 * s[2];
    const double Y = 0.2126729 * s[0] + 0.7151522 * s[1] + 0.0721750 * s[2];
    const double Z = 0.0193339 * s[0] + 0.1191920 * s[1] + 0.9503041 * s[2];
    // The straight piece replaces the cube root near zero, where its slope grows without bound.
    // Black gives 16/116 on all three axes, hence L = 0 and a = b = 0.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    const double fx = f(X / 0.95047), fy = f(Y / 1.0), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Deg(double r) { return r * 180 / std::numbers::pi; }
double Rad(double d) { return d * std::numbers::pi / 180; }

// CIEDE2000 difference with all three weighting factors at 1. Lightness, chroma and hue
// differences are each divided by a scale taken from the pair's mean, then joined with a rotation
// term. Angles are kept in degrees and converted only for the trigonometric calls.
double Ciede2000(const Lab& p, const Lab& q) {
    const double C1 = std::hypot(p.a, p.b), C2 = std::hypot(q.a, q.b), Cb = (C1 + C2) / 2;
    // G stretches a for weak colours: near grey it is 0.5, so a grows by half, and for strong
    // colours it falls towards 0.
    const double G = 0.5 * (1 - std::sqrt(std::pow(Cb, 7) / (std::pow(Cb, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + G) * p.a, a2 = (1 + G) * q.a;
    const double C1p = std::hypot(a1, p.b), C2p = std::hypot(a2, q.b);
    auto hue = [](double b, double a) {
        // A neutral colour has no hue and gets 0 by convention; the mean hue below relies on that.
        if (a == 0 && b == 0) return 0.0;
        const double h = Deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    const double dL = q.L - p.L, dC = C2p - C1p;
    double dh = 0;
    if (C1p * C2p != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: from 350 to 10 the raw difference is -340, which
        // becomes 20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(C1p * C2p) * std::sin(Rad(dh / 2));
    const double Lb = (p.L + q.L) / 2, Cbp = (C1p + C2p) / 2;
    // If either colour is neutral its hue is 0, so the plain sum is already the other colour's hue
    // and must not be halved.
    double hb = h1 + h2;
    if (C1p * C2p != 0) {
        if (std::abs(h1 - h2) <= 180) {
            hb = (h1 + h2) / 2;
        } else {
            // The plain mean would land on the opposite side of the circle: 300 and 20 average to
            // 160, while this gives (320 + 360) / 2 = 340.
            hb = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double T = 1 - 0.17 * std::cos(Rad(hb - 30)) + 0.24 * std::cos(Rad(2 * hb)) + 0.32 * std::cos(Rad(3 * hb + 6)) -
                     0.20 * std::cos(Rad(4 * hb - 63));
    // Peaks at 30 degrees for a mean hue of 275, in the blues, and dies away quickly on both
    // sides, so Rt matters only there.
    const double dTheta = 30 * std::exp(-std::pow((hb - 275) / 25, 2));
    const double Rc = 2 * std::sqrt(std::pow(Cbp, 7) / (std::pow(Cbp, 7) + std::pow(25.0, 7)));
    const double Sl = 1 + 0.015 * std::pow(Lb - 50, 2) / std::sqrt(20 + std::pow(Lb - 50, 2));
    const double Sc = 1 + 0.045 * Cbp, Sh = 1 + 0.015 * Cbp * T;
    const double Rt = -std::sin(Rad(2 * dTheta)) * Rc;
    return std::sqrt(std::pow(dL / Sl, 2) + std::pow(dC / Sc, 2) + std::pow(dH / Sh, 2) + Rt * (dC / Sc) * (dH / Sh));
}

// Checks the formula on its own, so a failure in the palette test below points to the colours or
// the simulation. The first pair is a strong blue and exercises the rotation term.
TEST(Palettes, TheColourDifferenceMatchesSharmasReferencePairs) {
    // Sharma, Wu and Dalal (2005), pairs 1, 17 and 25.
    EXPECT_NEAR(Ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(Ciede2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
    EXPECT_NEAR(Ciede2000({60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}), 1.2644, 1e-4);
}

// Both colours of a pair go through the same eye's matrix before they are compared, and each
// palette is judged only by the eye it is paired with here.
TEST(Palettes, EachDeficiencyStillTellsApartEveryPairThatMatters) {
    const struct {
        ColourVision palette;
        const Matrix* sees;
    } cases[] = {{ColourVision::Default, &kIdentity},
                 {ColourVision::Deuteranopia, &kDeuteranopia},
                 {ColourVision::Protanopia, &kProtanopia},
                 {ColourVision::Tritanopia, &kTritanopia}};
    for (const auto& c : cases) {
        for (const auto& [first, second] : Accessibility::PairsToTellApart()) {
            const double d = Ciede2000(Simulated(Accessibility::PaletteColour(c.palette, first), *c.sees),
                                       Simulated(Accessibility::PaletteColour(c.palette, second), *c.sees));
            EXPECT_GE(d, 20) << Accessibility::PaletteName(c.palette) << ": cues " << int(first) << " and " << int(second);
        }
    }
}

// Places drawn in their own shade of a cue keep that shade under the default palette and take
// the palette's colour, at their own alpha, under every other.
TEST(Palettes, AShadeOfACueIsItsOwnUnderTheDefaultAndThePalettesElsewhere) {
    // The alpha of 0.7 is deliberately not 1, so a result that took the palette's alpha along with
    // its colour would fail unless the two happened to agree.
    const engine::Color own{1, 0.86f, 0.55f, 0.7f};
    for (int p = 0; p < kColourVisionCount; ++p)
        for (int q = 0; q < kCueCount; ++q) {
            const auto palette = static_cast<ColourVision>(p);
            const auto cue = static_cast<Cue>(q);
            const engine::Color got = Accessibility::CueShade(palette, cue, own);
            engine::Color want = palette == ColourVision::Default ? own : Accessibility::PaletteColour(palette, cue);
            want.a = own.a;
            EXPECT_EQ(got, want) << Accessibility::PaletteName(palette) << " cue " << q;
        }
}

TEST(Palettes, TheSettingsFormRoundTripsAndRefusesWhatItCannotUse) {
    AccessibilitySettings s;
    s.palette = ColourVision::Tritanopia;
    s.textScale = 1.3f;
    s.reduceFlashes = true;
    s.pauseOnFocusLoss = false;
    std::vector<std::string> problems;
    const AccessibilitySettings back = Accessibility::FromJson(Accessibility::ToJson(s), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(back.palette, ColourVision::Tritanopia);
    EXPECT_FLOAT_EQ(back.textScale, 1.3f);
    EXPECT_TRUE(back.reduceFlashes);
    EXPECT_FALSE(back.pauseOnFocusLoss);
    // Three values are unusable: an unknown palette name, a scale of 3 and a number where a bool
    // belongs. Each is reported and falls back to its default by itself, while the valid false
    // beside them is still taken.
    const AccessibilitySettings bad = Accessibility::FromJson(
        nlohmann::json{{"palette", "sepia"}, {"textScale", 3}, {"reduceFlashes", 1}, {"pauseOnFocusLoss", false}}, problems);
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_EQ(bad.palette, ColourVision::Default);
    EXPECT_FLOAT_EQ(bad.textScale, 1.f);
    EXPECT_FALSE(bad.reduceFlashes);
    EXPECT_FALSE(bad.pauseOnFocusLoss);
}

}  // namespace
