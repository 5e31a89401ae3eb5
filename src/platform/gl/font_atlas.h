#pragma once
// FontAtlas: DejaVu Sans (regular and bold) baked once with stb_truetype into single-channel GL
// textures, and the glyph quads for a line of text at any pixel size. Baked: Basic Latin and
// Latin-1, the general punctuation (dashes, curly quotes, bullet, ellipsis) and the arrows the
// control hints use; anything else draws as '?'.
#include <array>
#include <string>
#include <string_view>

#include <stb/stb_truetype.h>

#include "platform/ui/text_layout.h"

namespace engine {

class FontAtlas : public GlyphMeasure {
public:
    FontAtlas() = default;
    ~FontAtlas() override;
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
    // The pen advance of `c` at `pixelSize` (what Glyph adds to the pen).
    float Advance(unsigned c, bool bold, float pixelSize) const override;
    // Width of a UTF-8 run at `pixelSize`.
    float Measure(std::string_view utf8, bool bold, float pixelSize) const;
    // Ascent and descent (descent negative) of the regular face at `pixelSize`.
    float ascent(float pixelSize) const { return ascent_ * pixelSize / kBakeSize; }
    float descent(float pixelSize) const { return descent_ * pixelSize / kBakeSize; }
    unsigned texture(bool bold) const { return faces_[bold ? 1 : 0].texture; }

    // Decodes the next code point of UTF-8 at `i` (invalid bytes read as '?').
    static unsigned NextCodePoint(std::string_view s, size_t& i) { return engine::NextCodePoint(s, i); }

private:
    struct Range {
        unsigned first;
        int count;
    };
    static constexpr std::array<Range, 3> kRanges{{{32, 224}, {0x2010, 48}, {0x2190, 10}}};
    static constexpr int kGlyphs = 224 + 48 + 10;
    // The packed glyph of `c`, or of '?' when the atlas or the face lacks it; `found` tells which.
    const stbtt_packedchar& Packed(unsigned c, bool bold, bool* found = nullptr) const;
    static constexpr float kBakeSize = 48.f;
    static constexpr int kAtlas = 1024;
    struct Face {
        std::array<stbtt_packedchar, kGlyphs> chars{};
        unsigned texture = 0;
    };
    std::array<Face, 2> faces_{};
    float ascent_ = 0, descent_ = 0;
    bool loaded_ = false;
};

}  // namespace engine
