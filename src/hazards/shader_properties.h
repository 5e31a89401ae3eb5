#pragma once
// ShaderProperties: which property ids of a shader hold colours, floats, ranges and vectors. A
// record the material library can keep per shader; the game fills none.
#include <vector>

namespace engine {
class Shader;
}

struct ShaderProperties {
    engine::Shader* shader = nullptr;
    std::vector<int> colorIds;
    std::vector<int> floatIds;
    std::vector<int> rangeIds;
    std::vector<int> vectorIds;
};
