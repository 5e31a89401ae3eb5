// Short musical cues: the boss arriving, a win, a three-star victory, a failure.
#include "content/sound/event_sounds.h"
#include "content/sound/sfx_kit.h"

namespace content::sound::events {

Mono BossStinger(int, int rate) {
    // "Dun, dun, DUNN": two stabs a half step apart, then a held D minor with a timpani roll.
    const Instrument brass = Brass(0.8f);
    Mono out = PlayNotes(brass, {{0, 50, 0.18f, 0.9f}, {0, 53, 0.18f, 0.8f}, {0, 38, 0.18f, 0.9f},
                                 {0.32f, 51, 0.18f, 0.9f}, {0.32f, 55, 0.18f, 0.8f}, {0.32f, 39, 0.18f, 0.9f},
                                 {0.64f, 50, 1.5f, 1}, {0.64f, 53, 1.5f, 0.9f}, {0.64f, 57, 1.5f, 0.85f},
                                 {0.64f, 38, 1.5f, 1}, {0.64f, 26, 1.5f, 0.8f}},
                         rate);
    const Instrument timpani = Timpani();
    Layer(out, PlayNote(timpani, 38, 0.1f, 1, rate), 0, 0.9f, rate);
    Layer(out, PlayNote(timpani, 39, 0.1f, 1, rate), 0.32f, 0.9f, rate);
    for (int k = 0; k < 10; ++k)
        Layer(out, PlayNote(timpani, 38, 0.05f, 0.4f + 0.06f * static_cast<float>(k), rate, 7 + static_cast<uint32_t>(k)),
              0.64f + 0.07f * static_cast<float>(k), 0.6f, rate);
    Layer(out, PlayNote(timpani, 38, 0.1f, 1, rate), 1.35f, 1, rate);
    Echo(out, 0.23f, 0.3f, 0.25f, rate);
    return Finish(out, 0.85f, rate);
}

Mono WinStinger(int, int rate) {
    // A short brass fanfare up to a held C major.
    const Instrument brass = Brass(0.7f);
    Mono out = PlayNotes(brass, {{0, 67, 0.1f, 0.8f}, {0.12f, 72, 0.1f, 0.85f}, {0.24f, 76, 0.1f, 0.9f},
                                 {0.36f, 79, 0.9f, 1}, {0.36f, 72, 0.9f, 0.7f}, {0.36f, 64, 0.9f, 0.7f},
                                 {0.36f, 48, 0.9f, 0.8f}},
                         rate);
    Layer(out, PlayNotes(Fm(3.5f, 2, 0.6f), {{0.36f, 84, 0.5f, 0.7f}, {0.36f, 91, 0.5f, 0.5f}}, rate), 0, 0.5f, rate);
    Echo(out, 0.19f, 0.25f, 0.2f, rate);
    return Finish(out, 0.8f, rate);
}

Mono VictoryStinger(int, int rate) {
    // The full fanfare: a call, its answer, and a held tonic with bells and a timpani hit.
    const Instrument brass = Brass(0.8f);
    Mono out = PlayNotes(brass, {{0, 67, 0.12f, 0.8f}, {0.15f, 72, 0.12f, 0.85f}, {0.3f, 76, 0.12f, 0.9f},
                                 {0.45f, 79, 0.35f, 0.95f}, {0.9f, 76, 0.12f, 0.85f}, {1.05f, 79, 0.12f, 0.9f},
                                 {1.2f, 84, 1.4f, 1}, {1.2f, 79, 1.4f, 0.8f}, {1.2f, 76, 1.4f, 0.8f},
                                 {1.2f, 72, 1.4f, 0.8f}, {1.2f, 48, 1.4f, 0.9f}, {0.45f, 53, 0.4f, 0.7f},
                                 {0.9f, 55, 0.3f, 0.7f}},
                         rate);
    Layer(out, PlayNote(Timpani(), 36, 0.1f, 1, rate), 1.2f, 0.9f, rate);
    Layer(out, PlayNotes(Fm(3.5f, 2.2f, 0.7f), {{1.2f, 84, 0.3f, 0.6f}, {1.3f, 88, 0.3f, 0.6f},
                                                {1.4f, 91, 0.3f, 0.6f}, {1.5f, 96, 0.6f, 0.7f}},
                                 rate),
          0, 0.45f, rate);
    Layer(out, Sparkle(1.5f, 20, 5000, 9000, rate, 2200), 1.3f, 0.2f, rate);
    Echo(out, 0.21f, 0.25f, 0.2f, rate);
    return Finish(out, 0.85f, rate);
}

Mono FailureStinger(int, int rate) {
    // "Wah, wah, wah, waaah": a muted brass line sinking by half steps, the last note wobbling.
    const Instrument horn = Lead(Wave::Saw, 900, Adsr{0.04f, 0.1f, 0.8f, 0.2f}, 0.6f);
    Mono out = PlayNotes(horn, {{0, 67, 0.32f, 0.8f}, {0.42f, 66, 0.32f, 0.75f}, {0.84f, 65, 0.32f, 0.7f},
                                {1.26f, 64, 1.1f, 0.75f}},
                         rate);
    Layer(out, PlayNotes(Pad(Wave::Triangle, 700, Adsr{0.3f, 0.3f, 0.7f, 0.6f}), {{0.2f, 48, 1.9f, 0.5f}, {0.2f, 55, 1.9f, 0.4f},
                                                                                     {0.2f, 51, 1.9f, 0.4f}},
                                 rate),
          0, 0.5f, rate);
    return Finish(out, 0.75f, rate);
}

}  // namespace content::sound::events
