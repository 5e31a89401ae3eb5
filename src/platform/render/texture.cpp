/*
 * Keeps the pixels as one row-by-row array and reaches single pixels through Wrap, so SetPixel,
 * GetPixel and the bilinear read share the same edge rule. Reinitialize sets size and array
 * together and raises the version itself. SetPixel and SetPixels32 leave the version alone, so
 * Apply has to follow them before the renderer uploads the change.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace engine {

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{255, 255, 255, 255});
    ++version_;
}

int Texture2D::Wrap(int v, int size) const {
    switch (wrapMode) {
        case TextureWrapMode::Clamp:
            return std::clamp(v, 0, size - 1);
        case TextureWrapMode::Mirror: {
            int period = 2 * size;
            // The second modulo brings negative remainders into range. With size 4 the period is
            // 8: v = -1 gives m = 7, mirrored to 0, and v = 5 mirrors to 2.
            int m = ((v % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default:
            return ((v % size) + size) % size;
    }
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    pixels_[static_cast<size_t>(Wrap(y, height_)) * width_ + Wrap(x, width_)] = Color32::FromColor(color);
}

Color Texture2D::GetPixel(int x, int y) const {
    return pixels_[static_cast<size_t>(Wrap(y, height_)) * width_ + Wrap(x, width_)].ToColor();
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // Pixel indices are computed from width_ and height_, so an array of another size is refused
    // and the old pixels stay.
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture2D::SetPixels32: " + std::to_string(pixels.size()) + " pixels given for a " +
                        std::to_string(width_) + "x" + std::to_string(height_) + " texture '" + name + "'");
        return;
    }
    pixels_ = pixels;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel centres sit at (i + 0.5) / size.
    float fx = u * width_ - 0.5f;
    float fy = v * height_ - 0.5f;
    // floor, not a plain cast, because fx can be negative: u = 0 on 4 pixels gives fx = -0.5, so
    // x0 = -1 and tx = 0.5.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0;
    float ty = fy - y0;
    Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

}  // namespace engine

#include "platform/core/world.h"

namespace engine {

Texture2D* Texture2D::whiteTexture() {
    static const char* kName = "__engine_white";
    auto& assets = World::current().assets();
    if (auto* t = assets.Find<Texture2D>(kName)) return t;
    return assets.Create<Texture2D>(kName, 1, 1);
}

}  // namespace engine
