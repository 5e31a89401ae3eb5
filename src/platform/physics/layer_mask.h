#pragma once
// Layers and layer masks. An object's layer (0..31) is one bit of a mask; queries take the mask of
// the layers they may hit. Layer names come from one table: "Default", "TransparentFX",
// "Ignore Raycast", "Water" and "UI" sit at 0, 1, 2, 4 and 5 and keep their names; content names
// the others when it sets up a World (the table starts over with every new World).
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name; "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names one of the free layers (3, 6..31). Renaming a built-in or out-of-range layer, or giving
    // a name another layer has, logs an error and changes nothing.
    static bool SetLayerName(int layer, std::string_view name);
};

// The mask bit of a layer; 0 for a value outside 0..31, which no mask contains.
constexpr int LayerBit(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }

}  // namespace engine
