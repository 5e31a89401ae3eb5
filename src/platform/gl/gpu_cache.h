#pragma once
// GPU copies of mesh and texture assets, uploaded on first use and again whenever the asset's
// version counter changes. Keys are asset pointers: assets live as long as the World that owns
// this cache, so a key never outlives its asset. A mesh that has been emptied since its upload
// (a level's landscape after the level is left) is not drawn again until it is refilled, so its
// GPU copy is let go by a sweep about once a second instead of staying for the whole run.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Sprite;
class Texture2D;

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    struct Range {
        int first, count;  // in indices
    };
    std::vector<Range> submeshes;
    uint64_t version = 0;
    int triangles = 0;
};

class GpuCache {
public:
    // A mesh's vertex in its GPU copy: position 3, normal 3, colour 4, uv 2 floats.
    static constexpr int kFloatsPerVertex = 12;

    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // The uploaded mesh (interleaved position, normal, colour, uv; white where colours are missing).
    const GpuMesh& Mesh(const engine::Mesh& mesh);
    // The GL texture name for `texture` (nullptr: plain white).
    unsigned Texture(const Texture2D* texture);
    int meshUploads() const { return meshUploads_; }
    // Meshes with a GPU copy held right now.
    size_t meshesHeld() const { return meshes_.size(); }
    // Frees the GPU copy of every mesh emptied since it was uploaded (Mesh() runs it itself about
    // once a second).
    void ReleaseEmptiedMeshes();

    // The sprite asset a UI image names, or nullptr. A name is looked up again only after new
    // assets appear (a sprite made later, or one replaced under its name), so a steady frame does
    // no search; an unknown name logs one warning, the first time it is asked for.
    const Sprite* UiSprite(std::string_view name);
    // The GL texture for a UI sprite's pixels, with mipmaps so icons shrink without shimmer.
    unsigned UiTexture(const Texture2D& texture);

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct UiSpriteEntry {
        const Sprite* sprite = nullptr;
        size_t assetCount = 0;  // registry size when the name was last looked up
    };
    std::unordered_map<std::string, UiSpriteEntry, NameHash, std::equal_to<>> uiSprites_;

    std::unordered_map<const engine::Mesh*, GpuMesh> meshes_;
    struct GpuTexture {
        unsigned id = 0;
        uint64_t version = 0;
    };
    std::unordered_map<const Texture2D*, GpuTexture> textures_;
    std::unordered_map<const Texture2D*, GpuTexture> uiTextures_;
    unsigned white_ = 0;
    std::vector<float> scratch_;
    std::vector<unsigned> indices_;
    int meshUploads_ = 0;
    int lastSweepFrame_ = 0;
};

}  // namespace engine
