#pragma once
// HeroBirdCameraBase: the base of the hero bird's cameras; it finds the camera on its own object.
#include "platform/camera/camera.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class HeroBirdCameraBase : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;  // on the same object, found when created

    void Awake() override;
};
