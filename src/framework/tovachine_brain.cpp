/*
 * Turns virtual camera poses into smooth motion of the real camera. Each LateUpdate picks a target
 * pose, blends in a neighbour, steps the three springs toward the result and writes their
 * positions out. The depth-of-field control is separate and shares no state with the brain.
 */
#include "framework/tovachine_brain.h"

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/render/post_process_effects.h"
#include "platform/render/post_process_profile.h"
#include "platform/render/post_process_volume.h"

void TovachineBrain::Awake() {
    if (!main.get()) main = this;
    cam = GetComponent<engine::Camera>();
    // Seeds the springs with the present pose, so the first steps start from where the camera
    // stands.
    posSpring.position = camTransform().position();
    rotSpring.position = camTransform().rotation();
    if (cam) fovSpring.position = cam->fieldOfView;
}

engine::Transform& TovachineBrain::camTransform() const {
    if (auto* t = transformOverride.get()) return *t;
    return transform();
}

void TovachineBrain::LateUpdate() { UpdatePosition(engine::Time::deltaTime); }

void TovachineBrain::UpdatePosition(float dt) {
    // With no target camera the last targets stay in force and the springs go on settling toward
    // them.
    if (auto* target = targetCam.get()) {
        fovTarget = target->lens.fieldOfView;
        posTarget = target->transform().position();
        rotTarget = target->transform().rotation();
        // The sign picks the neighbour and the size the share: -0.25 goes a quarter of the way to
        // targetCam0. At 0 the share is 0, so the pick has no effect.
        auto* neighbour = targetCamBlend > 0 ? targetCam2.get() : targetCam0.get();
        if (neighbour) {
            const float a = engine::Mathf::Abs(targetCamBlend);
            fovTarget = engine::Mathf::Lerp(fovTarget, neighbour->lens.fieldOfView, a);
            posTarget = engine::Vector3::Lerp(posTarget, neighbour->transform().position(), a);
            rotTarget = engine::Quaternion::Slerp(rotTarget, neighbour->transform().rotation(), a);
        }
    }
    fovSpring.Step(fovTarget + fovAdd, fovOmega, dt);
    posSpring.Step(posTarget, posOmega, dt);
    rotSpring.Step(rotTarget, rotOmega, dt);
    if (cam) cam->fieldOfView = fovSpring.position;
    camTransform().SetPositionAndRotation(posSpring.position, rotSpring.position);
}

void TovachineBrain::SetPositionInstant() {
    // Must come first: it refreshes the targets that the lines below write to the camera.
    UpdatePosition(999);
    if (cam) cam->fieldOfView = fovTarget;
    camTransform().SetPositionAndRotation(posTarget, rotTarget);
}

void DOFControl::Awake() {
    // A later instance leaves here with dof still null, so its Focus does nothing.
    if (current.get()) return;
    current = this;
    volume = GetComponent<engine::PostProcessVolume>();
    if (volume) {
        auto* profile = volume->profile();
        if (profile) dof = profile->AddSettings<engine::DepthOfFieldSettings>();
    }
}

void DOFControl::Focus(float dist, float aperture) {
    if (!dof) return;
    dof->focusDistance.Override(dist);
    dof->aperture.Override(aperture);
}
