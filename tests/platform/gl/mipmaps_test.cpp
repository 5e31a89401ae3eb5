/*
 * Runs small hand-made images through engine::HalveMipLevel and compares each result's size and
 * pixels with a level worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/gl/mipmaps.h"

using engine::Color32;
using engine::MipLevel;

namespace {
// Equal channels let one number stand for a pixel's colour; alpha is opaque unless a case sets it.
Color32 Grey(std::uint8_t v, std::uint8_t a = 255) { return {v, v, v, a}; }
}  // namespace

TEST(Mipmaps, EachLevelAveragesTheBlocksAboveItAndFoldsInOddEdges) {
    struct Case {
        const char* what;
        MipLevel in;
        MipLevel want;
    };
    // Pixels are listed row by row. Means round to nearest: 5 / 4 = 1.25 gives 1, and alpha 255 /
    // 2 = 127.5 gives 128. In the 3 x 3, 54 / 9 = 6; dropping the odd row and column would give 9.
    const Case cases[] = {
        {"a 2 x 2 block, rounded", {2, 2, {Grey(0), Grey(1), Grey(2), Grey(2)}}, {1, 1, {Grey(1)}}},
        {"each half of a 4 x 2 on its own",
         {4, 2, {Grey(0), Grey(0), Grey(200), Grey(200), Grey(0), Grey(0), Grey(200), Grey(200)}},
         {2, 1, {Grey(0), Grey(200)}}},
        {"an odd 3 x 3 into one pixel of all nine",
         {3, 3, {Grey(9), Grey(9), Grey(9), Grey(9), Grey(9), Grey(9), Grey(0), Grey(0), Grey(0)}},
         {1, 1, {Grey(6)}}},
        {"a column keeps its width", {1, 4, {Grey(10), Grey(20), Grey(30), Grey(50)}}, {1, 2, {Grey(15), Grey(40)}}},
        {"alpha is averaged like colour", {2, 1, {Grey(255, 0), Grey(255, 255)}}, {1, 1, {Grey(255, 128)}}},
    };
    for (const Case& c : cases) {
        const MipLevel out = engine::HalveMipLevel(c.in);
        EXPECT_EQ(out.width, c.want.width) << c.what;
        EXPECT_EQ(out.height, c.want.height) << c.what;
        // Stops the test here on a mismatch, since the loop below indexes both pixel lists by the
        // output's size.
        ASSERT_EQ(out.pixels.size(), c.want.pixels.size()) << c.what;
        for (size_t i = 0; i < out.pixels.size(); ++i) {
            EXPECT_EQ(out.pixels[i], c.want.pixels[i]) << c.what << ", pixel " << i << ": " << int(out.pixels[i].r) << ","
                                                       << int(out.pixels[i].a);
        }
    }
}
