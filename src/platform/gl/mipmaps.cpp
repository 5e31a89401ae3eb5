/*
 * Shrinks an image by averaging blocks of its pixels, and repeats that on the CPU to fill the
 * mipmap levels of the bound texture. Each level is made from the one just uploaded, which it then
 * replaces, so the full image is not needed after the first step.
 */
#include "platform/gl/mipmaps.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

MipLevel HalveMipLevel(const MipLevel& level) {
    MipLevel out;
    out.width = std::max(1, level.width / 2);
    out.height = std::max(1, level.height / 2);
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // The source rows of this pixel: two, or three at an odd last row.
        const int y0 = std::min(2 * y, level.height - 1);
        // Five source rows give two: row 0 averages rows 0 to 1 and row 1 averages rows 2 to 4. A
        // single source row gives y0 = y1 = 0.
        const int y1 = (y == out.height - 1) ? level.height - 1 : 2 * y + 1;
        for (int x = 0; x < out.width; ++x) {
            const int x0 = std::min(2 * x, level.width - 1);
            const int x1 = (x == out.width - 1) ? level.width - 1 : 2 * x + 1;
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned count = 0;
            for (int sy = y0; sy <= y1; ++sy)
                for (int sx = x0; sx <= x1; ++sx) {
                    const Color32& c = level.pixels[static_cast<size_t>(sy) * static_cast<size_t>(level.width) + sx];
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                    ++count;
                }
            // Adding half the count rounds to the nearest value: four samples summing to 6 give (6
            // + 2) / 4 = 2.
            auto avg = [&](unsigned s) { return static_cast<std::uint8_t>((s + count / 2) / count); };
            out.pixels[static_cast<size_t>(y) * static_cast<size_t>(out.width) + x] = {avg(sum[0]), avg(sum[1]),
                                                                                       avg(sum[2]), avg(sum[3])};
        }
    }
    return out;
}

void UploadWithMipmaps(MipLevel level) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0;; ++i) {
        glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width == 1 && level.height == 1) break;
        level = HalveMipLevel(level);
    }
}

}  // namespace engine
