#pragma once
// A terrain surface from a shared HeightField, in the object's local space. Rays hit it from above
// (from below too with Physics::queriesHitBackfaces); a solid under the surface does not overlap it.
#include <memory>

#include "platform/physics/collider.h"
#include "platform/physics/height_field.h"

namespace engine {

class TerrainCollider : public Collider {
public:
    std::shared_ptr<const HeightField> terrainData;

    TerrainCollider() = default;
    explicit TerrainCollider(std::shared_ptr<const HeightField> data) : terrainData(std::move(data)) {}

    // The surface height under a world point (the world y of the terrain there); the point's own y
    // when there is no terrain data.
    float SampleHeight(const Vector3& worldPoint) const;

    WorldShape ComputeShape(const Pose& pose) const override;
    ShapeParams Params() const override;
};

}  // namespace engine
