/*
 * Orbits the object around its parent's forward axis each frame, and does nothing without a
 * parent.
 */
#include "chase/flock_celeb_rotator.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

void FlockCelebRotator::Update() {
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    transform().RotateAround(parent->position(), parent->forward(), _speed * engine::Time::deltaTime);
}
