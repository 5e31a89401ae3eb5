/*
 * Decides whether a gradient texture can be replaced by its two end colours, returning with linear
 * still false at the first check that fails.
 */
#include "platform/gl/fog_gradient.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/render/texture.h"

namespace engine {

FogRamp FogRampOf(const Texture2D* gradient) {
    FogRamp ramp;
    if (!gradient) {
        ramp.linear = true;
        return ramp;
    }
    const int w = gradient->width(), h = gradient->height();
    const auto& px = gradient->GetPixels32();
    if (w < 1 || h < 1 || px.size() != size_t(w) * size_t(h)) return ramp;
    if (gradient->wrapMode != TextureWrapMode::Clamp || gradient->filterMode == FilterMode::Point) return ramp;
    // The later checks read just the first row, so the other rows must equal it.
    for (int y = 1; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!(px[size_t(x)] == px[size_t(y) * size_t(w) + size_t(x)])) return ramp;
        }
    const Color32 first = px.front(), last = px[size_t(w) - 1];
    auto channels = [](const Color32& c) { return std::array<int, 4>{c.r, c.g, c.b, c.a}; };
    const auto f = channels(first), l = channels(last);
    for (int x = 1; x < w - 1; ++x) {
        const auto c = channels(px[size_t(x)]);
        const float t = float(x) / float(w - 1);
        // Allows one step of 8-bit rounding plus a little float error.
        for (int k = 0; k < 4; ++k)
            if (std::abs(float(c[k]) - (float(f[k]) + (float(l[k]) - float(f[k])) * t)) > 1.01f) return ramp;
    }
    ramp.linear = true;
    ramp.from = first.ToColor();
    ramp.to = last.ToColor();
    // Bilinear sampling puts texel i at u = (i + 0.5) / w and holds the end texels beyond them.
    ramp.scale = w > 1 ? float(w) / float(w - 1) : 0.f;
    // With w = 5 the blend is u × 1.25 - 0.125: 0 at the first texel centre, u = 0.1, and 1 at the
    // last, u = 0.9.
    ramp.offset = w > 1 ? -0.5f / float(w - 1) : 0.f;
    return ramp;
}

}  // namespace engine
