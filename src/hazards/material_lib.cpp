/*
 * Turns a material's name into the resource path of its storm or normal variant and loads that
 * path. Both paths start from the bare name, so a name gives the same result with or without its
 * folder.
 */
#include "hazards/material_lib.h"

#include "platform/render/material.h"
#include "platform/render/resources.h"

namespace {
// The name without the resource folder it may have been registered under.
std::string_view Bare(std::string_view name) {
    if (name.starts_with(MaterialLib::kFolder)) name.remove_prefix(MaterialLib::kFolder.size());
    return name;
}
}  // namespace

std::string MaterialLib::StormPath(std::string_view name) {
    return std::string(kFolder) + std::string(kStormPrefix) + std::string(Bare(name));
}

std::string MaterialLib::NormalPath(std::string_view name) {
    std::string normal(Bare(name));
    // The search resumes where the last cut was made, so back-to-back prefixes all go:
    // "storm_storm_rock" ends as "rock".
    for (auto at = normal.find(kStormPrefix); at != std::string::npos; at = normal.find(kStormPrefix, at))
        normal.erase(at, kStormPrefix.size());
    return std::string(kFolder) + normal;
}

engine::Material* MaterialLib::GetStormOrNormalMat(const engine::Material* m, bool isStorm) {
    if (!m) return nullptr;
    return engine::Resources::Load<engine::Material>(isStorm ? StormPath(m->name) : NormalPath(m->name));
}

const ShaderProperties* MaterialLib::GetProperties(const engine::Shader* shader) const {
    // The first match wins, and the returned pointer holds only until the vector is changed.
    for (const ShaderProperties& p : properties)
        if (p.shader == shader) return &p;
    return nullptr;
}
