#include "platform/gl/font_atlas.h"

#include <epoxy/gl.h>

#include <vector>

#include "platform/core/files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

FontAtlas::~FontAtlas() {
    for (auto& f : faces_)
        if (f.texture) glDeleteTextures(1, &f.texture);
}

bool FontAtlas::Load(std::string* error) {
    const char* files[2] = {FLOCKCHASE_FONT_REGULAR, FLOCKCHASE_FONT_BOLD};
    std::vector<unsigned char> bitmap(kAtlas * kAtlas);
    for (int i = 0; i < 2; ++i) {
        std::string why;
        auto ttf = Files::ReadAll(files[i], &why);
        if (!ttf) {
            if (error) *error = std::string(files[i]) + ": " + why;
            return false;
        }
        auto* data = reinterpret_cast<const unsigned char*>(ttf->data());
        if (stbtt_BakeFontBitmap(data, 0, kBakeSize, bitmap.data(), kAtlas, kAtlas, kFirst, kCount,
                                 faces_[i].chars.data()) == 0) {
            if (error) *error = std::string(files[i]) + ": not a usable font";
            return false;
        }
        if (i == 0) {
            stbtt_fontinfo info;
            stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0));
            int a = 0, d = 0, gap = 0;
            stbtt_GetFontVMetrics(&info, &a, &d, &gap);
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

bool FontAtlas::Glyph(unsigned c, bool bold, float size, float& penX, Quad& out) const {
    const float k = size / kBakeSize;
    if (c < kFirst || c >= unsigned(kFirst + kCount)) c = '?';
    const stbtt_bakedchar& b = faces_[bold ? 1 : 0].chars[c - kFirst];
    const float inv = 1.f / kAtlas;
    // Baked offsets are y-down from the baseline; the UI works y-up.
    out = {penX + b.xoff * k, -(b.yoff + (b.y1 - b.y0)) * k, penX + (b.xoff + (b.x1 - b.x0)) * k, -b.yoff * k,
           b.x0 * inv, b.y1 * inv, b.x1 * inv, b.y0 * inv};
    penX += b.xadvance * k;
    return c != ' ' && b.x1 > b.x0;
}

float FontAtlas::Measure(std::string_view s, bool bold, float size) const {
    float pen = 0;
    Quad q;
    for (size_t i = 0; i < s.size();) Glyph(NextCodePoint(s, i), bold, size, pen, q);
    return pen;
}

unsigned FontAtlas::NextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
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
        unsigned cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return '?';
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

}  // namespace engine
