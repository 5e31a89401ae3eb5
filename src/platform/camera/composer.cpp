#include "platform/camera/composer.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/math/mathf.h"

namespace engine {

bool Composer::AimAt(const Vector3& eye, const Vector3& point, float sx, float sy, float fieldOfView, float aspect,
                     float& headingDegrees, float& pitchDegrees) {
    const Vector3 t = (point - eye).normalized();
    if (t.sqrMagnitude() < 0.5f) return false;
    // The screen point's ray in camera space, (a, b, 1).
    const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float a = (sx - 0.5f) * 2 * tanHalf * aspect;
    const float b = (0.5f - sy) * 2 * tanHalf;
    const float rayLength = std::sqrt(a * a + b * b + 1);
    // Pitch p (positive looks down) turns the ray's height to b cos p - sin p, which must match the
    // target direction's height: b cos p - sin p = sqrt(1 + b^2) cos(p + psi).
    const float psi = std::atan2(1.0f, b);
    const float c = Mathf::Clamp(t.y * rayLength / std::sqrt(1 + b * b), -1.0f, 1.0f);
    const float p = std::acos(c) - psi;
    // Then the heading turns the pitched ray's horizontal part onto the target's.
    const float rayHeading = std::atan2(a, b * std::sin(p) + std::cos(p));
    const float targetHeading = std::atan2(t.x, t.z);
    headingDegrees = (targetHeading - rayHeading) * Mathf::Rad2Deg;
    pitchDegrees = p * Mathf::Rad2Deg;
    return true;
}

void Composer::MutateCameraState(const VirtualCamera& vcam, CameraState& state, float deltaTime) {
    const Transform* target = vcam.lookAt.get();
    if (!target) return;
    const Vector3 point = target->position() + target->rotation() * trackedObjectOffset;
    float heading, pitch;
    if (!AimAt(state.rawPosition, point, screenX, screenY, state.lens.fieldOfView, ScreenAspect(), heading, pitch))
        return;
    // The current heading and pitch of the camera's forward axis.
    const Vector3 f = state.rawOrientation * Vector3::forward;
    const float curHeading = std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    const float curPitch = -std::asin(Mathf::Clamp(f.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    heading = curHeading + Damp(Mathf::DeltaAngle(curHeading, heading), horizontalDamping, deltaTime);
    pitch = curPitch + Damp(pitch - curPitch, verticalDamping, deltaTime);
    state.rawOrientation = Quaternion::Euler(pitch, heading, 0);
}

}  // namespace engine
