/*
 * Bakes the regular and bold faces into one single-channel texture each, then turns code points
 * into textured quads. Load has to succeed, with a GL context current, before the lookups give
 * real glyphs: it fills the glyph tables that Packed searches, and Glyph and Advance scale those
 * 48-pixel metrics to the requested size. Measure runs Glyph over a string and keeps just the pen,
 * so measured and drawn widths agree.
 */
#include "platform/gl/font_atlas.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "platform/core/files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

// Needs the GL context that Load used to be current; a face that got no texture still holds 0 and
// is skipped.
FontAtlas::~FontAtlas() {
    for (auto& f : faces_)
        if (f.texture) glDeleteTextures(1, &f.texture);
}

bool FontAtlas::Load(std::string* error) {
    const char* files[2] = {FLOCKCHASE_FONT_REGULAR, FLOCKCHASE_FONT_BOLD};
    // One coverage byte per texel, 1024 × 1024 in all, reused for both faces because glTexImage2D
    // copies the pixels before it returns.
    std::vector<unsigned char> bitmap(kAtlas * kAtlas);
    for (int i = 0; i < 2; ++i) {
        std::string why;
        auto ttf = Files::ReadAll(files[i], &why);
        if (!ttf) {
            if (error) *error = std::string(files[i]) + ": " + why;
            return false;
        }
        auto* data = reinterpret_cast<const unsigned char*>(ttf->data());
        std::fill(bitmap.begin(), bitmap.end(), 0);
        stbtt_pack_context pack;
        std::array<stbtt_pack_range, kRanges.size()> ranges{};
        int offset = 0;
        for (size_t r = 0; r < kRanges.size(); ++r) {
            ranges[r].font_size = kBakeSize;
            ranges[r].first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
            ranges[r].num_chars = kRanges[r].count;
            // Each range writes its own slice of the face's table: the slices start at 0, 224 and
            // 272 of 282 entries. Packed rebuilds the same offsets, so both must walk kRanges in
            // order.
            ranges[r].chardata_for_range = faces_[i].chars.data() + offset;
            offset += kRanges[r].count;
        }
        // The padding of 1 leaves a texel between glyphs, so linear filtering does not pull in a
        // neighbour's edge.
        const bool packed = stbtt_PackBegin(&pack, bitmap.data(), kAtlas, kAtlas, 0, 1, nullptr) &&
                            stbtt_PackFontRanges(&pack, data, 0, ranges.data(), static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pack);
        stbtt_fontinfo info;
        if (!packed || !stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
            if (error) *error = std::string(files[i]) + ": not a usable font";
            return false;
        }
        // Code points the face lacks packed its fallback box: mark them missing (no advance).
        offset = 0;
        for (const Range& r : kRanges) {
            for (int k = 0; k < r.count; ++k)
                if (stbtt_FindGlyphIndex(&info, static_cast<int>(r.first) + k) == 0) faces_[i].chars[offset + k].xadvance = 0;
            offset += r.count;
        }
        if (i == 0) {
            int a = 0, d = 0, gap = 0;
            stbtt_GetFontVMetrics(&info, &a, &d, &gap);
            // The packer reads a positive font_size as the ascent-to-descent height too, so this
            // scale fits the baked glyphs.
            float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
            ascent_ = a * scale;
            descent_ = d * scale;
        }
        glGenTextures(1, &faces_[i].texture);
        glBindTexture(GL_TEXTURE_2D, faces_[i].texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlas, kAtlas, 0, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    loaded_ = true;
    return true;
}

// For U+2014 the first range misses and adds 224, then 0x2014 - 0x2010 = 4 gives entry 228. The
// '?' fallback is entry 63 - 32 = 31.
const stbtt_packedchar& FontAtlas::Packed(unsigned c, bool bold, bool* found) const {
    const auto& chars = faces_[bold ? 1 : 0].chars;
    int offset = 0;
    for (const Range& r : kRanges) {
        if (c >= r.first && c < r.first + unsigned(r.count)) {
            const stbtt_packedchar& p = chars[offset + (c - r.first)];
            // Zero advance: the face has no such glyph.
            if (p.xadvance > 0 || c == ' ') {
                if (found) *found = true;
                return p;
            }
            break;
        }
        offset += r.count;
    }
    if (found) *found = false;
    return chars['?' - kRanges[0].first];
}

float FontAtlas::Advance(unsigned c, bool bold, float size) const { return Packed(c, bold).xadvance * size / kBakeSize; }

bool FontAtlas::Glyph(unsigned c, bool bold, float size, float& penX, Quad& out) const {
    const float k = size / kBakeSize;
    bool found = false;
    const stbtt_packedchar& b = Packed(c, bold, &found);
    if (!found) c = '?';
    // Converts texels to UV. The bitmap's rows run downward, so the quad's lower edge takes y1 and
    // its upper edge y0.
    const float inv = 1.f / kAtlas;
    // Packed offsets are y-down from the baseline; the UI works y-up.
    out = {penX + b.xoff * k, -b.yoff2 * k, penX + b.xoff2 * k, -b.yoff * k, b.x0 * inv, b.y1 * inv, b.x1 * inv, b.y0 * inv};
    penX += b.xadvance * k;
    return c != ' ' && b.x1 > b.x0;
}

float FontAtlas::Measure(std::string_view s, bool bold, float size) const {
    float pen = 0;
    Quad q;
    // NextCodePoint moves i past the bytes it reads, hence no increment; q is overwritten each
    // time and dropped.
    for (size_t i = 0; i < s.size();) Glyph(NextCodePoint(s, i), bold, size, pen, q);
    return pen;
}

}  // namespace engine
