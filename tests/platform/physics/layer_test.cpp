/*
 * Checks how layer names, indices and bit masks turn into each other, and which names may be given
 * to which layers. Built-in layers are fixed, free ones accept a new unique name, and a refused
 * name is reported in the log. The table lasts as long as a test world, so the second test needs
 * two worlds, one after the other.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST(Layers, BuiltInNamesAndMasks) {
    testkit::TestWorld t;
    struct {
        const char* name;
        int layer;
    } builtIns[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
    for (auto& b : builtIns) {
        EXPECT_EQ(LayerMask::NameToLayer(b.name), b.layer);
        EXPECT_EQ(LayerMask::LayerToName(b.layer), b.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // An unknown name adds no bit: the result is 1 + 16 = 17.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Nope"}), (1 << 0) | (1 << 4));
    // Layer 31 uses the sign bit of an int, so the expected value is shifted as unsigned and then
    // cast. Index 32 has no bit and gives 0.
    EXPECT_EQ(LayerBit(31), static_cast<int>(1u << 31));
    EXPECT_EQ(LayerBit(32), 0);
    LayerMask mask = LayerMask::GetMask({"UI"});
    EXPECT_EQ(static_cast<int>(mask), 1 << 5);
}

TEST(Layers, FreeLayersTakeNamesAndTheTableStartsOverWithEachWorld) {
    {
        testkit::TestWorld t;
        EXPECT_TRUE(LayerMask::SetLayerName(8, "Ground"));
        EXPECT_TRUE(LayerMask::SetLayerName(31, "Birds"));
        EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
        EXPECT_EQ(LayerMask::GetMask({"Ground", "Birds"}), static_cast<int>((1u << 8) | (1u << 31)));

        EXPECT_FALSE(LayerMask::SetLayerName(4, "Lava")) << "built-ins keep their names";
        EXPECT_FALSE(LayerMask::SetLayerName(9, "Ground")) << "names are unique";
        EXPECT_FALSE(LayerMask::SetLayerName(32, "Out"));
        // One error for each of the three refused calls, and none for the two that succeeded.
        EXPECT_EQ(t.log().CountLevel(LogLevel::Error), 3);
        EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    }
    testkit::TestWorld next;
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
}

}  // namespace
}  // namespace physics_test
