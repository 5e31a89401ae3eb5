#pragma once
// NPCRollBurd: a bird that shows off rolls. From its first frame, for as long as it lives: wait a
// random time within _delayRange (scaled seconds), raise onRoll, 0.4 s later roll left or right at
// even odds (raising _onNPCRollLeft or _onNPCRollRight and setting the animator trigger "rollleft"
// or "rollright"), wait 0.1 s, and again.
#include "framework/kolvat_events.h"
#include "platform/animation/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

class NPCRollBurd : public engine::Behaviour {
public:
    // Set per scene; an unset game event is not raised.
    engine::Ref<engine::Animator> _animator;
    engine::Vector2 _delayRange{0, 0};  // minimum and maximum seconds between rolls
    kolvat::GameEvent* _onNPCRollLeft = nullptr;
    kolvat::GameEvent* _onNPCRollRight = nullptr;
    engine::Event<> onRoll;

    void Start() override;

private:
    engine::Routine RollLoop();
};
