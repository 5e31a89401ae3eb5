#pragma once
// MeshFilter holds the mesh an object draws; MeshRenderer draws it with its materials
// (submesh i with material i). SkinnedMeshRenderer carries its own mesh (bird bodies).
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/renderer.h"

namespace engine {

class Mesh;
class Transform;
class MeshFilter;

class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(Mesh* mesh) : sharedMesh(mesh) {}

    Mesh* sharedMesh = nullptr;  // an asset; may be shared by many filters
    // This filter's own copy of the shared mesh, made on first access (a registry-owned asset),
    // so edits do not reach other objects. Empty without a shared mesh.
    Mesh* mesh();
    // Assigns a mesh as this filter's own (no copy is made on the next mesh()).
    void SetMesh(Mesh* m) {
        sharedMesh = m;
        ownsMesh_ = m != nullptr;
    }

private:
    bool ownsMesh_ = false;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(Kind::Mesh) {}
    // The mesh filter's mesh bounds; a zero box without a mesh.
    Bounds localBounds() const override;
    // The object's MeshFilter (looked up once, then kept while it lives), or nullptr.
    MeshFilter* filter() const;

private:
    mutable Ref<MeshFilter> filter_;
};

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() : Renderer(Kind::SkinnedMesh) {}
    Mesh* sharedMesh = nullptr;
    Ref<Transform> rootBone;
    // Set to override the mesh's bounds (skinned poses reach beyond the bind pose).
    bool useCustomBounds = false;
    Bounds customBounds{{0, 0, 0}, {0, 0, 0}};

    Bounds localBounds() const override;
};

// The mesh a mesh or skinned mesh renderer draws; nullptr for other renderers or without one.
const Mesh* DrawnMesh(const Renderer& renderer);

}  // namespace engine
