#pragma once
#include "platform/core/behaviour.h"

// Letterboxer: the cinematic bars at the top and bottom of the screen.
class Letterboxer : public engine::Behaviour {
public:
    bool showing = false;
    float lerp = 0;
};
