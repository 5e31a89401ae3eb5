/*
 * Advances the object along its parent's z axis, scaled by deltaTime, and reports its world
 * position.
 */
#include "chase/chase_rig.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

engine::Vector3 ChaseRig::GetCenterPosition() const { return transform().position(); }

void ChaseRig::Update() { transform().localPosition += engine::Vector3{0, 0, 1} * chaseSpeed * engine::Time::deltaTime; }
