/*
 * Forwards static physics queries to the PhysicsWorld of the current World. Each call fetches the
 * service, settles the trigger option into a plain yes or no, and packs a separate origin and
 * direction into a Ray where needed. No query state is kept here.
 */
#include "platform/physics/physics.h"

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {
// Looked up on every call rather than stored, so queries follow a change of the current World.
PhysicsWorld& Service() { return World::current().Service<PhysicsWorld>(); }

// The global setting is read at the time of the query and only for UseGlobal. An explicit Collide
// overrides it, and the remaining choices leave triggers out.
bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers.get());
}

Ray MakeRay(const Vector3& origin, const Vector3& direction) {
    Ray r;
    r.origin = origin;
    r.direction = direction;  // the service normalises it, and refuses a zero one
    return r;
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The null pointer tells the service that the caller wants only the yes or no answer; the
    // overloads with a RaycastHit pass its address instead.
    return Service().Raycast(MakeRay(origin, direction), maxDistance, layerMask, HitsTriggers(triggers), nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Service().Raycast(MakeRay(origin, direction), maxDistance, layerMask, HitsTriggers(triggers), &hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Service().Raycast(ray, maxDistance, layerMask, HitsTriggers(triggers), nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Service().Raycast(ray, maxDistance, layerMask, HitsTriggers(triggers), &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return Service().RaycastAll(MakeRay(origin, direction), maxDistance, layerMask, HitsTriggers(triggers));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return Service().RaycastAll(ray, maxDistance, layerMask, HitsTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return Service().OverlapSphere(position, radius, layerMask, HitsTriggers(triggers));
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // Runs the full overlap query and builds its list just to see whether it is empty, so this is
    // no cheaper than OverlapSphere.
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

// Call this after moving static colliders in mid-frame if the next query must see their new poses
// and automatic syncing is off.
void Physics::SyncTransforms() { Service().SyncTransforms(); }

}  // namespace engine
