#pragma once
// BarrelRollFXController: the coil that flashes around the bird during a barrel roll, mirrored for
// a roll to the left (played by the animation driver).
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/render/mesh_renderer.h"

class BarrelRollFXController : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> coilMesh;
    engine::Vector3 rightScale{1, 1, 1};  // taken before the first frame
    engine::Vector3 leftScale{-1, 1, 1};

    void Play(bool isRight);

    void Start() override;
};
