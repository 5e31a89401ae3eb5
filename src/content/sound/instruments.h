#pragma once
// The sequencer's instruments: pitched voices and drums, each a recipe on the synth.
#include "content/sound/sequencer.h"
#include "content/sound/synth.h"

namespace content::sound {

// A plucked string (Karplus-Strong): harp, guitar, koto. `brightness` 0..1, `sustain` seconds to
// fade by about 60 dB.
Instrument Pluck(float brightness = 0.6f, float sustain = 1.5f);
// Two-operator FM: `ratio` of modulator to carrier, `index` depth, falling over `tau` seconds —
// bells (ratio 3.5, index 3), marimba (4, 2, short), electric piano (1, 1.5).
Instrument Fm(float ratio, float index, float tau, float attack = 0.002f);
// Detuned oscillators through a low-pass, with a slow envelope: pads and strings.
Instrument Pad(Wave wave, float cutoffHz, Adsr envelope, int voices = 3, float detuneCents = 10);
// A bass: one oscillator (and a sub octave) through a low-pass whose envelope opens on each note.
Instrument BassSynth(Wave wave, float cutoffHz, float envelopeHz, float tau = 0.15f);
// A lead: an oscillator with delayed vibrato through a low-pass.
Instrument Lead(Wave wave, float cutoffHz, Adsr envelope, float vibrato = 0.2f);
// Brass: saws with a low-pass that swells open at each attack.
Instrument Brass(float brightness = 0.6f);
// A breathy flute: sine with breath noise and vibrato.
Instrument Flute();

// Drums; the note's pitch is ignored unless said.
Instrument Kick(float punch = 1);
Instrument Snare(float tone = 0.5f);
Instrument HiHat(bool open = false);
Instrument Clap();
Instrument Tom();          // tuned by the note
Instrument Shaker();
Instrument Conga();        // tuned by the note
Instrument WoodBlock();    // tuned by the note
Instrument Timpani();      // tuned by the note

}  // namespace content::sound
