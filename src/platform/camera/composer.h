#pragma once
// Composer: a virtual camera aim that turns the camera so the look-at target sits at a screen
// position.
//
// The goal orientation has no roll (its right axis stays level; dutch is a lens setting) and shows
// the target (plus trackedObjectOffset, in the target's local frame) at (screenX, screenY), with
// the same top-left screen fractions as FramingTransposer. The camera turns toward it with damping
// on its heading (horizontalDamping) and its pitch (verticalDamping), time constants in seconds.
#include "platform/camera/virtual_camera.h"

namespace engine {

class Composer : public CameraAim {
public:
    Vector3 trackedObjectOffset{0, 0, 0};
    float screenX = 0.5f;
    float screenY = 0.5f;
    float horizontalDamping = 0.5f;
    float verticalDamping = 0.5f;

    void MutateCameraState(const VirtualCamera& vcam, CameraState& state, float deltaTime) override;

    // The roll-free orientation at `eye` that shows `point` at screen fractions (sx, sy) for a
    // vertical field of view and aspect. False when the point is at the eye.
    static bool AimAt(const Vector3& eye, const Vector3& point, float sx, float sy, float fieldOfView,
                      float aspect, float& headingDegrees, float& pitchDegrees);
};

}  // namespace engine
