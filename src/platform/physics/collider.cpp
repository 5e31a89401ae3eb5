/*
 * Connects a collider to the physics world and answers queries against that collider alone. Those
 * queries rebuild the world shape from the current transform, so they do not depend on
 * registration. Enabling registers with the PhysicsWorld service and disabling unregisters.
 * Snapshot records the transform chain and settings, so that a later Compare can tell whether they
 * changed.
 */
#include "platform/physics/collider.h"

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(true); }

Bounds Collider::bounds() const { return ComputeShape(Pose::Of(transform())).bounds; }

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    return ClosestPointOnShape(ComputeShape(Pose::Of(transform())), point);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Ray r;
    r.origin = ray.origin;
    r.direction = ray.direction.normalized();
    // A zero direction has no line to follow, and the negated comparison also rejects a NaN
    // distance.
    if (r.direction == Vector3::zero || !(maxDistance >= 0)) return false;
    // Filled locally so that the caller's hit stays untouched on a miss.
    RaycastHit h;
    if (!RaycastShape(ComputeShape(Pose::Of(transform())), r, maxDistance, Physics::queriesHitBackfaces, h)) return false;
    h.collider = const_cast<Collider*>(this);
    hit = h;
    return true;
}

void Collider::OnEnable() { World::current().Service<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    // The world or its physics service may be absent, and then there is nothing to unregister
    // from.
    if (World* w = World::currentOrNull())
        if (auto* physics = w->FindService<PhysicsWorld>()) physics->Unregister(*this);
}

Collider::~Collider() {
    // The derived parts are already destroyed here, so this virtual call runs Collider's own
    // OnDisable.
    if (registered_) OnDisable();
}

// ---------------------------------------------------------------- snapshot

void Collider::Snapshot::Capture(const Collider& c) {
    links_.clear();
    // The whole chain up to the root is kept, because moving an ancestor moves the collider while
    // its own local values stay the same.
    for (const Transform* t = &c.transform(); t; t = t->parent())
        links_.push_back({t, t->parent(), t->localPosition, t->localRotation, t->localScale});
    params_ = c.Params();
    layer_ = c.gameObject().layer;
    trigger_ = c.isTrigger;
}

Collider::Snapshot::Change Collider::Snapshot::Compare(const Collider& c) const {
    if (links_.empty() || links_[0].transform != &c.transform()) return Change::Reparented;
    bool moved = false;
    // Each link's transform is alive: it is the collider's own, or the verified parent of the one before.
    for (const Link& l : links_) {
        const Transform& t = *l.transform;
        if (t.parent() != l.parent) return Change::Reparented;
        // Bytes are compared, so going from 0.0 to -0.0 counts as a move. Once moved is set the
        // comparisons are skipped, but the walk goes on because a changed parent higher up takes
        // precedence.
        moved = moved || std::memcmp(&t.localPosition, &l.position, sizeof(Vector3)) != 0 ||
                std::memcmp(&t.localRotation, &l.rotation, sizeof(Quaternion)) != 0 ||
                std::memcmp(&t.localScale, &l.scale, sizeof(Vector3)) != 0;
    }
    // Moved also stands for a change of shape parameters, layer or trigger flag.
    if (moved || !(c.Params() == params_) || c.gameObject().layer != layer_ || c.isTrigger != trigger_) return Change::Moved;
    return Change::None;
}

}  // namespace engine
