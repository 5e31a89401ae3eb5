#pragma once
// The sequencer: note patterns on a step grid, played by instruments, mixed to a stereo loop.
//
// A song is a grid of steps (stepsPerBeat to a beat, beatsPerBar to a bar) at a tempo. Each part
// is an instrument with its notes, level, pan and reverb send. Rendering gives exactly the song's
// length; whatever rings past the end (note releases, the reverb's tail) is folded onto the start,
// so the loop plays round without a seam.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/sound/synth.h"

namespace content::sound {

struct Note {
    int step = 0;          // start, in steps from the song's start
    int length = 1;        // in steps
    float pitch = 60;      // MIDI note; drums read it as their tuning
    float velocity = 0.8f; // 0..1
};

// What an instrument is asked to play.
struct NoteEvent {
    float hz;
    float gate;      // seconds held
    float velocity;
    int rate;
    uint32_t seed;   // differs per note, for instruments with noise in them
};
// Renders one note, its release included, as mono PCM.
using Instrument = std::function<Mono(const NoteEvent&)>;

struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 0.5f;
    float pan = 0;       // -1 left .. 1 right
    float reverb = 0.2f; // send to the song's reverb
};

struct Song {
    float bpm = 120;
    int stepsPerBeat = 4;
    int beatsPerBar = 4;
    int bars = 16;
    std::vector<Part> parts;
    float reverbRoom = 0.6f;
    float reverbDamping = 0.4f;
    float masterGain = 1;

    int steps() const { return bars * beatsPerBar * stepsPerBeat; }
    double stepSeconds() const { return 60.0 / bpm / stepsPerBeat; }
    double seconds() const { return steps() * stepSeconds(); }
};

// The whole song as interleaved stereo, exactly round(seconds × rate) frames, peaking at 0.9 at most.
Stereo RenderSong(const Song& song, int rate);

// The first sample of `step`.
size_t StepSample(const Song& song, int step, int rate);

}  // namespace content::sound
