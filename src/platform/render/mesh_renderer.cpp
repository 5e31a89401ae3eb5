/*
 * Finds the mesh and local bounds for renderers that draw one. A MeshRenderer reads them through
 * its object's MeshFilter, while a SkinnedMeshRenderer uses its own pointer.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/mesh.h"

namespace engine {

// The copy replaces sharedMesh itself, so the renderer draws the edited copy from then on and
// later calls return it again.
Mesh* MeshFilter::mesh() {
    if (!sharedMesh) return nullptr;
    if (!ownsMesh_) {
        auto copy = std::make_unique<Mesh>(*sharedMesh);
        copy->name = sharedMesh->name + " (Instance)";
        sharedMesh = World::current().assets().Add(std::move(copy));
        ownsMesh_ = true;
    }
    return sharedMesh;
}

MeshFilter* MeshRenderer::filter() const {
    // An empty reference leads to a new search, so a filter added later is still found.
    if (MeshFilter* f = filter_.get()) return f;
    MeshFilter* f = GetComponent<MeshFilter>();
    filter_ = f;
    return f;
}

Bounds MeshRenderer::localBounds() const {
    auto* f = filter();
    if (!f || !f->sharedMesh) return Renderer::localBounds();
    return f->sharedMesh->bounds();
}

const Mesh* DrawnMesh(const Renderer& r) {
    switch (r.kind()) {
        case Renderer::Kind::Mesh: {
            const MeshFilter* f = static_cast<const MeshRenderer&>(r).filter();
            return f ? f->sharedMesh : nullptr;
        }
        case Renderer::Kind::SkinnedMesh: return static_cast<const SkinnedMeshRenderer&>(r).sharedMesh;
        default: return nullptr;
    }
}

Bounds SkinnedMeshRenderer::localBounds() const {
    // Checked before the mesh, so custom bounds hold even without one.
    if (useCustomBounds) return customBounds;
    if (!sharedMesh) return Renderer::localBounds();
    return sharedMesh->bounds();
}

}  // namespace engine
