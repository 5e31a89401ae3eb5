#pragma once
// Textures as data: size, sampling settings and (for Texture2D) RGBA8 pixels on the CPU side.
// The GL renderer uploads a texture when its version changes (Apply bumps it).
#include <cstdint>
#include <vector>

#include "platform/core/asset.h"
#include "platform/math/color.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture : public Asset {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

protected:
    int width_ = 0;
    int height_ = 0;
};

class Texture2D : public Texture {
public:
    // A texture of the given size (at least 1 × 1), every pixel opaque white.
    explicit Texture2D(int width = 1, int height = 1);

    // (0, 0) is the bottom-left pixel. Coordinates out of range follow wrapMode (Repeat and
    // Mirror wrap, Clamp clamps), so a sampled ramp never reads outside its pixels.
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;
    void SetPixels32(const std::vector<Color32>& pixels);  // size must be width × height
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Bilinear read at normalised coordinates (u, v in 0..1, wrapped as above).
    Color GetPixelBilinear(float u, float v) const;
    // Marks the pixels as changed so the renderer uploads them again.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }
    // Resizes and clears to white.
    void Reinitialize(int width, int height);

    // A 1 × 1 opaque white texture shared by the current World (the stand-in for "no texture").
    static Texture2D* whiteTexture();

private:
    int Wrap(int v, int size) const;
    std::vector<Color32> pixels_;
    uint64_t version_ = 0;
};

}  // namespace engine
