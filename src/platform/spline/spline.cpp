/*
 * Adds world-up and world-space answers to the local curve queries, by bringing the world's up
 * into local space or taking local results out through the transform.
 */
#include "platform/spline/spline.h"

#include "platform/spline/up_frames.h"

namespace engine {

Quaternion Spline::GetOrientation(float tf, SplineUp up) const {
    if (up == SplineUp::Spline) return GetOrientation(tf);
    return GetOrientation(tf, ToLocalDirection(Vector3::up));
}

Vector3 Spline::GetUp(float tf, SplineUp up) const {
    if (up == SplineUp::Spline) return GetUp(tf);
    return PerpendicularUp(ToLocalDirection(Vector3::up), GetTangent(tf));
}

Vector3 Spline::GetWorldTangent(float tf) const {
    const Vector3 t = transform().TransformVector(GetTangent(tf)).normalized();
    // A zero scale along the tangent collapses it to zero; the rotated, unscaled tangent then
    // stands in.
    return t == Vector3::zero ? ToWorldDirection(GetTangent(tf)) : t;
}

Quaternion Spline::GetWorldOrientation(float tf, SplineUp up) const {
    const Vector3 upVector = up == SplineUp::World ? Vector3::up : GetWorldUp(tf);
    return Quaternion::LookRotation(GetWorldTangent(tf), upVector);
}

}  // namespace engine
