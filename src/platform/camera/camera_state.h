#pragma once
// The values a virtual camera produces and a brain blends: pose and lens.
#include <string>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

struct LensSettings {
    float fieldOfView = 60;  // vertical, degrees
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float dutch = 0;  // roll about the view axis, degrees; positive rolls the camera's up toward its left

    // Field by field; t is clamped to 0..1.
    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

struct CameraState {
    // Where the camera rig puts the camera, before dutch and shake.
    Vector3 rawPosition{0, 0, 0};
    Quaternion rawOrientation = Quaternion::identity;
    LensSettings lens;
    // Shake and similar offsets on top of the raw pose (camera-local rotation).
    Vector3 positionCorrection{0, 0, 0};
    Quaternion orientationCorrection = Quaternion::identity;

    Vector3 finalPosition() const { return rawPosition + positionCorrection; }
    // Raw orientation, then the correction, then the dutch roll about the view axis.
    Quaternion finalOrientation() const;

    // Positions lerp, orientations slerp, lenses lerp; t is clamped to 0..1.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

// How a brain moves from one virtual camera to the next.
struct CameraBlendDefinition {
    enum class Style { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };
    Style style = Style::EaseInOut;
    float time = 2;  // seconds

    bool isCut() const { return style == Style::Cut || time <= 0; }
    // The blend weight of the incoming camera at progress t in 0..1.
    float Evaluate(float t) const;
};

// A blend used for one pair of cameras, by object name; an empty name matches any camera.
struct CustomBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
};

}  // namespace engine
