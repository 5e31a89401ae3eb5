/*
 * Turns the camera system's current pick into the view of one real camera. Step() compares the
 * pick with the camera already shown, starts a blend or a cut when they differ, then advances any
 * blend and mixes the two states. The mix is stored in blended_, copied to state_, shaken there,
 * and only then written to the transform and the Camera. Later blends can start from blended_, so
 * it must stay free of shake.
 */
#include "platform/camera/camera_brain.h"

#include "platform/camera/camera.h"
#include "platform/camera/camera_system.h"
#include "platform/camera/impulse.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

namespace engine {

namespace {
// An empty pattern also matches a null camera, while a named one never does, so an empty "from"
// covers a blend that starts with no camera shown.
bool NameMatches(const std::string& pattern, const VirtualCamera* vcam) {
    return pattern.empty() || (vcam && vcam->gameObject().name == pattern);
}
}  // namespace

void CameraBrain::Awake() { CaptureCamera(); }

void CameraBrain::CaptureCamera() {
    // Resetting first clears any dutch and shake corrections; without a Camera on the object the
    // lens keeps its defaults.
    state_ = {};
    state_.rawPosition = transform().position();
    state_.rawOrientation = transform().rotation();
    if (Camera* cam = OutputCamera()) {
        state_.lens.fieldOfView = cam->fieldOfView;
        state_.lens.nearClipPlane = cam->nearClipPlane;
        state_.lens.farClipPlane = cam->farClipPlane;
        state_.lens.orthographicSize = cam->orthographicSize;
    }
    blended_ = state_;
}

void CameraBrain::OnEnable() { CameraSystem::Get().AddBrain(this); }
void CameraBrain::OnDisable() {
    // Find() may return nullptr, so removal is skipped when the World or its system is already
    // gone.
    if (CameraSystem* system = CameraSystem::Find()) system->RemoveBrain(this);
}
CameraBrain::~CameraBrain() {
    if (CameraSystem* system = CameraSystem::Find()) system->RemoveBrain(this);
}

Camera* CameraBrain::OutputCamera() const { return GetComponent<Camera>(); }

float CameraBrain::deltaTime() const { return ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime; }

float CameraBrain::blendWeight() const {
    // A zero blend time counts as full progress, which avoids dividing by zero.
    return blending_ ? blend_.Evaluate(blend_.time > 0 ? blendElapsed_ / blend_.time : 1) : 1;
}

bool CameraBrain::IsLive(const VirtualCamera* vcam) const {
    if (!vcam || !isActiveAndEnabled()) return false;
    return active_.get() == vcam || (blending_ && blendFrom_.get() == vcam);
}

CameraBlendDefinition CameraBrain::BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const {
    for (const CustomBlend& c : customBlends)
        if (NameMatches(c.from, from) && NameMatches(c.to, to)) return c.blend;
    return defaultBlend;
}

CameraState CameraBrain::OutgoingState() {
    // Copying the state on each call means that if the outgoing camera is destroyed mid-blend, the
    // blend carries on from its last copied state.
    if (VirtualCamera* from = blendFrom_.get()) blendFromState_ = from->State();
    return blendFromState_;
}

void CameraBrain::Step(float dt) {
    VirtualCamera* previous = active_.get();
    VirtualCamera* best = CameraSystem::Get().HighestPriorityCamera();

    if (best != previous) {
        const CameraBlendDefinition def = BlendBetween(previous, best);
        // Losing the last camera (best is null) takes the cut path too, since there is nothing to
        // blend towards.
        if (best && hasShown_ && !def.isCut()) {
            // From the outgoing camera, which keeps moving while it fades out; from the view as it
            // is now when a blend is under way or the outgoing camera is gone.
            if (blending_ || !previous) {
                blendFrom_ = nullptr;
                // blended_ is used rather than state_ because the listener adds shake again each
                // frame; starting from state_ would count it twice.
                blendFromState_ = blended_;
            } else {
                blendFrom_ = previous;
                blendFromState_ = previous->State();
            }
            blending_ = true;
            blend_ = def;
            blendElapsed_ = 0;
        } else {
            blending_ = false;
            blendFrom_ = nullptr;
        }
        active_ = best;
        cameraActivated.Invoke(best, previous);
    }

    // Read again because handlers of the event have run and may have changed what active_ refers
    // to.
    VirtualCamera* shown = active_.get();
    if (!shown) {
        // Nothing to show: the camera keeps whatever pose it is given, and the state reports it.
        blending_ = false;
        // This also refreshes blended_, so a virtual camera that appears later blends from the
        // pose the camera has by then.
        CaptureCamera();
        return;
    }
    if (blending_) {
        // A negative step counts as zero, and a new blend already advances on the frame it starts.
        blendElapsed_ += Mathf::Max(dt, 0.0f);
        if (blendElapsed_ >= blend_.time) {
            blending_ = false;
            blendFrom_ = nullptr;
        }
    }
    blended_ = blending_ ? CameraState::Lerp(OutgoingState(), shown->State(), blendWeight()) : shown->State();
    hasShown_ = true;
    state_ = blended_;
    if (auto* listener = GetComponent<ImpulseListener>(); listener && listener->enabled()) listener->Apply(state_);
    WriteToCamera();
}

void CameraBrain::WriteToCamera() {
    transform().SetPositionAndRotation(state_.finalPosition(), state_.finalOrientation());
    if (Camera* cam = OutputCamera()) {
        cam->fieldOfView = state_.lens.fieldOfView;
        cam->nearClipPlane = state_.lens.nearClipPlane;
        cam->farClipPlane = state_.lens.farClipPlane;
        cam->orthographicSize = state_.lens.orthographicSize;
    }
}

}  // namespace engine
