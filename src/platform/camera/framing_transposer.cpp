#include "platform/camera/framing_transposer.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/math/mathf.h"

namespace engine {

void FramingTransposer::MutateCameraState(const VirtualCamera& vcam, CameraState& state, float deltaTime) {
    const Transform* target = vcam.follow.get();
    if (!target) return;
    const Vector3 targetPos = target->position() + target->rotation() * trackedObjectOffset;
    const Quaternion orientation = state.rawOrientation;

    // Where the target must sit in camera space: on the ray through the screen point, at depth d.
    const float d = Mathf::Max(cameraDistance, 0.01f);
    const float tanHalf = std::tan(state.lens.fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float nx = (screenX - 0.5f) * 2, ny = (0.5f - screenY) * 2;  // screenY counts downward
    const Vector3 wanted{nx * d * tanHalf * ScreenAspect(), ny * d * tanHalf, d};

    const Vector3 from = deltaTime < 0 ? state.rawPosition : previousPosition_;
    // The camera-space move that brings the target from where it is now to where it must be.
    Vector3 move = Quaternion::Inverse(orientation) * (targetPos - from) - wanted;
    move.x = Damp(move.x, xDamping, deltaTime);
    move.y = Damp(move.y, yDamping, deltaTime);
    move.z = Damp(move.z, zDamping, deltaTime);
    state.rawPosition = from + orientation * move;
    previousPosition_ = state.rawPosition;
}

}  // namespace engine
