#pragma once
// TextLayout: breaks styled runs into lines for drawing, independent of any font backend.
//
// Lines end at "\n" and, when a wrap width is given, before the first glyph that would cross it:
// at the last space of the line (the space itself is dropped, so wrapped lines start with a
// word), or inside a word that is wider than the whole width. Trailing spaces never count toward
// a line's width. `<b>` runs keep their weight across line breaks, since every glyph carries it.
#include <string_view>
#include <vector>

#include "platform/ui/text.h"

namespace engine {

// Decodes the next code point of UTF-8 at `i` and moves `i` past it (invalid bytes read as '?').
unsigned NextCodePoint(std::string_view s, size_t& i);

// Pen advances of one font, the only thing layout needs to know about it.
class GlyphMeasure {
public:
    virtual ~GlyphMeasure() = default;
    // Horizontal advance of `codePoint` at `pixelSize`, in pixels.
    virtual float Advance(unsigned codePoint, bool bold, float pixelSize) const = 0;
};

struct LaidGlyph {
    unsigned codePoint;
    bool bold;
    float x;  // pen position from the start of its line, in pixels
};

struct TextLine {
    size_t first = 0, count = 0;  // range in TextLayout::glyphs
    float width = 0;              // from the line start to the end of its last non-space glyph
};

class TextLayout {
public:
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLine> lines;  // at least one (an empty text is one empty line)

    // Lays `runs` out at `pixelSize`. A `wrapWidth` of zero or less never wraps. Reuses its
    // vectors, so laying out again allocates only when a text grows.
    void Build(const std::vector<TextRun>& runs, const GlyphMeasure& measure, float pixelSize, float wrapWidth);
};

}  // namespace engine
