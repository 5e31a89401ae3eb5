/*
 * Turns shader files and a keyword list into one linked GL program, then feeds that program its
 * uniforms. Load reads both files and expands their includes, then hands the texts to Build, which
 * compiles and links them and replaces the old program only on success. Failures travel up through
 * the error strings, each level putting its own context in front. The Set functions find a slot
 * through SlotOf and ask Changed whether GL needs the value; they share slots_, which Build
 * empties because locations and values belong to one program.
 */
#include "platform/gl/gl_program.h"

#include <epoxy/gl.h>

#include <cstring>

#include "platform/core/files.h"

namespace engine {

namespace {

// The driver's log without its closing newlines, to sit inside one message.
std::string Trimmed(const char* log) {
    std::string text = log;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

std::string Preamble(const std::vector<std::string>& defines) {
    std::string s = "#version 330 core\n";
    for (const auto& d : defines) s += "#define " + d + "\n";
    s += "#line 1\n";
    return s;
}

// Returns 0 on failure, which GL does not use as the name of a real shader, and deletes the failed
// one itself. On success the caller owns the shader.
unsigned Compile(GLenum stage, const std::string& source, std::string* error) {
    unsigned s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zero-filled, so Trimmed finds an end even if the driver writes nothing; a longer log is
        // cut at 2047 characters.
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = Trimmed(log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Replaces each `#include "name"` line by the named file of assets/shaders/, nested up to a few levels.
bool ExpandIncludes(std::string& text, int depth, std::string* error) {
    constexpr std::string_view kDirective = "#include \"";
    size_t at = 0;
    while ((at = text.find(kDirective, at)) != std::string::npos) {
        // Only a directive at the very start of a line counts, so one behind "//" is left in place
        // and the search goes on after it.
        if (at > 0 && text[at - 1] != '\n') {
            at += kDirective.size();
            continue;
        }
        const size_t nameStart = at + kDirective.size();
        const size_t nameEnd = text.find('"', nameStart);
        const size_t lineEnd = text.find('\n', at);
        // The closing quote must come before the line ends; lineEnd is npos on a last line without
        // a newline.
        if (nameEnd == std::string::npos || (lineEnd != std::string::npos && nameEnd > lineEnd)) {
            if (error) *error = "malformed #include";
            return false;
        }
        const std::string name = text.substr(nameStart, nameEnd - nameStart);
        // The shader file itself is depth 0, so includes may nest four levels and a fifth fails.
        // This also ends a file that includes itself.
        if (depth >= 4) {
            if (error) *error = "#include \"" + name + "\" nested too deeply";
            return false;
        }
        std::string why;
        const auto path = Files::AssetPath("shaders/" + name);
        auto included = Files::ReadAll(path, &why);
        if (!included) {
            if (error) *error = path.string() + ": " + why;
            return false;
        }
        // Expanded before it is inserted, so the search can jump past the whole insertion below.
        // The inner call has already filled the error.
        if (!ExpandIncludes(*included, depth + 1, error)) return false;
        // The line's own newline stays, while anything after the closing quote goes with the
        // directive.
        text.replace(at, (lineEnd == std::string::npos ? text.size() : lineEnd) - at, *included);
        at += included->size();
    }
    return true;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// A failure at any step leaves the previous program and its slots as they were.
bool GlProgram::Load(std::string_view vertName, std::string_view fragName, const std::vector<std::string>& defines,
                     std::string* error) {
    std::string why;
    auto vertPath = Files::AssetPath("shaders/" + std::string(vertName) + ".vert");
    auto fragPath = Files::AssetPath("shaders/" + std::string(fragName) + ".frag");
    auto vert = Files::ReadAll(vertPath, &why);
    if (!vert) {
        if (error) *error = vertPath.string() + ": " + why;
        return false;
    }
    auto frag = Files::ReadAll(fragPath, &why);
    if (!frag) {
        if (error) *error = fragPath.string() + ": " + why;
        return false;
    }
    if (!ExpandIncludes(*vert, 0, &why)) {
        if (error) *error = vertPath.string() + ": " + why;
        return false;
    }
    if (!ExpandIncludes(*frag, 0, &why)) {
        if (error) *error = fragPath.string() + ": " + why;
        return false;
    }
    if (!Build(*vert, *frag, defines, &why)) {
        // The stage that failed names its file; a link failure concerns both.
        const bool inVert = why.starts_with("vertex shader"), inFrag = why.starts_with("fragment shader");
        const std::string files = inVert   ? vertPath.string()
                                  : inFrag ? fragPath.string()
                                           : vertPath.string() + " and " + fragPath.string();
        if (error) *error = files + ": " + why;
        return false;
    }
    return true;
}

bool GlProgram::Build(const std::string& vertSource, const std::string& fragSource,
                      const std::vector<std::string>& defines, std::string* error) {
    const std::string pre = Preamble(defines);
    std::string why;
    unsigned vs = Compile(GL_VERTEX_SHADER, pre + vertSource, &why);
    if (!vs) {
        if (error) *error = "vertex shader: " + why;
        return false;
    }
    unsigned fs = Compile(GL_FRAGMENT_SHADER, pre + fragSource, &why);
    if (!fs) {
        // The vertex shader already exists at this point and has no other owner.
        glDeleteShader(vs);
        if (error) *error = "fragment shader: " + why;
        return false;
    }
    unsigned p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it together with the program, whether
    // linking worked or not.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        if (error) *error = "link: " + Trimmed(log);
        glDeleteProgram(p);
        return false;
    }
    // The old program goes only now that the new one has linked. Callers must call Use again,
    // since the id has changed.
    if (id_) glDeleteProgram(id_);
    id_ = p;
    // A new program starts with its own uniform values, so a kept value could wrongly suppress the
    // first upload.
    slots_.clear();
    return true;
}

void GlProgram::Use() const { glUseProgram(id_); }

// Compares addresses, not text, in a linear search. A name the program lacks is stored with
// location -1, so GL is asked once for it. The returned pointer holds only until the next new
// name, because push_back may move the slots.
GlProgram::Slot* GlProgram::SlotOf(const char* name) {
    for (Slot& s : slots_)
        if (s.name == name) return s.location >= 0 ? &s : nullptr;
    const int loc = id_ ? glGetUniformLocation(id_, name) : -1;
    slots_.push_back({name, loc});
    return loc >= 0 ? &slots_.back() : nullptr;
}

int GlProgram::Uniform(const char* name) {
    const Slot* s = SlotOf(name);
    return s ? s->location : -1;
}

// A new slot has kind 0, which no setter uses, so the first value is uploaded even if it is zero.
// The comparison is by bits: 0.0 and -0.0 count as different. The value is recorded before the GL
// call, so a Set made with another program in use would wrongly count as done.
bool GlProgram::Changed(Slot& slot, int kind, const float* values, int n) {
    if (slot.kind == kind && std::memcmp(slot.value, values, size_t(n) * sizeof(float)) == 0) return false;
    slot.kind = kind;
    std::memcpy(slot.value, values, size_t(n) * sizeof(float));
    return true;
}

// The kind numbers 1 to 7 are distinct for each setter, and each stands for a fixed float count,
// so Changed compares only values of equal length.
void GlProgram::Set(const char* name, float x) {
    if (Slot* s = SlotOf(name); s && Changed(*s, 1, &x, 1)) glUniform1f(s->location, x);
}
void GlProgram::Set(const char* name, float x, float y) {
    const float v[2] = {x, y};
    if (Slot* s = SlotOf(name); s && Changed(*s, 2, v, 2)) glUniform2f(s->location, x, y);
}
void GlProgram::Set(const char* name, float x, float y, float z) {
    const float v[3] = {x, y, z};
    if (Slot* s = SlotOf(name); s && Changed(*s, 3, v, 3)) glUniform3f(s->location, x, y, z);
}
void GlProgram::Set(const char* name, float x, float y, float z, float w) {
    const float v[4] = {x, y, z, w};
    if (Slot* s = SlotOf(name); s && Changed(*s, 4, v, 4)) glUniform4f(s->location, x, y, z, w);
}
void GlProgram::SetInt(const char* name, int value) {
    // The bits are copied, not converted: as a float, 16777217 would round to 16777216 and a
    // change between the two would be missed.
    float v;
    std::memcpy(&v, &value, sizeof v);
    if (Slot* s = SlotOf(name); s && Changed(*s, 5, &v, 1)) glUniform1i(s->location, value);
}
void GlProgram::SetMatrix3(const char* name, const float* m) {
    // GL_FALSE means no transposing: the floats are read column after column.
    if (Slot* s = SlotOf(name); s && Changed(*s, 6, m, 9)) glUniformMatrix3fv(s->location, 1, GL_FALSE, m);
}
void GlProgram::SetMatrix4(const char* name, const float* m) {
    if (Slot* s = SlotOf(name); s && Changed(*s, 7, m, 16)) glUniformMatrix4fv(s->location, 1, GL_FALSE, m);
}

}  // namespace engine
