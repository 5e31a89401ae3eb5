#pragma once
// Physics: the queries game code calls, on the current World's PhysicsWorld.
//
// Rays report the nearest hit within maxDistance (infinite by default) on colliders whose layer is
// in the mask. A ray that starts inside a sphere, box or capsule does not hit that collider; mesh
// and terrain surfaces are hit from their front only unless queriesHitBackfaces. Triggers are hit
// according to the QueryTriggerInteraction (UseGlobal: queriesHitTriggers). Static colliders are
// seen as they were at the last sync (see collider.h); call SyncTransforms() after moving one if a
// query in the same frame must see it.
#include <vector>

#include "platform/core/class_wide.h"
#include "platform/math/geometry.h"
#include "platform/math/mathf.h"
#include "platform/physics/raycast_hit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // What a ray hits when no mask is given: every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static inline ClassWide<bool> queriesHitTriggers{true};
    static inline ClassWide<bool> queriesHitBackfaces{false};
    // Sync static colliders before every query (correct at once, costs a pass over them per query).
    static inline ClassWide<bool> autoSyncTransforms{false};

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // One hit per collider on the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The colliders sharing a point with the sphere; use the pointers at once, keep Refs if needed later.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Makes queries see the static colliders' current poses, shapes, layers and trigger flags.
    static void SyncTransforms();
};

}  // namespace engine
