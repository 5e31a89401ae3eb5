/*
 * Signals the physics service whenever a body comes or goes, and keeps no pose of its own: reads
 * and moves go straight to the transform.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace engine {

Rigidbody::Rigidbody() { World::current().Service<PhysicsWorld>().BodiesChanged(); }

Rigidbody::~Rigidbody() {
    // At teardown the world or its physics service may already be gone, so neither is assumed
    // here.
    if (World* w = World::currentOrNull())
        if (auto* physics = w->FindService<PhysicsWorld>()) physics->BodiesChanged();
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::MovePosition(const Vector3& p) { transform().SetPosition(p); }
void Rigidbody::MoveRotation(const Quaternion& r) { transform().SetRotation(r); }

}  // namespace engine
