#pragma once
// The chase's two continuous layers, as seamless mono loops: the wind of flying (low, gusting) and
// the rush of a contrail (an airy hiss high above the wind, so the two never mask each other).
#include "content/sound/synth.h"

namespace content::sound {

// Lowest and highest frequency of the contrail layer's hiss, in Hz: most of its energy lies here.
inline constexpr float kContrailBandLow = 2500;
inline constexpr float kContrailBandHigh = 7000;

Mono ChaseWindLoop(int rate);
Mono ContrailRushLoop(int rate);

}  // namespace content::sound
