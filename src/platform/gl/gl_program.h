#pragma once
// GlProgram: one linked GL program built from assets/shaders/<vert>.vert and <frag>.frag, with
// "#define" lines for the keywords it is built with. A line `#include "file"` in a shader file is
// replaced by assets/shaders/file (shared snippets such as the fog laws). Uniform locations are cached by the address
// of the name (pass string literals), so steady-state lookups neither allocate nor call GL.
//
// The Set functions also keep each uniform's last value and upload only a change: a run of draws
// with the same material then makes no GL call for it. A uniform set through them must not also
// be set with glUniform* directly, or the kept value goes stale.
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

    // The program must be in use (Use()).
    void Set(const char* literalName, float x);
    void Set(const char* literalName, float x, float y);
    void Set(const char* literalName, float x, float y, float z);
    void Set(const char* literalName, float x, float y, float z, float w);
    void SetInt(const char* literalName, int value);
    void SetMatrix3(const char* literalName, const float* columns9);
    void SetMatrix4(const char* literalName, const float* columns16);

private:
    struct Slot {
        const char* name;
        int location;
        int kind = 0;  // what `value` holds: 0 nothing yet, else the Set call that wrote it
        float value[16] = {};
    };
    // The slot of `name`, or null when the program has no such uniform.
    Slot* SlotOf(const char* literalName);
    // Whether `values` (n floats) of `kind` differ from the slot's, keeping them if so.
    static bool Changed(Slot& slot, int kind, const float* values, int n);

    unsigned id_ = 0;
    std::vector<Slot> slots_;
};

}  // namespace engine
