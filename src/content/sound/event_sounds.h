#pragma once
// The generators behind SoundEvent, one per event, grouped by the file that makes them. Each takes
// the variation (already checked) and the sample rate and returns mono PCM peaking at its level.
#include "content/sound/synth.h"

namespace content::sound::events {

// Nature and weather.
Mono BushRustle(int variation, int rate);
Mono Earthquake(int variation, int rate);
Mono TreeFalling(int variation, int rate);
Mono Rain(int variation, int rate);
Mono Thunder(int variation, int rate);

// Clouds and contrails.
Mono FartCloudEnter(int variation, int rate);
Mono FartCloudEmit(int variation, int rate);
Mono FartCloudSuccess(int variation, int rate);
Mono TrickCloudEmit(int variation, int rate);
Mono TrickCloudEnter(int variation, int rate);
Mono TrickCloudSuccess(int variation, int rate);
Mono ContrailEnter(int variation, int rate);

// Birds.
Mono HeroFlap(int variation, int rate);
Mono HeroSwoosh(int variation, int rate);
Mono HeroSquawk(int variation, int rate);
Mono HeroTrick(int variation, int rate);
Mono BossSquawk(int variation, int rate);
Mono RoamingSquawk(int variation, int rate);
Mono RoamingTrick(int variation, int rate);
Mono PickupSparkle(int variation, int rate);

// Menus.
Mono ButtonClick(int variation, int rate);
Mono LevelFocus(int variation, int rate);
Mono LevelUnfocus(int variation, int rate);
Mono LevelPlay(int variation, int rate);

// Stingers.
Mono BossStinger(int variation, int rate);
Mono WinStinger(int variation, int rate);
Mono VictoryStinger(int variation, int rate);
Mono FailureStinger(int variation, int rate);

}  // namespace content::sound::events
