// Classic gradient noise on a 256-cell lattice, remapped to 0..1.

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/math/mathf.h"

namespace engine {

namespace {

// Fixed shuffle of 0..255, built at compile time so every build gets the same noise.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
    std::uint32_t s = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        s = s * 1664525u + 1013904223u;
        const int j = static_cast<int>((s >> 8) % static_cast<std::uint32_t>(i + 1));
        const std::uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    std::array<std::uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

constexpr std::array<std::uint8_t, 512> kPerm = MakePermutation();

constexpr double kDiag = 0.70710678118654752440;
// Unit gradients: the value is then bounded by sqrt(2)/2 in 2-D.
constexpr double kGrad2[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                 {kDiag, kDiag}, {-kDiag, kDiag}, {kDiag, -kDiag}, {-kDiag, -kDiag}};
// Gradients within [-1, 1]: the value is then bounded by 1/2 in 1-D.
constexpr double kGrad1[8] = {1.0, -1.0, 0.75, -0.75, 0.5, -0.5, 0.25, -0.25};

double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
double LerpD(double a, double b, double t) { return a + (b - a) * t; }

// Splits a coordinate into its lattice cell (mod 256) and the offset inside it.
// Works for any finite float; others read as 0.
void Split(float v, int& cell, double& frac) {
    if (!std::isfinite(v)) v = 0.0f;
    const double d = v;
    const double f = std::floor(d);
    frac = d - f;
    double m = std::fmod(f, 256.0);
    if (m < 0.0) m += 256.0;
    cell = static_cast<int>(m) & 255;
}

double Dot2(int hash, double x, double y) {
    const double* g = kGrad2[hash & 7];
    return g[0] * x + g[1] * y;
}

double Clamp01D(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    int xi, yi;
    double xf, yf;
    Split(x, xi, xf);
    Split(y, yi, yf);

    const int aa = kPerm[kPerm[xi] + yi];
    const int ab = kPerm[kPerm[xi] + yi + 1];
    const int ba = kPerm[kPerm[xi + 1] + yi];
    const int bb = kPerm[kPerm[xi + 1] + yi + 1];

    const double u = Fade(xf);
    const double v = Fade(yf);
    const double n = LerpD(LerpD(Dot2(aa, xf, yf), Dot2(ba, xf - 1.0, yf), u),
                          LerpD(Dot2(ab, xf, yf - 1.0), Dot2(bb, xf - 1.0, yf - 1.0), u), v);
    // n lies in [-sqrt(2)/2, sqrt(2)/2].
    return static_cast<float>(Clamp01D(0.5 + n * kDiag));
}

float Mathf::Perlin1D(float x) {
    int xi;
    double xf;
    Split(x, xi, xf);
    const double g0 = kGrad1[kPerm[xi] & 7];
    const double g1 = kGrad1[kPerm[xi + 1] & 7];
    const double n = LerpD(g0 * xf, g1 * (xf - 1.0), Fade(xf));
    return static_cast<float>(Clamp01D(0.5 + n));
}

}  // namespace engine
