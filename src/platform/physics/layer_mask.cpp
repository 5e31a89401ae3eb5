/*
 * Keeps a table of 32 layer names and converts between names, layer numbers and masks. All access
 * goes through Names(), and an empty entry marks an unnamed layer.
 */
#include "platform/physics/layer_mask.h"

#include <array>

#include "platform/core/class_wide.h"
#include "platform/core/log.h"

namespace engine {

namespace {
using NameTable = std::array<std::string, 32>;

NameTable BuiltInNames() {
    NameTable t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
}

ClassWide<NameTable>& Names() {
    static ClassWide<NameTable> names{BuiltInNames()};
    return names;
}

// Negative numbers also pass this test, so SetLayerName checks the range beside it.
bool IsBuiltIn(int layer) { return layer <= 2 || layer == 4 || layer == 5; }
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const NameTable& t = Names().get();
    for (int i = 0; i < 32; ++i)
        if (t[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names().get()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name gives -1, whose bit is 0. "Water" and "UI" give 16 | 32 = 48.
    for (std::string_view n : names) mask |= LayerBit(NameToLayer(n));
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= 32 || IsBuiltIn(layer)) {
        Debug::LogError("Layer " + std::to_string(layer) + " cannot be named '" + std::string(name) +
                        "': only layers 3 and 6..31 are free");
        return false;
    }
    // Giving a layer the name it already has succeeds, and an empty name clears it, since the
    // lookup returns -1.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Debug::LogError("Layer name '" + std::string(name) + "' is already layer " + std::to_string(existing));
        return false;
    }
    Names().get()[layer] = std::string(name);
    return true;
}

}  // namespace engine
