#pragma once
// Small birds for the flight tests: an object with the bird animator controller, the animation
// driver and a banking child; optionally wingtip contrails below it.
#include "content/birds/bird_animator_controller.h"
#include "flight/flying_bird_animator.h"
#include "flight/wingtip_contrail.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/math/mathf.h"
#include "platform/render/trail_renderer.h"

namespace flighttest {

struct Bird {
    engine::GameObject* go = nullptr;
    engine::Animator* animator = nullptr;
    FlyingBirdAnimator* anim = nullptr;
    engine::Transform* banking = nullptr;
    WingtipContrailController* contrails = nullptr;
    WingtipContrail* wingtip = nullptr;
};

inline Bird MakeBird(const char* name = "Bird", bool withContrails = false) {
    Bird b;
    b.go = engine::GameObject::Create(name);
    b.banking = &engine::GameObject::Create("Banking", &b.go->transform())->transform();
    if (withContrails) {
        auto* tip = engine::GameObject::Create("Contrail", b.banking);
        tip->AddComponent<engine::TrailRenderer>();
        b.wingtip = tip->AddComponent<WingtipContrail>();
        b.contrails = b.go->AddComponent<WingtipContrailController>();
    }
    b.animator = b.go->AddComponent<engine::Animator>(content::birds::BirdAnimatorController());
    b.anim = b.go->AddComponent<FlyingBirdAnimator>();
    b.anim->bankingTransform = b.banking;
    b.anim->barrelRollAnimator = b.animator;
    return b;
}

// The bank of a transform: its local roll in degrees, -180..180.
inline float Roll(const engine::Transform& t) { return engine::Mathf::DeltaAngle(0, t.localEulerAngles().z); }

}  // namespace flighttest
