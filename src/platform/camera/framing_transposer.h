#pragma once
// FramingTransposer: a virtual camera body that keeps the follow target at a screen position and a
// distance, moving the camera without turning it.
//
// With the camera's current orientation, the goal position puts the target (plus
// trackedObjectOffset, in the target's local frame) cameraDistance units ahead of the camera and
// at (screenX, screenY) on the screen. Screen fractions run from (0, 0) at the top-left corner to
// (1, 1) at the bottom-right, as rig authors think of a frame: 0.5 is the centre and a larger
// screenY puts the target lower. The camera moves toward the goal with damping per camera axis
// (x right, y up, z forward), each a time constant in seconds (see Damp).
#include "platform/camera/virtual_camera.h"

namespace engine {

class FramingTransposer : public CameraBody {
public:
    Vector3 trackedObjectOffset{0, 0, 0};
    float cameraDistance = 10;
    float screenX = 0.5f;
    float screenY = 0.5f;
    float xDamping = 1;
    float yDamping = 1;
    float zDamping = 1;

    void MutateCameraState(const VirtualCamera& vcam, CameraState& state, float deltaTime) override;
    void OnTargetObjectWarped(const Vector3& delta) override { previousPosition_ += delta; }
    void OnForceCameraPosition(const Vector3& position) override { previousPosition_ = position; }

private:
    Vector3 previousPosition_{0, 0, 0};
};

}  // namespace engine
