#pragma once
// Building blocks for the game's sound effects: whooshes, puffs, chirps, chimes, sparkles and
// rumbles, each mono PCM at a given rate.
#include <cstdint>
#include <initializer_list>

#include "content/sound/instruments.h"
#include "content/sound/synth.h"

namespace content::sound {

// Noise through a band-pass sweeping fromHz → peakHz (at `peakAt` of the length) → toHz, swelling
// up to the peak and away after it: air moving past.
Mono Whoosh(float seconds, float fromHz, float peakHz, float toHz, float q, float peakAt, int rate, uint32_t seed);
// A soft burst of low-passed noise with a quick attack: a cloud puff, a wing beat.
Mono Puff(float seconds, float cutoffHz, float attack, float tau, int rate, uint32_t seed);
// A pure whistle gliding through `hz` points spread evenly over the length, with a smooth envelope
// (small birds' calls are made of these).
Mono Chirp(float seconds, std::initializer_list<float> hz, int rate, float harmonic = 0.15f);
// A harsh call: a buzzy tone gliding through `hz` points, through two formants, with roughness.
Mono Squawk(float seconds, std::initializer_list<float> hz, float formant1, float formant2, float roughness,
            int rate, uint32_t seed);
// Random high bell pings over the length, `perSecond` of them, between loHz and hiHz.
Mono Sparkle(float seconds, float perSecond, float loHz, float hiHz, int rate, uint32_t seed);
// Deep noise (brown, low-passed at `cutoffHz`) with slow random swells.
Mono Rumble(float seconds, float cutoffHz, float wobbleHz, int rate, uint32_t seed);
// Tiny clicks of filtered noise, `perSecond` of them: leaves, twigs, rain drops.
Mono Crackle(float seconds, float perSecond, float centreHz, int rate, uint32_t seed);

// One note of an instrument, as the sequencer would play it.
Mono PlayNote(const Instrument& instrument, float midi, float gate, float velocity, int rate, uint32_t seed = 1);
// Notes of an instrument at given times: {start seconds, midi, gate seconds, velocity}.
struct Hit {
    float at, midi, gate, velocity;
};
Mono PlayNotes(const Instrument& instrument, std::initializer_list<Hit> hits, int rate, uint32_t seed = 1);

// Multiplies by a linear attack and an exponential fall (tau), for shaping layers.
void Shape(Mono& pcm, float attack, float tau, int rate);
// Adds `src` into `dst` at `atSeconds`, times `gain`.
void Layer(Mono& dst, const Mono& src, float atSeconds, float gain, int rate);
// A short echo (a slap back or a canyon's answer).
void Echo(Mono& pcm, float delaySeconds, float feedback, float mix, int rate);
// Scales to `peak` and fades the last few milliseconds, so the sound never ends on a click.
Mono Finish(Mono pcm, float peak, int rate);

}  // namespace content::sound
