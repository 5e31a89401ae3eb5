// The music tracks' table and MusicLoop.
#include <array>

#include "content/sound/music_songs.h"
#include "content/sound/sound.h"

namespace content::sound {
namespace {

// Each track its own key, tempo and band; the chases faster than the rest.
constexpr std::array kTracks = {
    MusicInfo{"Menu", 92, 4, 16, "F major"},     MusicInfo{"Track1", 108, 4, 24, "G major"},
    MusicInfo{"Track2", 96, 4, 20, "D minor"},   MusicInfo{"Track3", 116, 4, 24, "A minor"},
    MusicInfo{"Chase1", 138, 4, 32, "E minor"},  MusicInfo{"Chase2", 148, 4, 32, "C minor"},
    MusicInfo{"Chase3", 164, 4, 40, "B minor"},
};

using Score = Song (*)();
// Scores pair with kTracks by position alone: MusicLoop finds a name at index i and calls
// kScores[i]. Reorder both tables together; a track added without a score here would still compile
// and leave a null pointer at the end.
constexpr std::array<Score, kTracks.size()> kScores = {songs::Menu,   songs::Track1, songs::Track2, songs::Track3,
                                                       songs::Chase1, songs::Chase2, songs::Chase3};

}  // namespace

std::span<const MusicInfo> MusicTracks() { return kTracks; }

const MusicInfo* FindMusic(std::string_view trackId) {
    for (const MusicInfo& m : kTracks)
        if (m.id == trackId) return &m;
    return nullptr;
}

// Song's defaults stand for an unknown id, which gives 120 bpm and 16 bars of four beats rather
// than an error.
Song songs::Start(std::string_view id) {
    Song song;
    if (const MusicInfo* m = FindMusic(id)) {
        song.bpm = m->bpm;
        song.beatsPerBar = m->beatsPerBar;
        song.bars = m->bars;
    }
    return song;
}

std::vector<float> MusicLoop(std::string_view trackId, int sampleRate) {
    if (sampleRate < 8000) return {};
    for (size_t i = 0; i < kTracks.size(); ++i)
        if (kTracks[i].id == trackId) {
            // RenderSong only pulls down mixes that peak above 0.9 and leaves quieter ones alone,
            // so levels still differ between tracks at this point.
            Stereo pcm = RenderSong(kScores[i](), sampleRate);
            Normalize(pcm, 0.85f);  // every track at the same peak
            return pcm;
        }
    return {};
}

}  // namespace content::sound
