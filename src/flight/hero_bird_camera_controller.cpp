#include "flight/hero_bird_camera_controller.h"

#include "platform/core/world.h"

using engine::Vector3;

void HeroBirdCameraController::Awake() {
    if (main.get() && main.get() != this) {
        engine::Destroy(&gameObject());
        SetEnabled(false);  // gone at the end of the frame: it must not move the camera before that
        return;
    }
    main = engine::Ref<HeroBirdCameraController>(this);
    HeroBirdChaseCamera::Awake();
}

Vector3 HeroBirdCameraController::HighModeOffset() const {
    const engine::Transform& bird = *_target;
    return _offset + Vector3{0, 6, 0} + bird.InverseTransformDirection(bird.forward().normalized());
}
