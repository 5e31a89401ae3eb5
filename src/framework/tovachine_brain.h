#pragma once
// TovachineBrain: drives the level select's one real camera toward a target virtual camera,
// optionally blended toward a neighbour, through damped springs for field of view, position and
// rotation. DOFControl sets the depth-of-field focus for the same screens.
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"
#include "platform/motion/spring.h"

namespace engine {
class Camera;
class VirtualCamera;
class PostProcessVolume;
class DepthOfFieldSettings;
}  // namespace engine

class TovachineBrain : public engine::Behaviour {
public:
    static inline engine::ClassWide<engine::Ref<TovachineBrain>> main;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::VirtualCamera> targetCam;
    engine::Ref<engine::VirtualCamera> targetCam0;
    engine::Ref<engine::VirtualCamera> targetCam2;
    float targetCamBlend = 0;  // -1..1: toward targetCam0 below 0, toward targetCam2 above
    engine::Ref<engine::Transform> transformOverride;
    float fovAdd = 0;
    float fovOmega = 5, posOmega = 5, rotOmega = 5;

    engine::Transform& camTransform() const;
    void SetPositionInstant();
    void SetOmega(float omega) { rotOmega = posOmega = fovOmega = omega; }
    void UpdatePosition(float dt);

    void Awake() override;
    void LateUpdate() override;

private:
    float fovTarget = 60;
    engine::Vector3 posTarget{0, 0, 0};
    engine::Quaternion rotTarget = engine::Quaternion::identity;
    engine::SpringFloat fovSpring{60, 5};
    engine::SpringVector3 posSpring;
    engine::SpringQuaternion rotSpring;
};

class DOFControl : public engine::Behaviour {
public:
    static inline engine::ClassWide<engine::Ref<DOFControl>> current;
    engine::Ref<engine::PostProcessVolume> volume;
    engine::DepthOfFieldSettings* dof = nullptr;  // lives in the volume's own profile

    void Awake() override;
    void Focus(float dist, float aperture);
};
