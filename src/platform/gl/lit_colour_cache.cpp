#include "platform/gl/lit_colour_cache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/gl/gpu_cache.h"
#include "platform/render/mesh.h"

namespace engine {

Color LitVertexColour(const Color& vertexColor, const Vector3& normal, const Matrix4x4& normalMatrix,
                      const LitInputs& inputs) {
    // standard.vert, step by step: n = normalize(uNormalMatrix * aNormal), a hemisphere ambient
    // from ground to sky by n.y, the sun's diffuse, all on _Color × the vertex colour, then the
    // emission on top (the boost glow is zero for the draws lit here).
    const float* m = normalMatrix.m;
    Vector3 n{m[0] * normal.x + m[4] * normal.y + m[8] * normal.z, m[1] * normal.x + m[5] * normal.y + m[9] * normal.z,
              m[2] * normal.x + m[6] * normal.y + m[10] * normal.z};
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length > 0) n = n * (1.f / length);
    const VertexLight& l = inputs.light;
    const float hemi = n.y * 0.5f + 0.5f;
    const Vector3 ambient = l.ambientGround * (1.f - hemi) + l.ambientSky * hemi;
    const float diffuse = std::max(n.x * l.sunDirection.x + n.y * l.sunDirection.y + n.z * l.sunDirection.z, 0.f);
    const Color base = inputs.color * vertexColor;
    const Vector3 light = ambient + l.sunColor * diffuse;
    return {base.r * light.x + inputs.emission.r, base.g * light.y + inputs.emission.g, base.b * light.z + inputs.emission.b,
            base.a};
}

LitColourCache::~LitColourCache() {
    for (auto& [key, e] : entries_) {
        glDeleteVertexArrays(1, &e.vao);
        glDeleteBuffers(1, &e.vbo);
    }
}

unsigned LitColourCache::Vao(const void* draw, int submesh, const Mesh& mesh, const GpuMesh& gpu, const LitInputs& inputs,
                             int frame) {
    auto [it, fresh] = entries_.try_emplace(Key{draw, submesh});
    Entry& e = it->second;
    e.lastAsked = frame;
    if (fresh || !(e.inputs == inputs)) {
        // New or changed: lit in the shader until the inputs hold still for a frame.
        e.inputs = inputs;
        e.lit = false;
        return 0;
    }
    if (!e.lit) Light(e, mesh, gpu);
    return e.vao;
}

void LitColourCache::Light(Entry& e, const Mesh& mesh, const GpuMesh& gpu) {
    const LitInputs& in = e.inputs;
    Matrix4x4 model = Matrix4x4::identity;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) model.m[c * 4 + r] = in.basis[c * 3 + r];
    // As the renderer hands uNormalMatrix to the shader.
    const Matrix4x4 normalMatrix = model.inverse().transpose();
    const size_t n = mesh.vertices.size();
    const bool hasNormals = mesh.normals.size() == n, hasColors = mesh.colors.size() == n;
    scratch_.resize(n * 4);
    for (size_t i = 0; i < n; ++i) {
        const Color c = LitVertexColour(hasColors ? mesh.colors[i] : Color::white,
                                        hasNormals ? mesh.normals[i] : Vector3{0, 1, 0}, normalMatrix, in);
        float* out = &scratch_[i * 4];
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
    }
    if (!e.vbo) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
    }
    glBindVertexArray(e.vao);
    // Positions from the mesh's own copy (see GpuCache::Mesh for its layout), colours from ours.
    // Pointed again at every lighting: a GPU copy made anew may reuse its old buffer's name.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, GpuCache::kFloatsPerVertex * sizeof(float), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch_.size() * sizeof(float)), scratch_.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glBindVertexArray(0);
    e.lit = true;
}

void LitColourCache::Forget(int frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (frame - e.lastAsked < kForgetFrames && frame >= e.lastAsked) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &e.vao);
        glDeleteBuffers(1, &e.vbo);
        it = entries_.erase(it);
    }
}

}  // namespace engine
