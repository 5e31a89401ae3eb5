#pragma once
// GlProgram: one linked GL program built from assets/shaders/<vert>.vert and <frag>.frag, with
// "#define" lines for the keywords it is built with. A line `#include "file"` in a shader file is
// replaced by assets/shaders/file (shared snippets such as the fog laws). Uniform locations are cached by the address
// of the name (pass string literals), so steady-state lookups neither allocate nor call GL.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Reads, compiles and links; false with the file and the compiler's message in `error`.
    bool Load(std::string_view vertName, std::string_view fragName, const std::vector<std::string>& defines,
              std::string* error);
    // Compiles from source text (each without a #version line).
    bool Build(const std::string& vertSource, const std::string& fragSource, const std::vector<std::string>& defines,
               std::string* error);

    unsigned id() const { return id_; }
    bool valid() const { return id_ != 0; }
    void Use() const;
    // -1 when the program has no such active uniform.
    int Uniform(const char* literalName);

private:
    unsigned id_ = 0;
    std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace engine
