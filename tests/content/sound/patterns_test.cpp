// The notation the scores are written in.
#include "content/sound/patterns.h"
#include "sound_testing.h"

using namespace content::sound;

namespace {
struct Expect {
    int step, length;
    float pitch;
};
// Velocity is not compared here, so tests that care about it check it themselves. The size
// assertion returns from this helper before an index could run past the notes.
void ExpectNotes(const std::vector<Note>& notes, std::initializer_list<Expect> expected) {
    ASSERT_EQ(notes.size(), expected.size());
    size_t i = 0;
    for (const Expect& e : expected) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notes[i].step, e.step);
        EXPECT_EQ(notes[i].length, e.length);
        EXPECT_EQ(notes[i].pitch, e.pitch);
        ++i;
    }
}
}  // namespace

TEST(PatternsTest, NoteNames) {
    struct Case {
        const char* name;
        int midi;
    };
    // Numbers are 12 * (octave + 1) plus the semitone: F#5 is 72 + 6 = 78. In "B-1" the minus
    // belongs to the octave, giving 0 + 11. Names that cannot be parsed give -1.
    for (Case c : {Case{"C4", 60}, Case{"A4", 69}, Case{"F#5", 78}, Case{"Bb2", 46}, Case{"B-1", 11}, Case{"C-1", 0},
                   Case{"H4", -1}, Case{"C", -1}, Case{"C#", -1}, Case{"-", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseNote(c.name), c.midi);
    }
}

TEST(PatternsTest, MelodiesHoldRestAndSkipBarLines) {
    // Tokens count from step 4. C4 and two holds fill 4 to 6, the rest takes 7, E4 falls on 8, and
    // the bar line uses no step, so G4 starts on 9.
    ExpectNotes(Melody("C4 - - . E4 | G4 - F#4!", 4), {{4, 3, 60}, {8, 1, 64}, {9, 2, 67}, {11, 1, 66}});
    // Here a token lasts 2 steps and pitches rise by 12: A4 with its hold starts at 16 with length
    // 4 and pitch 69 + 12 = 81.
    const auto eighths = Melody("A4 - B4 . C5", 16, 0.5f, 12, 2);
    ExpectNotes(eighths, {{16, 4, 81}, {20, 2, 83}, {24, 2, 84}});
    EXPECT_FLOAT_EQ(eighths[0].velocity, 0.5f);
    EXPECT_FLOAT_EQ(Melody("C4!", 0, 0.6f)[0].velocity, 0.75f);
    EXPECT_TRUE(Melody("- - .").empty());  // a hold with nothing to hold
}

TEST(PatternsTest, BeatsRepeat) {
    const auto hits = Beat("X.x.o...", 2, 40, 16);
    // The pattern is 8 steps long, so the second pass starts at 16 + 8 = 24.
    ExpectNotes(hits, {{16, 1, 40}, {18, 1, 40}, {20, 1, 40}, {24, 1, 40}, {26, 1, 40}, {28, 1, 40}});
    EXPECT_GT(hits[0].velocity, hits[1].velocity);
    EXPECT_GT(hits[1].velocity, hits[2].velocity);
}

TEST(PatternsTest, ChordSymbols) {
    struct Case {
        const char* symbol;
        std::vector<int> notes;
    };
    // Notes stack upwards from the root without wrapping into the octave, so the ninth of Eadd9 is
    // 64 + 14 = 78. An unknown root gives no notes.
    const Case cases[] = {
        {"C", {60, 64, 67}},      {"Am", {69, 72, 76}},     {"F#m7", {66, 69, 73, 76}}, {"Bb", {70, 74, 77}},
        {"G7", {67, 71, 74, 77}}, {"Dmaj7", {62, 66, 69, 73}}, {"Bdim", {71, 74, 77}},  {"Gsus4", {67, 72, 74}},
        {"Eadd9", {64, 68, 71, 78}}, {"X", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(ChordNotes(c.symbol, 4), c.notes);
    }
    EXPECT_EQ(ChordNotes("C", 2), (std::vector<int>{36, 40, 43}));
}

TEST(PatternsTest, ChordsArpeggiosAndBassFollowTheProgression) {
    ExpectNotes(Chords("C Am", 16, 4), {{0, 16, 60}, {0, 16, 64}, {0, 16, 67}, {16, 16, 69}, {16, 16, 72}, {16, 16, 76}});
    // Indices past the chord climb an octave; "." rests.
    ExpectNotes(Arpeggio("C G", 4, "0 2 . 3", 4), {{0, 1, 60}, {1, 1, 67}, {3, 1, 72}, {4, 1, 67}, {5, 1, 74}, {7, 1, 79}});
    // Digits are chord degrees above the root r: over C at 36, 5 is 43, 8 is 48 and 3 is 40. The
    // second chord repeats the rhythm 8 steps later from G at 43.
    ExpectNotes(Bass("C G", 8, "r-.5-8.3", 2), {{0, 2, 36}, {3, 2, 43}, {5, 1, 48}, {7, 1, 40},
                                              {8, 2, 43}, {11, 2, 50}, {13, 1, 55}, {15, 1, 47}});
    ExpectNotes(Repeat({{1, 2, 60, 1}}, 16, 3), {{1, 2, 60}, {17, 2, 60}, {33, 2, 60}});
}
