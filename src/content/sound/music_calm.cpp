// The title music and the three free-flight tracks.
#include "content/sound/music_songs.h"

namespace content::sound::songs {

// Sixteen chords of one bar each fill the 16 bars in the track table. RenderSong wraps steps that
// lie past the end, so a 17th chord would start at step 256 % 256 = 0 and sound over the first
// bar.
Song Menu() {
    // F major, unhurried: electric piano and bells over a soft pad, a shaker and a gentle pulse.
    Song s = Start("Menu");
    s.reverbRoom = 0.75f;
    const char* chords = "F C Dm Bb F C Bb C Dm Bb F C Dm Bb Gm C";
    Add(s, Pad(Wave::Saw, 1100, Adsr{0.6f, 0.5f, 0.8f, 1.2f}, 3, 12), Chords(chords, kBar, 3, 0.5f), 0.16f, 0, 0.5f);
    // Notes start on every second step and last two, so each runs up to the next. Index 3 lies
    // past the triad and climbs to the root an octave up: over F, indices 0 to 3 give 65, 69, 72
    // and 77.
    Add(s, Fm(1, 1.1f, 1.0f), Arpeggio(chords, kBar, "0 . 1 . 2 . 1 . 3 . 2 . 1 . 2 .", 4, 0.55f, 2), 0.3f, -0.3f, 0.35f);
    Add(s, BassSynth(Wave::Triangle, 500, 300, 0.2f), Bass(chords, kBar, "r---..5-r---..8.", 2, 0.7f), 0.45f, 0, 0.05f);
    // Line gives each token two steps, so eight tokens make a 16-step bar; the opening A5 with its
    // three holds lasts 8 steps.
    std::vector<Note> bells = Line("A5 - - - C6 - A5 - | G5 - - - E5 - - - | F5 - A5 - D6 - C6 - | Bb5 - - - - - . . |"
                                   "A5 - C6 - F6 - E6 - | D6 - C6 - G5 - - - | F5 - G5 - A5 - Bb5 - | C6 - - - - - . . |"
                                   "D6 - - - C6 - A5 - | Bb5 - - - A5 - F5 - | A5 - - - G5 - F5 - | E5 - - - G5 - - - |"
                                   "F5 - A5 - D6 - F6 - | E6 - D6 - - - Bb5 - | A5 - - - G5 - - - | E5 - G5 - C6 - - -",
                                   0, 0.6f);
    Add(s, Fm(3.5f, 1.6f, 0.9f), bells, 0.28f, 0.25f, 0.5f);
    Add(s, Shaker(), Drums("x.o.x.o.x.o.x.o.", 0, 16), 0.18f, 0.4f, 0.1f);
    // Wood block and kick both enter at bar 4 and run for 12 bars, up to the loop's end, so each
    // time round the first four bars are thinner again.
    Add(s, WoodBlock(), Drums("....x.......x...", 4, 12, 79), 0.12f, -0.4f, 0.2f);
    Add(s, Kick(0.5f), Drums("x.......x.......", 4, 12), 0.35f, 0, 0);
    return s;
}

Song Track1() {
    // G major, the forest: harp arpeggios and a flute over a warm bass and light drums.
    Song s = Start("Track1");
    s.reverbRoom = 0.65f;
    const char* a = "G D Em C G D C D";
    const char* b = "Em C G D Em C Am D";
    // The added spaces keep the sections' symbols apart. Without the first one, "D" and "Em" would
    // join into one token, read as plain D major, and the chords after it would come a bar early.
    const std::string chords = std::string(a) + " " + b + " " + a;
    Add(s, Pluck(0.55f, 1.8f), Arpeggio(chords, kBar, "0 1 2 3 4 3 2 1 0 1 2 3 4 3 2 1", 4, 0.6f), 0.3f, -0.35f, 0.3f);
    Add(s, Pad(Wave::Triangle, 1500, Adsr{0.4f, 0.5f, 0.8f, 0.8f}, 3, 8), Chords(chords, kBar, 3, 0.5f), 0.15f, 0.3f, 0.4f);
    Add(s, BassSynth(Wave::Triangle, 450, 700, 0.12f), Bass(chords, kBar, "r--.r-5-r--.8-5-", 2, 0.75f), 0.45f);
    const char* themeA = "D5 - G5 - B5 - - - | A5 - - - F#5 - D5 - | E5 - G5 - B5 - A5 - | G5 - - - E5 - - - |"
                         "D5 - G5 - B5 - D6 - | C6 - B5 - A5 - F#5 - | G5 - E5 - C5 - E5 - | D5 - - - - - . .";
    const char* themeB = "B5 - - - G5 - E5 - | G5 - - - E5 - C5 - | D5 - G5 - B5 - D6 - | A5 - - - - - F#5 - |"
                         "G5 - A5 - B5 - E6 - | D6 - C6 - B5 - G5 - | A5 - C6 - E5 - A5 - | F#5 - - - A5 - - -";
    std::vector<Note> flute = Line(themeA, 0, 0.7f);
    // The tune runs A, B, A from bars 0, 8 and 16, in step with the chord sections. Append does
    // not shift notes, so each Line call has to name its own starting bar.
    Append(flute, Line(themeB, 8, 0.75f));
    Append(flute, Line(themeA, 16, 0.7f));
    Add(s, Flute(), flute, 0.32f, 0.1f, 0.4f);
    // The last pass doubles the tune on a bell, an octave down.
    Add(s, Fm(3.5f, 1.4f, 0.7f), Line(themeA, 16, 0.5f, -12), 0.16f, -0.2f, 0.4f);
    Add(s, Kick(0.7f), Drums("x.......x.x.....", 0, 24), 0.5f);
    Add(s, Snare(0.3f), Drums("....x.......x...", 0, 24), 0.22f, 0.1f, 0.2f);
    Add(s, HiHat(), Drums("o.x.o.x.o.x.o.xo", 0, 24), 0.16f, 0.3f, 0.05f);
    return s;
}

Song Track2() {
    // D minor, the canyon: a plucked guitar on eighths, a lonely whistle, toms and a shaker.
    Song s = Start("Track2");
    s.reverbRoom = 0.85f;  // wide open rock
    s.reverbDamping = 0.3f;
    const char* chords = "Dm C Dm Am Dm C Bb A Bb C Dm Dm Bb C A A Gm Dm A Dm";
    Add(s, Pluck(0.4f, 1.2f), Arpeggio(chords, kBar, "0 . 1 2 . 1 2 . 0 . 1 2 . 1 3 .", 3, 0.7f), 0.34f, -0.3f, 0.35f);
    Add(s, BassSynth(Wave::Saw, 300, 500, 0.1f), Bass(chords, kBar, "r-.r..5.r-.r..8.", 2, 0.75f), 0.4f);
    // The tune is written an octave below where it sounds: the transpose of 12 turns the opening
    // A4 (69) into 81. It covers 16 bars, which leaves the last four of the 20 to the band.
    std::vector<Note> whistle =
        Line("A4 - - - D5 - - - | E5 - D5 - C5 - - - | D5 - - - A4 - F4 - | E4 - - - - - . . |"
             "A4 - - - D5 - F5 - | G5 - F5 - E5 - C5 - | D5 - - - F5 - D5 - | C#5 - - - - - . . |"
             "F5 - - - D5 - - - | E5 - - - G5 - - - | A5 - - - F5 - D5 - | F5 - E5 - D5 - - - |"
             "D5 - F5 - Bb5 - A5 - | G5 - E5 - C5 - E5 - | E5 - - - C#5 - - - | A4 - - - - - . .",
             0, 0.7f, 12);
    Add(s, Lead(Wave::Triangle, 3000, Adsr{0.04f, 0.1f, 0.85f, 0.25f}, 0.35f), whistle, 0.3f, 0.2f, 0.6f);
    Add(s, Tom(), Drums("x..x..x.x..x..x.", 0, 20, 43), 0.35f, -0.1f, 0.3f);
    // Beat gives one pitch to a whole pattern, so the higher tom needs a part of its own. Both
    // toms strike together on step 11.
    Add(s, Tom(), Drums("...........x...x", 0, 20, 50), 0.25f, 0.25f, 0.3f);
    Add(s, Shaker(), Drums("x.o.x.o.x.o.x.o.", 0, 20), 0.2f, 0.4f, 0.1f);
    Add(s, Kick(0.6f), Drums("x.......x.......", 0, 20), 0.4f);
    return s;
}

Song Track3() {
    // A minor pentatonic, the jungle: a marimba ostinato over congas and wood, a flute in the middle.
    Song s = Start("Track3");
    s.reverbRoom = 0.6f;
    s.reverbDamping = 0.55f;
    const char* chords = "Am G F Em Dm Am F G Am G F Em";
    // Twelve chords of two bars each fill the 24 bars. The arpeggio and bass patterns are 32 steps
    // long to match; a 16-step pattern would play twice over each chord.
    const int two = 2 * kBar;
    Add(s, Fm(4, 1.8f, 0.22f),
        Arpeggio(chords, two, "0 . 2 1 . 2 0 . 1 . 2 . 3 . 2 1 0 . 2 1 . 2 0 . 1 . 3 . 4 . 2 .", 4, 0.7f), 0.34f, -0.25f,
        0.25f);
    Add(s, Pad(Wave::Saw, 800, Adsr{0.8f, 0.5f, 0.8f, 1.f}, 3, 14), Chords(chords, two, 3, 0.45f), 0.13f, 0.2f, 0.5f);
    // '3' takes the third from the chord itself, so it is three semitones above the root over Am
    // (33 to 36) and four over G (31 to 35).
    Add(s, BassSynth(Wave::Square, 350, 600, 0.1f), Bass(chords, two, "r-.r..5.r-.8.5..r-.r..5.r.3.5.8.", 1, 0.8f), 0.42f);
    Add(s, Flute(),
        Line("A5 - - - F5 - D5 - | E5 - F5 - A5 - - - | C6 - - - A5 - E5 - | G5 - - - A5 - - - |"
             "F5 - A5 - C6 - A5 - | G5 - F5 - E5 - - - | D5 - E5 - G5 - B5 - | D6 - - - B5 - G5 -",
             8, 0.7f),
        0.3f, 0.15f, 0.45f);
    Add(s, Conga(), Drums("..x...x...x.x...", 0, 24, 64), 0.3f, 0.35f, 0.15f);
    Add(s, Conga(), Drums("x.....x.....x...", 0, 24, 57), 0.34f, -0.2f, 0.15f);
    Add(s, WoodBlock(), Drums("....x.......x..x", 0, 24, 84), 0.13f, 0.5f, 0.2f);
    Add(s, Shaker(), Drums("xoxoxoxoxoxoxoxo", 0, 24), 0.14f, -0.45f, 0.05f);
    Add(s, Kick(0.8f), Drums("x.........x.....", 0, 24), 0.45f);
    return s;
}

}  // namespace content::sound::songs
