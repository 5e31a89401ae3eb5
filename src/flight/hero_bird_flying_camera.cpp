/*
 * Builds on _offset, so the base's Start must have set that first.
 */
#include "flight/hero_bird_flying_camera.h"

using engine::Vector3;

Vector3 HeroBirdFlyingCamera::HighModeOffset() const {
    return _offset + Vector3{0, 6, 0} + _target->forward().normalized();
}
