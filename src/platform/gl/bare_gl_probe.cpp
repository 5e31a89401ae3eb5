/*
 * Plays a captured frame back through two small shader programs, one that lights at the vertices
 * and one that passes the colour straight through. Load builds both programs, keeps its own copy
 * of the capture and makes a vertex array with its buffers for each draw. Draw then walks these in
 * capture order, taking matrix, depth, blend and cull state from the captured draw behind each
 * one. A GL context must be current for loading, drawing and destruction, and Load has to succeed
 * before Draw has geometry to show.
 */
#include "platform/gl/bare_gl_probe.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/gl/gl_program.h"

namespace engine {

namespace {

// Per-vertex sun and sky light on the vertex colour, as the game's own lit shader works it out.
const char* kLitVert = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vec3 n = normalize(mat3(uModel) * aNormal);
    float light = 0.45 + 0.55 * max(dot(n, normalize(vec3(0.3, 0.8, -0.5))), 0.0);
    vColor = vec4(aColor.rgb * light, aColor.a);
    gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0));
}
)";
// Leaves location 1 unused and keeps the colour at 2, so the vertex arrays made in Load fit both
// programs. With uScreen at 1 the position skips both matrices.
const char* kFlatVert = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform float uScreen;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uScreen > 0.5 ? vec4(aPosition, 1.0) : uViewProj * (uModel * vec4(aPosition, 1.0));
}
)";
const char* kFrag = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

int ProbeCapture::triangles() const {
    int n = 0;
    // A vertex is 10 floats, so an unindexed triangle takes 30: 60 floats make 2 triangles, as do
    // 6 indices.
    for (const Draw& d : draws) n += int(d.indices.empty() ? d.vertices.size() / 30 : d.indices.size() / 3);
    return n;
}

BareGlProbe::BareGlProbe() : lit_(std::make_unique<GlProgram>()), flat_(std::make_unique<GlProgram>()) {}

BareGlProbe::~BareGlProbe() {
    for (GpuDraw& g : draws_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        if (g.ibo) glDeleteBuffers(1, &g.ibo);
    }
}

bool BareGlProbe::Load(const ProbeCapture& capture, std::string* error) {
    if (!lit_->Build(kLitVert, kFrag, {}, error) || !flat_->Build(kFlatVert, kFrag, {}, error)) return false;
    capture_ = capture;
    triangles_ = capture_.triangles();
    for (const ProbeCapture::Draw& d : capture_.draws) {
        GpuDraw g;
        // Points into capture_, the probe's own copy, not the caller's argument; capture_.draws
        // must not be resized while draws_ refers to it.
        g.source = &d;
        glGenVertexArrays(1, &g.vao);
        glBindVertexArray(g.vao);
        glGenBuffers(1, &g.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(d.vertices.size() * sizeof(float)), d.vertices.data(), GL_STATIC_DRAW);
        const GLsizei stride = 10 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
        g.indexed = !d.indices.empty();
        if (g.indexed) {
            glGenBuffers(1, &g.ibo);
            // The index buffer binding is recorded in the bound vertex array, so Draw needs to
            // bind only the vertex array.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(d.indices.size() * sizeof(unsigned)), d.indices.data(),
                         GL_STATIC_DRAW);
        }
        // Counts indices or vertices, not triangles: 60 floats without indices give 6.
        g.count = int(g.indexed ? d.indices.size() : d.vertices.size() / 10);
        draws_.push_back(g);
    }
    glBindVertexArray(0);
    return true;
}

void BareGlProbe::Draw(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(capture_.clear[0], capture_.clear[1], capture_.clear[2], capture_.clear[3]);
    // glClear obeys the depth mask, so writes must be on or the old depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Lets through fragments exactly at the cleared depth of 1, which a strict less-than would
    // reject.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GlProgram* current = nullptr;
    for (const GpuDraw& g : draws_) {
        const ProbeCapture::Draw& d = *g.source;
        // A screen draw takes the flat program even if its lit flag is still at the default of
        // true.
        GlProgram& p = d.lit && !d.screen ? *lit_ : *flat_;
        // Uniforms belong to a program, so the view matrix is sent again only when the program
        // changes between draws.
        if (&p != current) {
            p.Use();
            glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, capture_.viewProj.m);
            current = &p;
        }
        glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, d.model.m);
        if (&p == flat_.get()) glUniform1f(p.Uniform("uScreen"), d.screen ? 1.f : 0.f);
        if (d.depthTest) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
        glDepthMask(d.depthWrite ? GL_TRUE : GL_FALSE);
        if (d.blend) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
        if (d.cull) {
            glEnable(GL_CULL_FACE);
            glCullFace(d.cull == 1 ? GL_FRONT : GL_BACK);
            // A mirroring matrix reverses the winding on screen, so the front face is swapped to
            // keep culling the same side.
            glFrontFace(d.mirrored ? GL_CCW : GL_CW);
        } else {
            glDisable(GL_CULL_FACE);
        }
        glBindVertexArray(g.vao);
        if (g.indexed) glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
        else glDrawArrays(GL_TRIANGLES, 0, g.count);
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
