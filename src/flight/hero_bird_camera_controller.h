#pragma once
// HeroBirdCameraController: the single hero chase camera (class-wide `main`; a second one destroys
// its own object). It follows the raised offset: the start offset lifted by 6 and pushed one unit
// along the bird's local forward.
#include "flight/hero_bird_chase_camera.h"
#include "platform/core/class_wide.h"

class HeroBirdCameraController : public HeroBirdChaseCamera {
public:
    static inline engine::ClassWide<engine::Ref<HeroBirdCameraController>> main;

    void Awake() override;

protected:
    engine::Vector3 HighModeOffset() const override;
    const engine::Vector3& FollowedOffset() const override { return _highModeOffset; }
};
