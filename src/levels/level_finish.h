#pragma once
// LevelFinish: the chase's finish line. The player flying into its trigger wins the chase, and
// the trigger goes.
#include "levels/fade.h"
#include "platform/core/behaviour.h"

class LevelFinish : public engine::Behaviour {
public:
    Fade fade = Fade::Black;  // not used

    void OnTriggerEnter(engine::Collider& other) override;
};
