/*
 * Builds a collider's world shape from a shared triangle mesh.
 */
#include "platform/physics/mesh_collider.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    sharedMesh = std::make_shared<CollisionMesh>(std::move(vertices), std::move(indices));
}

WorldShape MeshCollider::ComputeShape(const Pose& pose) const {
    WorldShape s = WorldShape::Mesh(pose, sharedMesh.get());
    s.owner = sharedMesh;
    return s;
}

ShapeParams MeshCollider::Params() const {
    ShapeParams p;
    // Only the mesh's address is compared, so an edit is noticed when sharedMesh points to another
    // mesh.
    p.data = sharedMesh.get();
    return p;
}

}  // namespace engine
