// The three chase tracks: faster, with a full drum kit driving them.
#include "content/sound/music_songs.h"

namespace content::sound::songs {

Song Chase1() {
    // E minor: four on the floor, an eighth-note saw bass and a square lead.
    Song s = Start("Chase1");
    s.reverbRoom = 0.5f;
    const char* a = "Em Em C D Em Em C D";
    const char* b = "Am Em C D Am Em C B";
    // Four sections of eight one-bar chords make up the 32 bars. The lead's Line calls start at
    // bars 0, 8, 16 and 24 to meet the same sections, so a change in a section's length must be
    // carried over to them.
    const std::string chords = std::string(a) + " " + b + " " + a + " " + b;
    Add(s, BassSynth(Wave::Saw, 400, 1400, 0.08f), Bass(chords, kBar, "r.r.r.r.r.r.8.r.", 1, 0.8f), 0.42f, 0, 0.02f);
    Add(s, Pad(Wave::Saw, 1800, Adsr{0.05f, 0.3f, 0.7f, 0.3f}, 3, 10), Chords(chords, kBar, 3, 0.45f), 0.13f, 0.2f, 0.3f);
    const char* themeA = "E5 - G5 - B5 - G5 - | A5 - G5 - F#5 - E5 - | G5 - - - E5 - C5 - | D5 - F#5 - A5 - - - |"
                         "B5 - - - A5 - G5 - | F#5 - G5 - A5 - B5 - | C6 - B5 - A5 - G5 - | F#5 - - - D5 - - -";
    const char* themeB = "A5 - - - C6 - - - | B5 - - - G5 - - - | E5 - G5 - C6 - B5 - | A5 - - - F#5 - - - |"
                         "E6 - - - D6 - C6 - | B5 - A5 - G5 - B5 - | C6 - B5 - A5 - G5 - | F#5 - - - D#5 - B4 -";
    std::vector<Note> lead = Line(themeA, 0);
    Append(lead, Line(themeB, 8));
    Append(lead, Line(themeA, 16, 0.75f));
    Append(lead, Line(themeB, 24, 0.75f));
    Add(s, Lead(Wave::Square, 2600, Adsr{0.01f, 0.1f, 0.7f, 0.1f}, 0.15f), lead, 0.26f, 0.15f, 0.3f);
    // The second half adds a sixteenth-note arpeggio.
    Add(s, Lead(Wave::Saw, 3000, Adsr{0.002f, 0.06f, 0.2f, 0.05f}, 0),
        Arpeggio(std::string(a) + " " + b, kBar, "0 1 2 1 3 2 1 2 0 1 2 1 3 2 4 2", 4, 0.5f, 1, 16 * kBar), 0.13f, -0.35f,
        0.25f);
    Add(s, Kick(1), Drums("x...x...x...x...", 0, 32), 0.55f);
    Add(s, Snare(0.5f), Drums("....x.......x...", 0, 32), 0.35f, 0.05f, 0.2f);
    Add(s, HiHat(), Drums("xoxoxoxoxoxoxoxo", 0, 32), 0.14f, 0.3f, 0.05f);
    // The claps fill a single bar at the end of the first section and, in the next call, of the
    // third: bars 7 and 23, on steps 12 and 15.
    Add(s, Clap(), Drums("............x..x", 7, 1), 0.25f, -0.1f, 0.3f);
    Add(s, Clap(), Drums("............x..x", 23, 1), 0.25f, -0.1f, 0.3f);
    return s;
}

Song Chase2() {
    // C minor: a saw arpeggio racing over a broken beat and a pulsing bass.
    Song s = Start("Chase2");
    s.reverbRoom = 0.45f;
    const char* a = "Cm Ab Eb Bb Cm Ab Eb Bb";
    const char* b = "Fm Cm Ab G Fm Cm Ab G";
    const std::string chords = std::string(a) + " " + b + " " + a + " " + b;
    Add(s, Lead(Wave::Saw, 2400, Adsr{0.002f, 0.08f, 0.3f, 0.06f}, 0),
        Arpeggio(chords, kBar, "0 1 2 3 2 1 0 1 2 3 4 3 2 1 2 3", 4, 0.5f), 0.17f, -0.3f, 0.2f);
    // This bass sounds only on odd steps and leaves each beat empty. The sine part below holds the
    // same root for half a bar at a time, so the low end carries on through those gaps.
    Add(s, BassSynth(Wave::Square, 300, 1200, 0.06f), Bass(chords, kBar, ".r.r.r.r.r.r.5.8", 1, 0.8f), 0.4f);
    Add(s, BassSynth(Wave::Sine, 200, 0, 0.1f), Bass(chords, kBar, "r-------r-------", 1, 0.7f), 0.3f);
    const char* themeA = "G5 - - - Eb5 - G5 - | C6 - - - Ab5 - - - | Bb5 - G5 - Eb5 - G5 - | F5 - - - D5 - - - |"
                         "G5 - Bb5 - C6 - Eb6 - | D6 - C6 - Ab5 - C6 - | Bb5 - - - G5 - Bb5 - | D6 - - - - - . .";
    const char* themeB = "Ab5 - - - F5 - C5 - | Eb5 - G5 - C6 - - - | C6 - Bb5 - Ab5 - Eb5 - | D5 - - - G5 - B5 - |"
                         "C6 - - - Ab5 - F5 - | G5 - - - Eb5 - G5 - | Ab5 - C6 - Eb6 - C6 - | B5 - - - D6 - - -";
    // The lead waits until bar 8, so the loop opens with eight bars of arpeggio, basses and drums
    // alone.
    std::vector<Note> lead = Line(themeA, 8);
    Append(lead, Line(themeB, 16));
    Append(lead, Line(themeA, 24));
    Add(s, Lead(Wave::Square, 2200, Adsr{0.01f, 0.1f, 0.75f, 0.12f}, 0.2f), lead, 0.26f, 0.2f, 0.3f);
    Add(s, Kick(1), Drums("x.....x...x.....", 0, 32), 0.55f);
    // The 'o' hits on steps 7 and 14 play at velocity 0.4 against 0.75 for the main hits on steps
    // 4 and 12.
    Add(s, Snare(0.5f), Drums("....x..o....x.o.", 0, 32), 0.35f, 0.05f, 0.2f);
    Add(s, HiHat(), Drums("x.x.x.x.x.x.x.x.", 0, 32), 0.15f, 0.3f, 0.05f);
    Add(s, HiHat(true), Drums("..x...x...x...x.", 0, 32), 0.08f, 0.35f, 0.1f);
    return s;
}

Song Chase3() {
    // B minor, the boss chase: brass stabs, a high lead, octave bass and tom fills.
    Song s = Start("Chase3");
    s.reverbRoom = 0.55f;
    const char* a = "Bm G D A Bm G D A";
    const char* b = "Em Bm G F# Em Bm G F#";
    const char* c = "Bm G Em F# Bm G Em F#";
    // Five sections of eight bars give the 40 bars. Their order sets the bar numbers used below:
    // the third section starts at bar 16 and the repeat of the first at bar 24.
    const std::string chords = std::string(a) + " " + b + " " + c + " " + a + " " + b;
    Add(s, BassSynth(Wave::Saw, 450, 1500, 0.07f), Bass(chords, kBar, "r.8.r.8.r.8.r.8.", 1, 0.85f), 0.4f);
    Add(s, Brass(0.7f), Arpeggio(chords, kBar, "0 . . 1 . . 2 . . . 0 . 1 . . .", 3, 0.75f, 2), 0.2f, -0.2f, 0.3f);
    const char* themeA = "F#5 - - - B5 - - - | D6 - - - B5 - G5 - | A5 - - - F#5 - D5 - | E5 - - - C#5 - - - |"
                         "D5 - F#5 - B5 - C#6 - | D6 - C#6 - B5 - G5 - | F#5 - A5 - D6 - F#6 - | E6 - - - C#6 - - -";
    const char* themeB = "G5 - - - E5 - B4 - | D5 - F#5 - B5 - - - | B5 - A5 - G5 - D5 - | C#5 - - - A#4 - F#4 - |"
                         "E5 - G5 - B5 - E6 - | D6 - C#6 - B5 - F#5 - | G5 - B5 - D6 - B5 - | A#5 - - - C#6 - - -";
    std::vector<Note> lead = Line(themeA, 0);
    Append(lead, Line(themeB, 8));
    // The jump from bar 8 to bar 24 leaves bars 16 to 23 without the lead, and the held brass
    // chords and the timpani take just those bars.
    Append(lead, Line(themeA, 24, 0.75f));
    Append(lead, Line(themeB, 32, 0.75f));
    Add(s, Lead(Wave::Saw, 3200, Adsr{0.01f, 0.1f, 0.75f, 0.1f}, 0.25f), lead, 0.22f, 0.15f, 0.3f);
    // The middle section trades the tune for brass chords in the high strings' place.
    Add(s, Brass(0.9f), Chords(c, kBar, 4, 0.7f, 16 * kBar), 0.12f, 0.2f, 0.4f);
    Add(s, Kick(1), Drums("x...x...x...x.x.", 0, 40), 0.55f);
    Add(s, Snare(0.6f), Drums("....x.......x...", 0, 40), 0.35f, 0.05f, 0.2f);
    Add(s, HiHat(), Drums("xxxxxxxxxxxxxxxx", 0, 40), 0.1f, 0.3f, 0.05f);
    // The fill closes every fourth bar, from bar 3 to bar 39, ten in all. Each one is a separate
    // part, so RenderSong renders its note again with a new seed instead of reusing the first
    // fill's sound.
    for (int bar = 3; bar < 40; bar += 4) Add(s, Tom(), Drums("........x.x.xxxx", bar, 1, 45), 0.3f, -0.25f, 0.25f);
    // One stroke on the first step of each bar from 16 to 23.
    Add(s, Timpani(), Drums("x...............", 16, 8, 35), 0.3f, 0, 0.4f);
    return s;
}

}  // namespace content::sound::songs
