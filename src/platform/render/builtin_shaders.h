#pragma once
// The shaders the engine's renderer always provides ("Standard", "Unlit/Color", …), registered in
// a World the first time Shader::Find asks for one.
#include <string_view>

namespace engine {

class Shader;

// Registers the built-in shader of that name with the current World and returns it; nullptr if
// the engine has no built-in of that name.
Shader* RegisterBuiltinShader(std::string_view name);

}  // namespace engine
