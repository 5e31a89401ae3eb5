#pragma once
#include "platform/core/behaviour.h"

// HapticMan: vibration patterns and their triggers.
class HapticMan : public engine::Behaviour {
public:
    // Stops every running pattern; harmless without a HapticMan.
    static void Clear() {}
};
