// The sequencer: notes land on their steps, the song has its length, and the loop closes.
#include "content/sound/instruments.h"
#include "content/sound/patterns.h"
#include "content/sound/sequencer.h"
#include "sound_testing.h"

using namespace content::sound;
using namespace soundtest;

namespace {
constexpr int kRate = 24000;

// A test instrument: a 5 ms burst at the note's level, then `tail` seconds of a quieter hum.
Instrument Blip(float tail = 0) {
    return [tail](const NoteEvent& e) {
        Mono out(Samples(0.005f + tail, e.rate), 0.f);
        for (size_t i = 0; i < out.size(); ++i) out[i] = i < Samples(0.005f, e.rate) ? e.velocity : 0.01f;
        return out;
    };
}
}  // namespace

TEST(SequencerTest, NotesStartOnTheirStepsAndTheSongHasItsLength) {
    Song song;
    song.bpm = 125;  // a step is 0.12 s
    song.bars = 2;
    song.reverbRoom = 0;
    song.parts.push_back({Blip(), {{0, 1, 60, 0.5f}, {5, 1, 60, 0.5f}, {31, 1, 60, 0.5f}}, 1, -1, 0});
    EXPECT_EQ(song.steps(), 32);
    EXPECT_DOUBLE_EQ(song.seconds(), 3.84);
    const Stereo pcm = RenderSong(song, kRate);
    ASSERT_EQ(pcm.size(), 2u * 92160);
    const auto left = Channel(pcm, 2, 0), right = Channel(pcm, 2, 1);
    for (int step : {0, 5, 31}) {
        SCOPED_TRACE(step);
        const size_t at = StepSample(song, step, kRate);
        EXPECT_EQ(at, static_cast<size_t>(step * 2880));
        EXPECT_GT(left[at], 0.3f);      // panned hard left
        EXPECT_LT(std::fabs(right[at]), 1e-6f);
        if (at > 0) {
            EXPECT_LT(std::fabs(left[at - 1]), 1e-6f);  // not a sample early
        }
    }
    EXPECT_LT(Peak(std::vector<float>(left.begin() + 200, left.begin() + 5 * 2880)), 1e-6f);
}

TEST(SequencerTest, TailsPastTheEndRingIntoTheStart) {
    Song song;
    song.bpm = 120;
    song.bars = 1;
    song.reverbRoom = 0;
    song.parts.push_back({Blip(0.5f), {{15, 1, 60, 1}}, 1, 0, 0});  // the last step, ringing 0.5 s
    const auto mono = Channel(RenderSong(song, kRate), 2, 0);
    ASSERT_EQ(mono.size(), static_cast<size_t>(2 * kRate));
    const size_t last = StepSample(song, 15, kRate);
    const size_t tailEnd = last + Samples(0.505f, kRate) - mono.size();
    EXPECT_GT(std::fabs(mono[tailEnd / 2]), 0.001f);  // the hum, folded onto the start
    EXPECT_LT(std::fabs(mono[tailEnd + 10]), 1e-6f);
}

TEST(SequencerTest, ReverbRingsRoundTheLoop) {
    Song song;
    song.bpm = 120;
    song.bars = 2;
    song.parts.push_back({Blip(), {{28, 1, 60, 1}}, 1, 0, 1});  // late in the loop, all into the reverb
    const auto mono = Channel(RenderSong(song, kRate), 2, 0);
    // The reverb of the late note is heard at the start of the next pass.
    EXPECT_GT(Rms(std::vector<float>(mono.begin(), mono.begin() + kRate / 4)), 1e-4f);
    EXPECT_LT(SeamRoughness(mono), 1.5f);
}

TEST(SequencerTest, LoudSongsArePulledBackUnderFullScale) {
    Song song;
    song.bars = 1;
    song.parts.push_back({Blip(), Repeat({{0, 1, 60, 1}}, 1, 16), 4, 0, 0});
    const Stereo pcm = RenderSong(song, kRate);
    EXPECT_NEAR(Peak(pcm), 0.9f, 1e-4f);
}

TEST(SequencerTest, InstrumentsSoundAtTheirPitchAndStayInRange) {
    // Pitched instruments, one held A3 each: heard at 220 Hz, within -1..1, and silent at the end.
    struct Case {
        const char* name;
        Instrument instrument;
    };
    const Case cases[] = {
        {"pluck", Pluck()},
        {"fm", Fm(1, 0.5f, 1)},
        {"pad", Pad(Wave::Triangle, 2000, Adsr{})},
        {"lead", Lead(Wave::Triangle, 3000, Adsr{}, 0)},
        {"flute", Flute()},
        {"brass", Brass(0.2f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mono pcm = c.instrument(NoteEvent{220, 0.5f, 1, kRate, 3});
        ASSERT_GT(pcm.size(), static_cast<size_t>(kRate / 2));
        EXPECT_TRUE(AllFinite(pcm));
        EXPECT_LE(Peak(pcm), 1.f);
        EXPECT_GT(Peak(pcm), 0.1f);
        // Harmonics add crossings; the fundamental's period shows in the autocorrelation instead.
        const std::vector<float> held(pcm.begin() + kRate / 10, pcm.begin() + kRate * 4 / 10);
        int bestLag = 0;
        double best = -1e9;
        for (int lag = kRate / 400; lag <= kRate / 150; ++lag) {
            double sum = 0;
            for (size_t i = 0; i + static_cast<size_t>(lag) < held.size(); ++i) sum += held[i] * held[i + static_cast<size_t>(lag)];
            if (sum > best) best = sum, bestLag = lag;
        }
        EXPECT_NEAR(static_cast<float>(kRate) / static_cast<float>(bestLag), 220, 5);
        EXPECT_LT(std::fabs(pcm.back()), 0.01f);
    }
}

TEST(SequencerTest, DrumsAreShortHitsInRange) {
    struct Case {
        const char* name;
        Instrument instrument;
        float maxSeconds;
    };
    const Case cases[] = {
        {"kick", Kick(), 0.5f},    {"snare", Snare(), 0.3f},   {"hat", HiHat(), 0.1f},
        {"open hat", HiHat(true), 0.5f}, {"clap", Clap(), 0.35f}, {"tom", Tom(), 0.55f},
        {"shaker", Shaker(), 0.15f}, {"conga", Conga(), 0.4f},  {"wood block", WoodBlock(), 0.15f},
        {"timpani", Timpani(), 2.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mono pcm = c.instrument(NoteEvent{110, 0.1f, 1, kRate, 5});
        EXPECT_LE(static_cast<float>(pcm.size()) / kRate, c.maxSeconds);
        EXPECT_TRUE(AllFinite(pcm));
        EXPECT_LE(Peak(pcm), 1.f);
        EXPECT_GT(Peak(pcm), 0.05f);
        // The hit is at the front: the first fifth holds most of the energy.
        const std::vector<float> front(pcm.begin(), pcm.begin() + static_cast<std::ptrdiff_t>(pcm.size() / 5));
        const std::vector<float> back(pcm.end() - static_cast<std::ptrdiff_t>(pcm.size() / 5), pcm.end());
        EXPECT_GT(Rms(front), 4 * Rms(back));
        // Half the velocity, half the level.
        EXPECT_NEAR(Peak(c.instrument(NoteEvent{110, 0.1f, 0.5f, kRate, 5})) / Peak(pcm), 0.5f, 0.2f);
    }
}
