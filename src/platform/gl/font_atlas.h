#pragma once
// FontAtlas: DejaVu Sans (regular and bold) baked once with stb_truetype into single-channel GL
// textures, and the glyph quads for a line of text at any pixel size.
#include <array>
#include <string>
#include <string_view>

#include <stb/stb_truetype.h>

namespace engine {

class FontAtlas {
public:
    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Bakes both faces; false (and an error line) when a font file is missing.
    bool Load(std::string* error);
    bool loaded() const { return loaded_; }

    struct Quad {
        float x0, y0, x1, y1;  // pixels, y up, relative to the pen on the baseline
        float u0, v0, u1, v1;
    };
    // Advances `penX` by the glyph for code point `c` at `pixelSize`; false for glyphs the atlas
    // lacks (they advance like a space) and for spaces (nothing to draw).
    bool Glyph(unsigned c, bool bold, float pixelSize, float& penX, Quad& out) const;
    // Width of a UTF-8 run at `pixelSize`.
    float Measure(std::string_view utf8, bool bold, float pixelSize) const;
    // Ascent and descent (descent negative) of the regular face at `pixelSize`.
    float ascent(float pixelSize) const { return ascent_ * pixelSize / kBakeSize; }
    float descent(float pixelSize) const { return descent_ * pixelSize / kBakeSize; }
    unsigned texture(bool bold) const { return faces_[bold ? 1 : 0].texture; }

    // Decodes the next code point of UTF-8 at `i` (invalid bytes read as '?').
    static unsigned NextCodePoint(std::string_view s, size_t& i);

private:
    static constexpr float kBakeSize = 48.f;
    static constexpr int kFirst = 32, kCount = 224;  // Basic Latin and Latin-1
    static constexpr int kAtlas = 1024;
    struct Face {
        std::array<stbtt_bakedchar, kCount> chars{};
        unsigned texture = 0;
    };
    std::array<Face, 2> faces_{};
    float ascent_ = 0, descent_ = 0;
    bool loaded_ = false;
};

}  // namespace engine
