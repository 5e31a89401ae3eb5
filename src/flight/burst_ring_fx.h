#pragma once
// BurstRingFX: a ring that pops out of the bird and fades (played by the animation driver).
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"

class BurstRingFX : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> burstRing;

    void Play();

    void Start() override;
};
