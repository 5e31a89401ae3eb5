/*
 * Keeps GL copies of meshes and textures, keyed by the address of the engine object, and uploads
 * again only when the object's version differs from the stored one. Mesh also starts a periodic
 * sweep that frees the buffers of meshes emptied since their upload. Textures for the scene and
 * for the UI sit in separate tables because they are sampled differently, and sprite lookups by
 * name are remembered until the number of assets changes. The GL context must be current for
 * uploads, sweeps and destruction.
 */
#include "platform/gl/gpu_cache.h"
#include "platform/gl/mipmaps.h"

#include <epoxy/gl.h>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace engine {

namespace {
// Least number of frames between sweeps: after one at frame 100, the next comes with the first
// Mesh call at frame 160 or later.
constexpr int kSweepFrames = 60;

void DeleteGpuMesh(const GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
}
}  // namespace

GpuCache::~GpuCache() {
    for (auto& [_, m] : meshes_) DeleteGpuMesh(m);
    for (auto& [_, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [_, t] : uiTextures_) glDeleteTextures(1, &t.id);
    if (white_) glDeleteTextures(1, &white_);
}

// Frees an entry only if its mesh changed since the upload and now has no vertices. An unchanged
// mesh stays, however long it goes undrawn. The mesh is read through the key, so it must still be
// alive here.
void GpuCache::ReleaseEmptiedMeshes() {
    lastSweepFrame_ = Time::frameCount;
    std::erase_if(meshes_, [](const auto& entry) {
        const auto& [mesh, g] = entry;
        if (mesh->version() == g.version || mesh->vertexCount() > 0) return false;
        DeleteGpuMesh(g);
        return true;
    });
}

const GpuMesh& GpuCache::Mesh(const engine::Mesh& mesh) {
    // Sweeps before the lookup, so it cannot remove the entry about to be returned. The second
    // test covers a frame counter that went back, say from 5000 to 0.
    if (Time::frameCount - lastSweepFrame_ >= kSweepFrames || Time::frameCount < lastSweepFrame_) ReleaseEmptiedMeshes();
    auto [it, fresh] = meshes_.try_emplace(&mesh);
    GpuMesh& g = it->second;
    if (!fresh && g.version == mesh.version()) return g;
    // Needed once per entry: the vertex array remembers the layout and the buffer names, and later
    // uploads refill the same buffers.
    if (fresh) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        // The index buffer binding is part of the vertex array's state, so it must be made while
        // that array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        auto attrib = [&](int index, int size, int offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(static_cast<uintptr_t>(offset * sizeof(float))));
        };
        // Arguments are location, component count and offset in floats: position, normal, colour,
        // uv. The uv offset of 10 floats is byte 40. The order must match the data array filled
        // below and the shaders' attribute locations.
        attrib(0, 3, 0);
        attrib(1, 3, 3);
        attrib(2, 4, 6);
        attrib(3, 2, 10);
    }
    g.version = mesh.version();
    ++meshUploads_;

    const size_t n = mesh.vertices.size();
    // A stream whose length differs from the vertex count is ignored as a whole, and each vertex
    // gets the default instead: normal up, white, uv zero.
    const bool hasNormals = mesh.normals.size() == n, hasColors = mesh.colors.size() == n, hasUv = mesh.uv.size() == n;
    scratch_.resize(n * kFloatsPerVertex);
    for (size_t i = 0; i < n; ++i) {
        float* v = &scratch_[i * kFloatsPerVertex];
        const Vector3& p = mesh.vertices[i];
        Vector3 nn = hasNormals ? mesh.normals[i] : Vector3{0, 1, 0};
        Color c = hasColors ? mesh.colors[i] : Color::white;
        Vector2 uv = hasUv ? mesh.uv[i] : Vector2{0, 0};
        float data[kFloatsPerVertex] = {p.x, p.y, p.z, nn.x, nn.y, nn.z, c.r, c.g, c.b, c.a, uv.x, uv.y};
        for (int k = 0; k < kFloatsPerVertex; ++k) v[k] = data[k];
    }
    indices_.clear();
    g.submeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tri = mesh.GetTriangles(s);
        // Start and count are in indices, not bytes. Submeshes of 6 and 3 indices give {0, 6} and
        // {6, 3}, and 3 triangles in total.
        g.submeshes.push_back({static_cast<int>(indices_.size()), static_cast<int>(tri.size())});
        for (int i : tri) indices_.push_back(static_cast<unsigned>(i));
    }
    g.triangles = static_cast<int>(indices_.size() / 3);
    // On a re-upload nothing is bound yet. Binding the vertex array brings back its index buffer,
    // but not the GL_ARRAY_BUFFER binding, which needs its own call.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, scratch_.size() * sizeof(float), scratch_.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(unsigned), indices_.data(), GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding elsewhere cannot alter this vertex array.
    glBindVertexArray(0);
    return g;
}

// Returns the GL name without promising that it is bound: a cache hit makes no GL call, so the
// caller must bind it. Wrap and filter modes are applied only along with an upload, so a change to
// them shows once the version moves.
unsigned GpuCache::Texture(const Texture2D* texture) {
    auto setup = [](const engine::Texture& t) {
        GLint wrap = t.wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE
                     : t.wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                             : GL_REPEAT;
        GLint filter = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Only level 0 is uploaded here. GL's default minifying filter expects mipmaps and would
        // leave the texture incomplete, so a filter without them is set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    };
    // No texture means a shared single white pixel, made on first use and freed in the destructor.
    if (!texture) {
        if (!white_) {
            const unsigned char px[4] = {255, 255, 255, 255};
            glGenTextures(1, &white_);
            glBindTexture(GL_TEXTURE_2D, white_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        return white_;
    }
    auto [it, fresh] = textures_.try_emplace(texture);
    GpuTexture& g = it->second;
    if (fresh) glGenTextures(1, &g.id);
    if (fresh || g.version != texture->version()) {
        g.version = texture->version();
        glBindTexture(GL_TEXTURE_2D, g.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Row 0 of the pixels is the bottom row, as GL expects.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->GetPixels32().data());
        setup(*texture);
    }
    return g.id;
}

// Null means the sprite was not found. Misses are remembered too: a name missing at 40 assets is
// not searched again until the count differs, for example at 41.
const Sprite* GpuCache::UiSprite(std::string_view name) {
    auto it = uiSprites_.find(name);
    const AssetRegistry& assets = World::current().assets();
    if (it != uiSprites_.end() && it->second.assetCount == assets.size()) return it->second.sprite;
    const Sprite* sprite = assets.Find<Sprite>(name);
    if (it == uiSprites_.end()) {
        // Reached only while the name has no entry, so a missing sprite is reported once and later
        // searches stay quiet.
        if (!sprite) Debug::LogWarning("UI sprite '" + std::string(name) + "' not found: drawn as a plain shape");
        it = uiSprites_.emplace(std::string(name), UiSpriteEntry{}).first;
    }
    it->second = {sprite, assets.size()};
    return sprite;
}

// A texture used by both the scene and the UI gets two GL textures, since filter and wrap settings
// belong to the GL object. The UI copy is clamped whatever its wrapMode says.
unsigned GpuCache::UiTexture(const Texture2D& texture) {
    auto [it, fresh] = uiTextures_.try_emplace(&texture);
    GpuTexture& g = it->second;
    if (fresh) glGenTextures(1, &g.id);
    if (fresh || g.version != texture.version()) {
        g.version = texture.version();
        glBindTexture(GL_TEXTURE_2D, g.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Point-filtered images keep hard pixels and need only level 0. Others get a mipmap chain,
        // which the GL_LINEAR_MIPMAP_LINEAR filter below requires, so both choices must change
        // together.
        const bool point = texture.filterMode == FilterMode::Point;
        if (point) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture.GetPixels32().data());
        } else {
            UploadWithMipmaps({texture.width(), texture.height(), texture.GetPixels32()});
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    }
    return g.id;
}

}  // namespace engine
