#pragma once
// Spline: a SplineCurve placed in the scene by its object's transform.
//
// Control points and every SplineCurve query (Interpolate, GetTangent, GetUp, GetOrientation,
// GetNearestPointTF, lengths and distances) are in the object's local space; the To... and GetWorld...
// functions convert through the transform. TF is proportional to arc length (see spline_curve.h), so
// TF == DN. Lengths are local-space lengths: world units when the object's scale is one.
#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/spline/spline_curve.h"
#include "platform/spline/spline_types.h"

namespace engine {

class Spline : public Component, public SplineCurve {
public:
    Spline() = default;
    explicit Spline(std::vector<Vector3> localPoints, bool closed = false)
        : SplineCurve(std::move(localPoints), closed) {}

    using SplineCurve::GetOrientation;
    using SplineCurve::GetUp;
    // Local up at a TF: the spline's own (GetUp), or the world's up made perpendicular to the tangent.
    Vector3 GetUp(float tf, SplineUp up) const;
    // Local orientation looking along the tangent, with the spline's up or the world's up (expressed in
    // local space, so that the world orientation never rolls).
    Quaternion GetOrientation(float tf, SplineUp up) const;

    Vector3 ToWorldPosition(const Vector3& local) const { return transform().TransformPoint(local); }
    Vector3 ToLocalPosition(const Vector3& world) const { return transform().InverseTransformPoint(world); }
    // Directions turn with the object's rotation (scale ignored), as Transform::TransformDirection.
    Vector3 ToWorldDirection(const Vector3& local) const { return transform().TransformDirection(local); }
    Vector3 ToLocalDirection(const Vector3& world) const { return transform().InverseTransformDirection(world); }

    // World-space answers at a TF.
    Vector3 GetWorldPosition(float tf) const { return ToWorldPosition(Interpolate(tf)); }
    // The world curve's unit tangent (follows non-uniform scale too).
    Vector3 GetWorldTangent(float tf) const;
    Vector3 GetWorldUp(float tf) const { return ToWorldDirection(GetUp(tf)); }
    Quaternion GetWorldOrientation(float tf, SplineUp up = SplineUp::Spline) const;
    // TF nearest to a world point (searched in local space).
    float GetNearestPointTFWorld(const Vector3& world) const { return GetNearestPointTF(ToLocalPosition(world)); }
};

}  // namespace engine
