#include "platform/ui/text_layout.h"

namespace engine {

unsigned NextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = byte(i);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return '?';
    }
    if (extra == 0) {
        ++i;
        return c;
    }
    unsigned cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return '?';
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

namespace {

bool IsSpace(unsigned c) { return c == ' ' || c == '\t'; }

// The width of glyphs [first, end) of a line: up to the end of the last non-space one.
float InkWidth(const std::vector<LaidGlyph>& glyphs, size_t first, size_t end, const GlyphMeasure& m, float px) {
    for (size_t k = end; k > first; --k) {
        const LaidGlyph& g = glyphs[k - 1];
        if (!IsSpace(g.codePoint)) return g.x + m.Advance(g.codePoint, g.bold, px);
    }
    return 0;
}

}  // namespace

void TextLayout::Build(const std::vector<TextRun>& runs, const GlyphMeasure& measure, float px, float wrapWidth) {
    glyphs.clear();
    lines.clear();
    const bool wrap = wrapWidth > 0;
    // Rounding in the advances must not push an exactly fitting line over.
    const float limit = wrapWidth + 0.01f;
    size_t lineStart = 0;
    size_t breakAt = SIZE_MAX;  // index of the last space on this line after some ink
    bool ink = false;           // a non-space glyph sits on this line
    float pen = 0;

    auto endLine = [&](size_t end, size_t next) {
        lines.push_back({lineStart, end - lineStart, InkWidth(glyphs, lineStart, end, measure, px)});
        lineStart = next;
        breakAt = SIZE_MAX;
        ink = next < glyphs.size();  // only a moved word carries glyphs over
    };

    for (const TextRun& run : runs)
        for (size_t i = 0; i < run.text.size();) {
            const unsigned cp = NextCodePoint(run.text, i);
            if (cp == '\n') {
                endLine(glyphs.size(), glyphs.size());
                pen = 0;
                continue;
            }
            const float advance = measure.Advance(cp, run.bold, px);
            if (wrap && !IsSpace(cp) && pen + advance > limit && glyphs.size() > lineStart) {
                if (breakAt != SIZE_MAX) {
                    // Move the word after the space to a new line.
                    endLine(breakAt, breakAt + 1);
                    const float shift = lineStart < glyphs.size() ? glyphs[lineStart].x : pen;
                    for (size_t k = lineStart; k < glyphs.size(); ++k) glyphs[k].x -= shift;
                    pen -= shift;
                    // The moved word may itself be too wide: it then breaks inside itself below.
                    if (pen + advance > limit && glyphs.size() > lineStart) {
                        endLine(glyphs.size(), glyphs.size());
                        pen = 0;
                    }
                } else {
                    endLine(glyphs.size(), glyphs.size());
                    pen = 0;
                }
            }
            // A space that follows something on its line is a place to break; leading spaces stay as typed.
            if (IsSpace(cp) && ink) breakAt = glyphs.size();
            ink = ink || !IsSpace(cp);
            glyphs.push_back({cp, run.bold, pen});
            pen += advance;
        }
    endLine(glyphs.size(), glyphs.size());
}

}  // namespace engine
