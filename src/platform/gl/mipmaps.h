#pragma once
// Mipmap levels made on the CPU. On a software rasteriser glGenerateMipmap builds and compiles a
// blit shader the first time it runs, which cost the first frame with a UI texture tens of
// milliseconds; averaging 2 × 2 blocks here costs a few for the largest atlas.
#include <vector>

#include "platform/math/color.h"

namespace engine {

struct MipLevel {
    int width = 0, height = 0;
    std::vector<Color32> pixels;  // row by row, row 0 first
};

// The next level below `level`: half the size (rounded down, at least 1), each pixel the rounded
// average of the 2 × 2 block above it; an odd last column or row is folded into the one before.
MipLevel HalveMipLevel(const MipLevel& level);

// Uploads `level` as level 0 of the bound GL_TEXTURE_2D and every smaller level down to 1 × 1.
void UploadWithMipmaps(MipLevel level);

}  // namespace engine
