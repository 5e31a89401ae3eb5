#pragma once
// SmoothCam: a camera that eases toward one transform's position and another's rotation every frame
// (smooth time 0.2 s). Its kept velocities are scaled down by the smoothed frame time each frame, so
// it never builds up speed: it closes a share of the gap each frame instead of swinging.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class SmoothCam : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _posTarget;
    engine::Ref<engine::Transform> _rotTarget;
    engine::Vector3 m_refPos{0, 0, 0};
    engine::Vector3 m_refRot{0, 0, 0};  // per Euler angle, degrees per second

    void Update() override;

private:
    // The frame time averaged over the last few frames.
    float SmoothedDeltaTime();
    float _smoothDeltaTime = -1;
};
