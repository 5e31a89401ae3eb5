/*
 * Damps position and rotation separately, each with a velocity that is carried between frames but
 * shrunk before use. At a steady 1/60 s only a sixtieth of the last velocity survives.
 */
#include "flight/smooth_cam.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

float SmoothCam::SmoothedDeltaTime() {
    const float dt = Time::deltaTime;
    // A negative value means no sample yet, so the first frame time is taken whole.
    _smoothDeltaTime = _smoothDeltaTime < 0 ? dt : Mathf::Lerp(_smoothDeltaTime, dt, 0.2f);
    return _smoothDeltaTime;
}

void SmoothCam::Update() {
    const float dt = Time::deltaTime;
    const float smoothDt = SmoothedDeltaTime();

    m_refPos *= smoothDt;
    transform().SetPosition(Vector3::SmoothDamp(transform().position(), _posTarget->position(), m_refPos, 0.2f,
                                                 Mathf::Infinity, dt));

    m_refRot *= smoothDt;
    const Vector3 current = transform().eulerAngles();
    const Vector3 target = _rotTarget->eulerAngles();
    Vector3 angles;
    // Each angle takes the shorter way round: from 350 to 10 it turns 20 degrees, not 340.
    for (int i = 0; i < 3; ++i)
        angles[i] = Mathf::SmoothDampAngle(current[i], target[i], m_refRot[i], 0.2f, Mathf::Infinity, dt);
    transform().SetRotation(engine::Quaternion::Euler(angles));
}
