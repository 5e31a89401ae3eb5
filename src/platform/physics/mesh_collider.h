#pragma once
// A static triangle mesh in the object's local space (see CollisionMesh for the winding). Rays hit
// front faces only unless Physics::queriesHitBackfaces; overlaps count the surface, not the inside.
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/collision_mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    // Shared between colliders of the same model.
    std::shared_ptr<const CollisionMesh> sharedMesh;

    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : sharedMesh(std::move(mesh)) {}

    // Makes a mesh of its own from a vertex list and a triangle index list.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);

    WorldShape ComputeShape(const Pose& pose) const override;
    ShapeParams Params() const override;
};

}  // namespace engine
