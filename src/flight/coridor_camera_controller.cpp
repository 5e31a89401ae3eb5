/*
 * Follows a target along world x with SmoothDamp, capping its speed by how far off-centre the
 * target appears.
 */
#include "flight/coridor_camera_controller.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"

using engine::Mathf;
using engine::Vector3;

void CoridorCameraController::LateUpdate() {
    const Vector3 target = _target->position();
    const float viewportX = _cam->WorldToViewportPoint(target).x;
    // A viewport x of 0.75 gives 0.5 on the curve; targets beyond the screen edge clamp to 1.
    _movePower = _movementCurve.Evaluate(Mathf::Clamp(Mathf::Abs(viewportX - 0.5f) * 2, 0.0f, 1.0f));

    const Vector3 own = transform().position();
    _desiredPosition = {target.x, own.y, own.z};
    transform().SetPosition(Vector3::SmoothDamp(own, _desiredPosition, _camVelocity, _camDamping,
                                                 _camSpeed * _movePower, engine::Time::deltaTime));
}
