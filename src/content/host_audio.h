#pragma once
// How the game's synthesised sounds, music loops and ambiences reach the audio services.
//
// RegisterAudioContent (host.h) gives every sound group its synthesised variations, each music
// playlist its loop and each ambience its loop. The PCM is made once per process and cached (the
// same arguments always give the same samples), so a second World's registration only copies it.
// The sound effects are all made on the first registration, in parallel (in Background mode on a
// worker, while the first frames show); music and ambiences are made on worker threads, the
// title's "Menu" loop first, as the mode below says.
namespace content {

// Rates of the synthesised PCM.
inline constexpr int kEventSoundRate = 48000;
inline constexpr int kLoopSoundRate = 32000;  // music and ambiences: long stereo loops, kept in memory

enum class AudioSynthesis {
    // Music and ambiences are made on worker threads. The ambiences are ready before registration
    // returns; a frame that starts a music track not made yet waits for it. A run on a simulated
    // clock sounds the same every time (headless runs and tests).
    Deterministic,
    // Never waits: each music track and ambience plays silence until its loop is made, then the
    // loop takes over at once (a playlist or ambience source playing the silent stand-in starts
    // over on it). What is asked for now is made next. The sound effects, when a process makes
    // them for the first time, are silent too until they are made, a fraction of a second later.
    // For real-time play in a window.
    Background,
    // Music and ambiences stay silent and nothing is made for them; the sound effects still come
    // from the cache. For tests that load the whole game and listen to none of it.
    Off,
};

// The mode of the current World's registration (Deterministic until set); call before
// RegisterAudioContent (content::RegisterGame).
void SetAudioSynthesis(AudioSynthesis mode);

// Pieces of PCM made in this process so far: one per event sound variation, music track and
// ambience however many Worlds register them (again only after ForgetSynthesisedAudio).
struct AudioGenerations {
    int events = 0;
    int music = 0;
    int ambiences = 0;
};
AudioGenerations CountAudioGenerations();

// Music tracks and ambiences of the current World still on their silent stand-in, plus one while
// its sound effects are.
int PendingAudioLoops();

// Drops the process's cached PCM (clips already registered keep theirs), so the next
// registration makes everything again. Only while no World is registering or running audio
// content: for tests and tools that watch the generation.
void ForgetSynthesisedAudio();

}  // namespace content
