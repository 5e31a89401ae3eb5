#pragma once
// SetbackCam: steps the camera back along its own forward axis at each bird picked up, each step
// half the one before (4, 2, 1…).
#include "platform/core/behaviour.h"

class SetbackCam : public engine::Behaviour {
public:
    float itiration = 0;  // the next step back, world units

    void OnPickUpBird();
};
