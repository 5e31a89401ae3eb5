#pragma once
// The music tracks' scores (internal to the music generator).
#include <string_view>
#include <vector>

#include "content/sound/instruments.h"
#include "content/sound/patterns.h"
#include "content/sound/sequencer.h"

namespace content::sound::songs {

constexpr int kBar = 16;  // steps to a 4/4 bar: the grid is sixteenth notes

Song Menu();
Song Track1();
Song Track2();
Song Track3();
Song Chase1();
Song Chase2();
Song Chase3();

// An empty song at the tempo and length the track table gives `id`.
Song Start(std::string_view id);
// A melody in eighth notes (one token per eighth) from bar `bar`.
inline std::vector<Note> Line(std::string_view line, int bar, float velocity = 0.7f, int transpose = 0) {
    return Melody(line, bar * kBar, velocity, transpose, 2);
}
// A one-bar drum pattern (16 characters) over `bars` bars from bar `bar`.
inline std::vector<Note> Drums(std::string_view pattern, int bar, int bars, float pitch = 60) {
    return Beat(pattern, bars, pitch, bar * kBar);
}
inline Part& Add(Song& song, Instrument instrument, std::vector<Note> notes, float gain, float pan = 0,
                 float reverb = 0.2f) {
    song.parts.push_back({std::move(instrument), std::move(notes), gain, pan, reverb});
    return song.parts.back();
}

}  // namespace content::sound::songs
