#pragma once
// HeroBirdFlyingCamera: a hero chase camera with ready-made tuning. It follows its start offset;
// its raised offset (start offset lifted by 6 plus the bird's forward as a world vector) is only
// kept for reference.
#include "flight/hero_bird_chase_camera.h"

class HeroBirdFlyingCamera : public HeroBirdChaseCamera {
public:
    HeroBirdFlyingCamera() {
        _damping = 0.4f;
        _maxSpeed = 500;
        _lookLeadingAmount = 5;
        fovBoostPower = 30;
        fovSpeedSmoothing = 1;
    }

protected:
    engine::Vector3 HighModeOffset() const override;
    const engine::Vector3& FollowedOffset() const override { return _offset; }
};
