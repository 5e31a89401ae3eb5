#pragma once
// The game's synthesised sounds, music and ambiences, as float PCM made on demand (no files).
//
//  - SoundEvent: one sound group per game audio event, mono, so it can be heard positioned.
//  - MusicLoop: the music tracks, interleaved stereo, each a seamless loop of 30-90 s.
//  - Ambience: "forest", "canyon", "jungle", "storm", interleaved stereo seamless loops.
// The same arguments always give the same samples. Unknown names give an empty vector.
#include <span>
#include <string_view>
#include <vector>

namespace content::sound {

// What is known about one event's sound group before rendering it.
struct EventInfo {
    std::string_view name;  // the sound group's name
    int variations;
    bool loop;               // plays until stopped (the rain)
    float pitchMin, pitchMax;  // a good random pitch range per play
};

// Every event that has a sound (all the game's audio events but the "NULL" one).
std::span<const EventInfo> Events();
const EventInfo* FindEvent(std::string_view name);
// Variations of the event's sound, 0 for an unknown event.
int VariationCount(std::string_view audioEventName);
// One variation (0 .. VariationCount - 1) of the event's sound, mono at `sampleRate`.
std::vector<float> SoundEvent(std::string_view audioEventName, int variation, int sampleRate);

// The music tracks: "Menu", "Track1".."Track3", "Chase1".."Chase3".
struct MusicInfo {
    std::string_view id;
    float bpm;
    int beatsPerBar;
    int bars;
    std::string_view key;  // for people: "F major", "E minor"…
    double seconds() const { return bars * beatsPerBar * 60.0 / bpm; }
};
std::span<const MusicInfo> MusicTracks();
const MusicInfo* FindMusic(std::string_view trackId);
// The track as interleaved stereo, round(seconds × sampleRate) frames.
std::vector<float> MusicLoop(std::string_view trackId, int sampleRate);

// The ambiences' names and their loop length.
std::span<const std::string_view> AmbienceNames();
constexpr double kAmbienceSeconds = 30;
// The ambience as interleaved stereo, round(kAmbienceSeconds × sampleRate) frames.
std::vector<float> Ambience(std::string_view name, int sampleRate);

}  // namespace content::sound
