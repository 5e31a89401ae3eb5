#pragma once
// LitColourCache: the lit colours of meshes that hold still, worked out once on the CPU instead of
// at every vertex of every frame.
//
// The lit shader (standard.vert) lights each vertex by the sun and the sky's ambient. On a
// software rasterizer that runs on the thread that submits the draws, and for the landscape, which
// never moves, it comes out the same frame after frame. A draw asks here with everything its
// lighting depends on (LitInputs). When those are the same as in the frame before, its colours are
// lit here, as the shader would light them, and kept in a buffer of their own beside the mesh's,
// and the draw uses the PRELIT shader variant, which only passes them on. When an input changes
// (a rotation, a material colour, the sun in a lightning flash, the mesh itself) the draw goes back
// to the shader's lighting in that very frame, and is lit here again once the inputs hold still.
// What turns every frame (birds) is therefore always lit in the shader.
//
// Only one-sided draws without the boost glow come here: the glow's rim light follows the camera.
// Entries are keyed by the draw (its renderer and submesh) and are never dereferenced; one not
// asked for in kForgetFrames frames is freed with its GL objects.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace engine {

class Mesh;
struct GpuMesh;

// The scene's light as the lit shader takes it.
struct VertexLight {
    Vector3 sunDirection;  // unit, towards the light
    Vector3 sunColor;
    Vector3 ambientSky, ambientGround;
    bool operator==(const VertexLight&) const = default;
};

// Everything a draw's lit colours depend on.
struct LitInputs {
    const Mesh* mesh = nullptr;
    uint64_t version = 0;    // of the mesh
    unsigned vbo = 0;        // the mesh's GPU copy the colours go beside
    float basis[9] = {};     // the rotation and scale of the draw's transform (translation does not light)
    Color color, emission;   // the material's _Color and _EmissionColor
    VertexLight light;
    bool operator==(const LitInputs&) const = default;
};

// The colour standard.vert gives a vertex of colour `vertexColor` and normal `normal` (mesh
// space), `normalMatrix` being the inverse transpose of the draw's model matrix.
Color LitVertexColour(const Color& vertexColor, const Vector3& normal, const Matrix4x4& normalMatrix,
                      const LitInputs& inputs);

class LitColourCache {
public:
    static constexpr int kForgetFrames = 120;

    LitColourCache() = default;
    ~LitColourCache();
    LitColourCache(const LitColourCache&) = delete;
    LitColourCache& operator=(const LitColourCache&) = delete;

    // The vertex array that draws `gpu` (the GPU copy of `mesh`) with colours lit for `inputs`, or
    // 0 when this draw is to be lit in the shader this frame (its inputs are new or changed).
    // `draw` names the draw: the same pointer and submesh every frame. `frame` is the frame count.
    unsigned Vao(const void* draw, int submesh, const Mesh& mesh, const GpuMesh& gpu, const LitInputs& inputs, int frame);
    // Frees the entries not asked for in the last kForgetFrames frames.
    void Forget(int frame);
    size_t held() const { return entries_.size(); }

private:
    struct Key {
        const void* draw;
        int submesh;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<const void*>{}(k.draw) ^ (size_t(k.submesh) * 0x9e3779b9u); }
    };
    struct Entry {
        LitInputs inputs;
        bool lit = false;  // `vbo` holds the colours for `inputs`
        unsigned vao = 0, vbo = 0;
        int lastAsked = 0;
    };
    void Light(Entry& entry, const Mesh& mesh, const GpuMesh& gpu);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<float> scratch_;
};

}  // namespace engine
