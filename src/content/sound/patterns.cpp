/*
 * Turns short text patterns into lists of timed notes. Text is split at white space into tokens or
 * read one character per step, names become MIDI pitches, and a running step counter places each
 * note on the grid. Chords, Arpeggio and Bass all get their pitches from ChordNotes, so a chord
 * symbol means the same in each of them. No state is kept between calls: the caller gives the
 * first step and joins the resulting lists.
 */
#include "content/sound/patterns.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace content::sound {
namespace {

// The tokens are views into the caller's text, not copies, so that text must outlive them. Runs of
// white space count as one separator.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Trailing white space leaves i equal to start, and no empty token is added; callers rely
        // on this when they read a token's first or last character.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

int Semitone(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
    }
    return -1;
}

// Root pitch class and the rest of the symbol.
int ChordRoot(std::string_view symbol, std::string_view* rest) {
    // An empty symbol returns before rest is written, so the caller's view stays as it was.
    if (symbol.empty()) return -1;
    int root = Semitone(symbol[0]);
    size_t i = 1;
    if (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) root += symbol[i++] == '#' ? 1 : -1;
    *rest = symbol.substr(i);
    return root;
}

}  // namespace

// Takes a letter, an optional accidental and one octave digit that may carry a minus sign. "F#5"
// gives 5 + 1 = 6 for the pitch class, then (5 + 1) * 12 + 6 = 78; "C-1" gives 0.
int ParseNote(std::string_view name) {
    if (name.size() < 2) return -1;
    int pc = Semitone(name[0]);
    if (pc < 0) return -1;
    size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') pc += name[i++] == '#' ? 1 : -1;
    // A name that ends after its accidental, such as "Bb", has no octave and is refused.
    if (i >= name.size()) return -1;
    const bool negative = name[i] == '-';
    if (negative) ++i;
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    const int octave = (name[i] - '0') * (negative ? -1 : 1);
    return (octave + 1) * 12 + pc;
}

// Time moves on for each token except a bar line. A name that ParseNote can't read acts as a rest:
// it takes its steps and closes the open note.
std::vector<Note> Melody(std::string_view line, int firstStep, float velocity, int transpose, int stepsPerToken) {
    std::vector<Note> notes;
    int step = firstStep;
    bool open = false;
    for (std::string_view token : Tokens(line)) {
        if (token == "|") continue;
        if (token == "-") {
            // open is set only when a note has just been added, so back() exists here. After a
            // rest, a hold only takes up time.
            if (open) notes.back().length += stepsPerToken;
        } else if (token == ".") {
            open = false;
        } else {
            // An accent raises the velocity by a quarter, up to 1: 0.7 becomes 0.875, while 0.85
            // would give 1.0625 and is capped.
            const bool accent = token.back() == '!';
            const int pitch = ParseNote(accent ? token.substr(0, token.size() - 1) : token);
            open = pitch >= 0;
            if (open)
                notes.push_back({step, stepsPerToken, static_cast<float>(pitch + transpose),
                                 std::min(1.f, velocity * (accent ? 1.25f : 1.f))});
        }
        step += stepsPerToken;
    }
    return notes;
}

std::vector<Note> Beat(std::string_view pattern, int times, float pitch, int firstStep) {
    std::vector<Note> notes;
    const int length = static_cast<int>(pattern.size());
    for (int t = 0; t < times; ++t)
        for (int i = 0; i < length; ++i) {
            const char c = pattern[static_cast<size_t>(i)];
            const float v = c == 'X' ? 1.f : c == 'x' ? 0.75f : c == 'o' ? 0.4f : 0.f;
            // The pattern's own length sets the repeat distance: in a 16-character pattern,
            // character 4 of the third pass falls on step 2 * 16 + 4 = 36.
            if (v > 0) notes.push_back({firstStep + t * length + i, 1, pitch, v});
        }
    return notes;
}

std::vector<int> ChordNotes(std::string_view symbol, int octave) {
    // The letter is checked before ChordRoot adds the accidental, because -1 plus a sharp would
    // come out as 0 and pass for C.
    if (symbol.empty() || Semitone(symbol[0]) < 0) return {};
    std::string_view rest;
    const int root = ChordRoot(symbol, &rest);
    std::vector<int> intervals;
    // Tests go by prefix, so "maj7" and "m7" must come before the bare "m", which would take both
    // as minor triads. A suffix that matches nothing gives a major triad.
    if (rest.starts_with("maj7")) intervals = {0, 4, 7, 11};
    else if (rest.starts_with("m7")) intervals = {0, 3, 7, 10};
    else if (rest.starts_with("m")) intervals = {0, 3, 7};
    else if (rest.starts_with("dim")) intervals = {0, 3, 6};
    else if (rest.starts_with("sus4")) intervals = {0, 5, 7};
    else if (rest.starts_with("sus2")) intervals = {0, 2, 7};
    else if (rest.starts_with("7")) intervals = {0, 4, 7, 10};
    else if (rest.starts_with("add9")) intervals = {0, 4, 7, 14};
    else intervals = {0, 4, 7};
    std::vector<int> notes;
    for (int i : intervals) notes.push_back((octave + 1) * 12 + root + i);
    return notes;
}

std::vector<Note> Chords(std::string_view progression, int stepsEach, int octave, float velocity, int firstStep) {
    std::vector<Note> notes;
    int step = firstStep;
    for (std::string_view symbol : Tokens(progression)) {
        for (int pitch : ChordNotes(symbol, octave))
            notes.push_back({step, stepsEach, static_cast<float>(pitch), velocity});
        // A symbol that can't be read adds no notes but still takes its steps, so later chords
        // keep their place.
        step += stepsEach;
    }
    return notes;
}

std::vector<Note> Arpeggio(std::string_view progression, int stepsEach, std::string_view pattern, int octave,
                           float velocity, int noteSteps, int firstStep) {
    std::vector<Note> notes;
    const auto steps = Tokens(pattern);
    int chordStart = firstStep;
    for (std::string_view symbol : Tokens(progression)) {
        const auto tones = ChordNotes(symbol, octave);
        for (int i = 0; i < stepsEach && !tones.empty(); ++i) {
            // The pattern starts again with each chord and wraps if it is shorter than stepsEach.
            // It needs at least one token, as the step is taken modulo their number.
            const std::string_view token = steps[static_cast<size_t>(i) % steps.size()];
            // The digit test also protects stoi, which throws on text that does not begin with a
            // number.
            if (token == "." || !std::isdigit(static_cast<unsigned char>(token[0]))) continue;
            const int index = std::stoi(std::string(token));
            const int n = static_cast<int>(tones.size());
            // Over a triad, index 4 is tone 4 % 3 = 1 raised by 4 / 3 = 1 octave. Over a seventh
            // chord the same index is the root an octave up.
            const int pitch = tones[static_cast<size_t>(index % n)] + 12 * (index / n);
            notes.push_back({chordStart + i, noteSteps, static_cast<float>(pitch), velocity});
        }
        chordStart += stepsEach;
    }
    return notes;
}

std::vector<Note> Bass(std::string_view progression, int stepsEach, std::string_view rhythm, int octave,
                       float velocity, int firstStep) {
    std::vector<Note> notes;
    int chordStart = firstStep;
    for (std::string_view symbol : Tokens(progression)) {
        const auto tones = ChordNotes(symbol, octave);
        if (tones.empty()) continue;
        // Cleared for each chord, so a hold at the start of the rhythm can't stretch the previous
        // chord's last note.
        bool open = false;
        for (int i = 0; i < stepsEach; ++i) {
            const char c = rhythm[static_cast<size_t>(i) % rhythm.size()];
            int pitch = -1;
            if (c == 'r') pitch = tones[0];
            else if (c == '5') pitch = tones[0] + 7;
            else if (c == '8') pitch = tones[0] + 12;
            else if (c == '3') pitch = tones[1];
            if (pitch >= 0) {
                notes.push_back({chordStart + i, 1, static_cast<float>(pitch), velocity});
                open = true;
            } else if (c == '-' && open) {
                // Each hold adds one step, so "r---" is a single note of length 4.
                ++notes.back().length;
            } else {
                open = false;
            }
        }
        chordStart += stepsEach;
    }
    return notes;
}

std::vector<Note> Repeat(const std::vector<Note>& notes, int everySteps, int times) {
    std::vector<Note> out;
    for (int t = 0; t < times; ++t)
        for (Note n : notes) {
            // n is a copy, so the source notes keep their steps. The first pass is not shifted,
            // and times of 0 gives an empty list.
            n.step += t * everySteps;
            out.push_back(n);
        }
    return out;
}

// more must be a different vector from notes, since insert does not accept a range taken from the
// vector it changes.
void Append(std::vector<Note>& notes, const std::vector<Note>& more) { notes.insert(notes.end(), more.begin(), more.end()); }

}  // namespace content::sound
