/*
 * Mixes camera views and shapes the weight used to mix them. A blend definition's Evaluate() turns
 * linear progress into a weight, which CameraState::Lerp() applies to pose, corrections and lens
 * alike. The final orientation is composed only when asked for, from the mixed parts.
 */
#include "platform/camera/camera_state.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace engine {

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    t = Mathf::Clamp01(t);
    LensSettings out;
    out.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
    out.orthographicSize = Mathf::Lerp(a.orthographicSize, b.orthographicSize, t);
    out.nearClipPlane = Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t);
    out.farClipPlane = Mathf::Lerp(a.farClipPlane, b.farClipPlane, t);
    out.dutch = Mathf::Lerp(a.dutch, b.dutch, t);
    return out;
}

Quaternion CameraState::finalOrientation() const {
    Quaternion q = rawOrientation * orientationCorrection;
    // Multiplying on the right rolls about the view axis as already corrected, so the roll leaves
    // the viewing direction unchanged.
    if (lens.dutch != 0) q = q * Quaternion::AngleAxis(lens.dutch, Vector3::forward);
    return q.normalized();
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    t = Mathf::Clamp01(t);
    CameraState out;
    out.rawPosition = Vector3::Lerp(a.rawPosition, b.rawPosition, t);
    out.rawOrientation = Quaternion::Slerp(a.rawOrientation, b.rawOrientation, t);
    out.lens = LensSettings::Lerp(a.lens, b.lens, t);
    // Corrections are mixed apart from the raw pose, so the result can still be split into the
    // two.
    out.positionCorrection = Vector3::Lerp(a.positionCorrection, b.positionCorrection, t);
    out.orientationCorrection = Quaternion::Slerp(a.orientationCorrection, b.orientationCorrection, t);
    return out;
}

float CameraBlendDefinition::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    // At t = 0.25, EaseIn gives 0.0625, EaseInOut about 0.156 and EaseOut 0.4375.
    switch (style) {
        case Style::Cut: return 1;
        case Style::Linear: return t;
        case Style::EaseInOut: return t * t * (3 - 2 * t);
        case Style::EaseIn: return t * t;                    // slow start
        case Style::EaseOut: return 1 - (1 - t) * (1 - t);   // slow end
        case Style::HardIn: return t * t * t;
        case Style::HardOut: return 1 - (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace engine
