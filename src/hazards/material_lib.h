#pragma once
// MaterialLib: finds the storm and normal variants of the game's materials by name. The storm
// variant of a material named N is the resource "Materials/storm_N"; its normal variant is
// "Materials/N" with every "storm_" taken out of N. A name registered under the "Materials/"
// folder counts without it, so "Materials/storm_rock" and "Materials/rock" are each other's
// variants. A missing variant reads as none. Lives on the persistent host (the registry's
// materialLib); the lookups need nothing of it.
#include <string>
#include <string_view>
#include <vector>

#include "hazards/shader_properties.h"
#include "platform/core/behaviour.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

class MaterialLib : public engine::Behaviour {
public:
    static constexpr std::string_view kFolder = "Materials/";
    static constexpr std::string_view kStormPrefix = "storm_";

    std::vector<engine::Shader*> list;
    std::vector<ShaderProperties> properties;

    engine::Material* GetStormMat(const engine::Material* m) const { return GetStormOrNormalMat(m, true); }
    engine::Material* GetNormalMat(const engine::Material* material) const {
        return GetStormOrNormalMat(material, false);
    }
    // None for a null material or a variant that is not registered.
    static engine::Material* GetStormOrNormalMat(const engine::Material* m, bool isStorm);
    // The resource paths of the two variants of a material name.
    static std::string StormPath(std::string_view name);
    static std::string NormalPath(std::string_view name);

    // The entry kept for `shader` in `properties`; none when it has none.
    const ShaderProperties* GetProperties(const engine::Shader* shader) const;
};
