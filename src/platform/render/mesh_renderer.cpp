/*
 * Gives a mesh filter its private mesh copy on demand and picks the local bounds for both kinds of
 * mesh renderer.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/mesh.h"

namespace engine {

Mesh* MeshFilter::mesh() {
    if (!sharedMesh) return nullptr;
    if (!ownsMesh_) {
        auto copy = std::make_unique<Mesh>(*sharedMesh);
        copy->name = sharedMesh->name + " (Instance)";
        // The copy replaces sharedMesh, so MeshRenderer::localBounds reads it from here on; with
        // ownsMesh_ set, later calls return it without copying again.
        sharedMesh = World::current().assets().Add(std::move(copy));
        ownsMesh_ = true;
    }
    return sharedMesh;
}

Bounds MeshRenderer::localBounds() const {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Renderer::localBounds();
    return filter->sharedMesh->bounds();
}

Bounds SkinnedMeshRenderer::localBounds() const {
    if (useCustomBounds) return customBounds;
    if (!sharedMesh) return Renderer::localBounds();
    return sharedMesh->bounds();
}

}  // namespace engine
