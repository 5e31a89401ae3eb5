/*
 * Hands the shared height data to physics and answers height lookups by going from world to local
 * space, sampling there and coming back.
 */
#include "platform/physics/terrain_collider.h"

namespace engine {

float TerrainCollider::SampleHeight(const Vector3& worldPoint) const {
    if (!terrainData) return worldPoint.y;
    const Pose pose = Pose::Of(transform());
    const Vector3 local = pose.InverseTransformPoint(worldPoint);
    return pose.TransformPoint({local.x, terrainData->SampleHeight(local.x, local.z), local.z}).y;
}

WorldShape TerrainCollider::ComputeShape(const Pose& pose) const {
    WorldShape s = WorldShape::Terrain(pose, terrainData.get());
    // WorldShape::Terrain stores just a raw pointer, so the shape must also share ownership to
    // outlive a change of terrainData.
    s.owner = terrainData;
    return s;
}

ShapeParams TerrainCollider::Params() const {
    ShapeParams p;
    p.data = terrainData.get();
    return p;
}

}  // namespace engine
