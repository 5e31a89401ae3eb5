#pragma once
// VirtualCamera: a camera rig that a CameraBrain can show — a priority, targets, a lens, and an
// optional body (where the camera stands) and aim (where it looks), found as components on the
// same object (FramingTransposer, Composer).
//
// Every frame it computes a CameraState: without a body the camera stands at its transform's
// position, without an aim it keeps its transform's rotation. The result's raw pose is written
// back to its transform, so moving the transform by hand moves a camera that has no body or aim.
// Damping runs from the previous frame's state unless previousStateIsValid is false (set whenever
// the camera is enabled): then the next update lands at once.
#include <cstdint>

#include "platform/camera/camera_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {

class VirtualCamera;

// Positions the camera. At most one per virtual camera is used (the first on the object).
class CameraBody : public Component {
public:
    // Sets state.rawPosition. deltaTime < 0 means: no damping, land on the goal.
    virtual void MutateCameraState(const VirtualCamera& vcam, CameraState& state, float deltaTime) = 0;
    virtual void OnTargetObjectWarped(const Vector3& /*delta*/) {}
    virtual void OnForceCameraPosition(const Vector3& /*position*/) {}
};

// Orients the camera, after the body. At most one per virtual camera is used.
class CameraAim : public Component {
public:
    // Sets state.rawOrientation (it holds the previous orientation on entry).
    virtual void MutateCameraState(const VirtualCamera& vcam, CameraState& state, float deltaTime) = 0;
};

class VirtualCamera : public Behaviour {
public:
    int priority = 10;
    Ref<Transform> follow;  // what the body keeps in frame
    Ref<Transform> lookAt;  // what the aim points at
    LensSettings lens;
    // False: the next update lands on its goals without damping. Enabling the camera clears it.
    bool previousStateIsValid = false;

    // The state of the last update (or the transform's pose before the first one).
    const CameraState& State() const { return state_; }
    // Shown by an enabled brain, alone or as part of a blend.
    bool isLive() const;

    // The target jumped by delta (a teleport): move the damped state with it, so the view keeps
    // its framing instead of sweeping after the target.
    void OnTargetObjectWarped(const Transform* target, const Vector3& delta);
    // Puts the camera at this pose now; damping goes on from there.
    void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);

    // One update of body and aim (the camera system calls it once a frame). deltaTime < 0 lands
    // on the goals at once.
    void UpdateCameraState(float deltaTime);
    int lastUpdateFrame() const { return lastUpdateFrame_; }
    // Higher = enabled more recently; breaks priority ties.
    uint64_t activationStamp() const { return activation_; }

    CameraBody* body() const { return GetComponent<CameraBody>(); }
    CameraAim* aim() const { return GetComponent<CameraAim>(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~VirtualCamera() override;

private:
    CameraState state_;
    uint64_t activation_ = 0;
    int lastUpdateFrame_ = -1;
};

// Width / height of the screen the virtual cameras frame for.
float ScreenAspect();
// The part of `amount` to cover in deltaTime when damping with time constant dampTime: 99 % of
// it after dampTime seconds, all of it when dampTime is 0 or deltaTime is negative.
float Damp(float amount, float dampTime, float deltaTime);

}  // namespace engine
