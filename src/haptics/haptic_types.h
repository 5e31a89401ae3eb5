#pragma once
// HapticTypes: the haptic kinds the vibration driver plays.
#include <cstdint>

enum class HapticTypes : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
    Failure2 = 8,
    Failure3 = 9,
};
