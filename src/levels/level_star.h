#pragma once
// LevelStar: one star of a rating — a lit and an unlit picture, one of them shown.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class LevelStar : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> filled;
    engine::Ref<engine::GameObject> unfilled;

    void SetState(bool achieved);
    // As SetState; a lit star pops in from nothing with an ease-in-out-back over 0.5 s.
    void SetStateAnimated1(bool achieved);

private:
    // The lit picture's resting scale while a pop runs, so a second pop lands on it too.
    engine::Vector3 filledRestScale_{1, 1, 1};
};
