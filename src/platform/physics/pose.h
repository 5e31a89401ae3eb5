#pragma once
// A world pose (position, rotation, per-axis scale) with the point and direction maps the colliders
// need. Shear from rotated non-uniformly scaled parents is ignored, as in Transform::lossyScale.
#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

struct Pose {
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quaternion::identity;
    Vector3 scale{1, 1, 1};

    static Pose Of(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

    Vector3 TransformPoint(const Vector3& p) const { return position + rotation * Vector3::Scale(scale, p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return Unscale(Quaternion::Inverse(rotation) * (p - position)); }
    // Directions keep their parameter: a world ray o + t*d maps to the local ray o' + t*d'.
    Vector3 InverseTransformVector(const Vector3& v) const { return Unscale(Quaternion::Inverse(rotation) * v); }
    // A local surface normal to a unit world normal (inverse transpose of the pose).
    Vector3 TransformNormal(const Vector3& n) const { return (rotation * Unscale(n)).normalized(); }
    float maxAbsScale() const { return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}); }
    float minAbsScale() const { return std::min({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}); }

private:
    Vector3 Unscale(const Vector3& v) const {
        auto d = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
        return {d(v.x, scale.x), d(v.y, scale.y), d(v.z, scale.z)};
    }
};

}  // namespace engine
