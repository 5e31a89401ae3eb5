/*
 * Both accessors look the collider up anew on each call and forward to it, caching nothing in the
 * hit.
 */
#include "platform/physics/raycast_hit.h"

#include "platform/physics/collider.h"

namespace engine {

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace engine
