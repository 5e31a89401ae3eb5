/*
 * Computes a camera's pose once per update: a fresh state is seeded from the lens and the
 * transform's pose, passed through the body and then the aim, stored, and written back to the
 * transform. That write-back makes this result the starting pose of the next update. Enabling
 * registers the camera with the CameraSystem and drops the damping history; disabling and
 * destruction both unregister it, so the system is not left with a pointer to a dead camera.
 */
#include "platform/camera/virtual_camera.h"

#include <cmath>

#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_system.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace engine {

float ScreenAspect() {
    const int h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

float Damp(float amount, float dampTime, float deltaTime) {
    if (deltaTime < 0 || dampTime <= 1e-4f) return amount;
    constexpr float kLogResidual = -4.6051702f;  // ln(0.01): 1 % is left after dampTime
    // With amount 10 and dampTime 0.5, a step of 0.25 s covers 9 and leaves 1; a second one leaves
    // 0.1, the same as a single 0.5 s step, so the result does not depend on the frame rate.
    return amount * (1 - std::exp(kLogResidual * deltaTime / dampTime));
}

bool VirtualCamera::isLive() const {
    CameraSystem* system = CameraSystem::Find();
    if (!system) return false;
    for (CameraBrain* b : system->brains())
        if (b->IsLive(this)) return true;
    return false;
}

void VirtualCamera::Awake() {
    state_.rawPosition = transform().position();
    state_.rawOrientation = transform().rotation();
    state_.lens = lens;
}

void VirtualCamera::OnEnable() {
    previousStateIsValid = false;
    activation_ = CameraSystem::Get().AddVirtualCamera(this);
}
void VirtualCamera::OnDisable() {
    if (CameraSystem* system = CameraSystem::Find()) system->RemoveVirtualCamera(this);
}
VirtualCamera::~VirtualCamera() {
    if (CameraSystem* system = CameraSystem::Find()) system->RemoveVirtualCamera(this);
}

void VirtualCamera::OnTargetObjectWarped(const Transform* target, const Vector3& delta) {
    // Only a jump of the follow target counts; a warp of lookAt alone changes nothing.
    if (!target || target != follow.get()) return;
    if (CameraBody* b = body()) b->OnTargetObjectWarped(delta);
    state_.rawPosition += delta;
    transform().SetPosition(transform().position() + delta);
}

void VirtualCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
    transform().SetPositionAndRotation(position, rotation);
    if (CameraBody* b = body()) b->OnForceCameraPosition(position);
    state_.rawPosition = position;
    state_.rawOrientation = rotation;
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    lastUpdateFrame_ = Time::frameCount;
    const float dt = previousStateIsValid ? deltaTime : -1.0f;
    CameraState s;
    s.lens = lens;
    s.rawPosition = transform().position();
    s.rawOrientation = transform().rotation();
    if (CameraBody* b = body()) b->MutateCameraState(*this, s, dt);
    if (CameraAim* a = aim()) a->MutateCameraState(*this, s, dt);
    state_ = s;
    transform().SetPositionAndRotation(s.rawPosition, s.rawOrientation);
    previousStateIsValid = true;
}

}  // namespace engine
