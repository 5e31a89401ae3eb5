#include "platform/gl/gl_program.h"

#include <epoxy/gl.h>

#include "platform/core/files.h"

namespace engine {

namespace {

std::string Preamble(const std::vector<std::string>& defines) {
    std::string s = "#version 330 core\n";
    for (const auto& d : defines) s += "#define " + d + "\n";
    s += "#line 1\n";
    return s;
}

unsigned Compile(GLenum stage, const std::string& source, std::string* error) {
    unsigned s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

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
    if (!Build(*vert, *frag, defines, &why)) {
        if (error) *error = std::string(vertName) + "/" + std::string(fragName) + ": " + why;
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
        glDeleteShader(vs);
        if (error) *error = "fragment shader: " + why;
        return false;
    }
    unsigned p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        if (error) *error = std::string("link: ") + log;
        glDeleteProgram(p);
        return false;
    }
    if (id_) glDeleteProgram(id_);
    id_ = p;
    locations_.clear();
    return true;
}

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Uniform(const char* name) {
    for (const auto& [n, loc] : locations_)
        if (n == name) return loc;
    int loc = id_ ? glGetUniformLocation(id_, name) : -1;
    locations_.emplace_back(name, loc);
    return loc;
}

}  // namespace engine
