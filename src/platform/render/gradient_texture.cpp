/*
 * Fills every row of a texture with the same gradient samples, either in the caller's texture or
 * in a new asset one pixel high.
 */
#include "platform/render/gradient_texture.h"

#include "platform/core/world.h"

namespace engine {

void BakeGradient(Texture2D& texture, const Gradient& gradient) {
    const int w = texture.width();
    // At width 4 the samples fall at 0.125, 0.375, 0.625 and 0.875.
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < w; ++x) texture.SetPixel(x, y, gradient.Evaluate((x + 0.5f) / w));
    texture.Apply();
}

Texture2D* CreateGradientTexture(std::string name, const Gradient& gradient, int width) {
    auto* t = World::current().assets().Create<Texture2D>(std::move(name), width, 1);
    t->wrapMode = TextureWrapMode::Clamp;
    t->filterMode = FilterMode::Bilinear;
    BakeGradient(*t, gradient);
    return t;
}

}  // namespace engine
