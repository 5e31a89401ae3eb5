/*
 * Stores shader inputs in one map from property id to a variant and reads them back through typed
 * getters. Each getter goes through Find and tries its own type first, then, except for textures,
 * the one type it converts from; anything else reads like a missing property.
 */
#include "platform/render/material_properties.h"

namespace engine {

// The pointer refers into the map, so it holds until that entry is removed or the sheet is
// cleared; setting the id again changes the value behind it.
const MaterialProperties::Value* MaterialProperties::Find(int id) const {
    auto it = values_.find(id);
    return it == values_.end() ? nullptr : &it->second;
}

float MaterialProperties::GetFloat(int id) const {
    const Value* v = Find(id);
    if (!v) return 0;
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return 0;
}

int MaterialProperties::GetInt(int id) const {
    const Value* v = Find(id);
    if (!v) return 0;
    if (auto* i = std::get_if<int>(v)) return *i;
    // The cast drops the fraction towards zero: 2.9 reads as 2 and -2.9 as -2.
    if (auto* f = std::get_if<float>(v)) return static_cast<int>(*f);
    return 0;
}

Color MaterialProperties::GetColor(int id) const {
    const Value* v = Find(id);
    if (!v) return Color::clear;
    if (auto* c = std::get_if<Color>(v)) return *c;
    if (auto* q = std::get_if<Vector4>(v)) return {q->x, q->y, q->z, q->w};
    return Color::clear;
}

Vector4 MaterialProperties::GetVector(int id) const {
    const Value* v = Find(id);
    if (!v) return Vector4::zero;
    if (auto* q = std::get_if<Vector4>(v)) return *q;
    if (auto* c = std::get_if<Color>(v)) return {c->r, c->g, c->b, c->a};
    return Vector4::zero;
}

Texture* MaterialProperties::GetTexture(int id) const {
    const Value* v = Find(id);
    if (!v) return nullptr;
    if (auto* t = std::get_if<Texture*>(v)) return *t;
    return nullptr;
}

void MaterialProperties::DisableKeyword(std::string_view keyword) {
    // The set's transparent comparator lets a string_view be looked up without building a string.
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

bool MaterialProperties::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}

}  // namespace engine
