#pragma once
// The fog's colour gradient as the shaders read it. Most gradients are a straight blend between
// two colours baked into a texture; those are handed to the shaders as their two end colours, so
// that no texture is sampled per pixel (a texture fetch is costly on a CPU rasterizer).
#include "platform/math/color.h"

namespace engine {

class Texture2D;

struct FogRamp {
    // The texture reads exactly as `from` + (`to` - `from`) × clamp(u × scale + offset, 0, 1) (to
    // within one step of 8-bit colour) when sampled with bilinear filtering at any u in 0..1.
    bool linear = false;
    Color from = Color::white, to = Color::white;
    float scale = 1, offset = 0;
};

// Works out whether `gradient` is such a blend (nullptr, the plain white texture, is one): one
// or more identical rows, clamped, bilinear, each texel on the straight line between the first
// and the last.
FogRamp FogRampOf(const Texture2D* gradient);

}  // namespace engine
