#pragma once
// A compact notation for writing note patterns by hand: melodies as note names per step, beats as
// one character per step, chords by symbol.
#include <string_view>
#include <vector>

#include "content/sound/sequencer.h"

namespace content::sound {

// "C4", "F#5", "Bb2" to a MIDI note (C4 = 60); -1 when it is not a note name.
int ParseNote(std::string_view name);

// Space-separated tokens, each `stepsPerToken` steps from `firstStep`: a note name starts a note,
// "-" holds the one before, "." rests, "|" (a bar line, for the reader) takes no time. A trailing
// "!" on a name accents it.
std::vector<Note> Melody(std::string_view line, int firstStep = 0, float velocity = 0.75f, int transpose = 0,
                         int stepsPerToken = 1);

// One character per step: 'X' accent, 'x' hit, 'o' soft, anything else nothing; played `times`
// over, one pattern length apart.
std::vector<Note> Beat(std::string_view pattern, int times, float pitch = 60, int firstStep = 0);

// The notes of a chord symbol ("A", "Am", "F#m7", "Bb", "Gsus4", "C7", "Dmaj7", "Bdim", "Eadd9"),
// root in `octave` (4: the octave from middle C), rising.
std::vector<int> ChordNotes(std::string_view symbol, int octave);

// Each chord of `progression` (symbols separated by spaces) held for `stepsEach` steps.
std::vector<Note> Chords(std::string_view progression, int stepsEach, int octave, float velocity = 0.6f,
                         int firstStep = 0);
// Over each chord, `pattern` (space-separated chord-tone indices per step, "." rest; indices past
// the chord climb by octaves) is played from the chord's start, `noteSteps` long each.
std::vector<Note> Arpeggio(std::string_view progression, int stepsEach, std::string_view pattern, int octave,
                           float velocity = 0.6f, int noteSteps = 1, int firstStep = 0);
// Over each chord, a bass rhythm: 'r' root, '5' fifth, '8' octave up, '3' third, '-' holds, '.' rests.
std::vector<Note> Bass(std::string_view progression, int stepsEach, std::string_view rhythm, int octave,
                       float velocity = 0.8f, int firstStep = 0);

// `notes` again `times` over, `everySteps` apart.
std::vector<Note> Repeat(const std::vector<Note>& notes, int everySteps, int times);
// Appends `more` to `notes`.
void Append(std::vector<Note>& notes, const std::vector<Note>& more);

}  // namespace content::sound
