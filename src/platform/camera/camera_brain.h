#pragma once
// CameraBrain: sits on an object with a Camera and shows the live virtual camera.
//
// Each frame (the camera step, after LateUpdate) it picks the enabled virtual camera on an active
// object with the highest priority, the most recently enabled winning a tie. When the pick
// changes it blends from the outgoing camera (still updating while enabled) to the new one with
// the matching custom blend or defaultBlend (2 s ease-in-out); a change during a blend, or away
// from a camera that was destroyed, blends from the view as it was at that moment. The first
// camera ever shown cuts in. The resulting state, plus the shake of an
// ImpulseListener on the same object, is written into the camera's transform and lens. With no
// virtual camera to show, the camera is left where it is.
#include <vector>

#include "platform/camera/camera_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Behaviour {
public:
    CameraBlendDefinition defaultBlend;
    // The first match wins; see CustomBlend.
    std::vector<CustomBlend> customBlends;
    // Blend and update with unscaled time, so the view moves while the game is paused.
    bool ignoreTimeScale = false;
    // (incoming, outgoing) when the shown camera changes; either may be nullptr.
    Event<VirtualCamera*, VirtualCamera*> cameraActivated;

    // The camera shown, or blended to; nullptr when there is none.
    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blending_; }
    // Weight of the incoming camera in the current blend (1 when not blending).
    float blendWeight() const;
    // The view as last written to the camera (pose, lens and shake); while no virtual camera is
    // shown, the camera's own pose and lens.
    const CameraState& CurrentCameraState() const { return state_; }
    // The Camera this brain drives (on the same object), or nullptr.
    Camera* OutputCamera() const;
    bool IsLive(const VirtualCamera* vcam) const;

    // The blend used from one camera to another.
    CameraBlendDefinition BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const;
    // This frame's time step for this brain.
    float deltaTime() const;
    // One camera step; the camera system calls it after updating the virtual cameras.
    void Step(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~CameraBrain() override;

private:
    CameraState OutgoingState();
    void CaptureCamera();
    void WriteToCamera();

    Ref<VirtualCamera> active_;
    bool blending_ = false;
    Ref<VirtualCamera> blendFrom_;   // empty when blending from a snapshot
    CameraState blendFromState_;     // the outgoing view, refreshed while its camera lives
    CameraBlendDefinition blend_;
    float blendElapsed_ = 0;
    CameraState blended_;  // the view before shake
    CameraState state_;    // the view as written to the camera
    bool hasShown_ = false;
};

}  // namespace engine
