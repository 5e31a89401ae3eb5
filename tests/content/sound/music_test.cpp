// The music loops: their length, tempo, character and seamless loop.
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "content/sound/sound.h"
#include "sound_testing.h"

using namespace content::sound;
using namespace soundtest;

namespace {
constexpr int kRate = 24000;

// Each track rendered once for all the tests here.
const std::vector<float>& Loop(std::string_view id) {
    static std::map<std::string, std::vector<float>, std::less<>> loops;
    auto it = loops.find(id);
    if (it == loops.end()) it = loops.emplace(std::string(id), MusicLoop(id, kRate)).first;
    return it->second;
}

bool IsChase(std::string_view id) { return id.starts_with("Chase"); }
}  // namespace

TEST(MusicTest, TheSevenTracksEachInItsOwnKeyAndTempo) {
    std::set<std::string> ids, keys;
    float fastestCalm = 0, slowestChase = 1000;
    for (const MusicInfo& m : MusicTracks()) {
        ids.insert(std::string(m.id));
        keys.insert(std::string(m.key));
        if (IsChase(m.id)) slowestChase = std::min(slowestChase, m.bpm);
        else fastestCalm = std::max(fastestCalm, m.bpm);
        EXPECT_GE(m.seconds(), 30) << m.id;
        EXPECT_LE(m.seconds(), 90) << m.id;
        EXPECT_EQ(FindMusic(m.id), &m);
    }
    EXPECT_EQ(ids, (std::set<std::string>{"Menu", "Track1", "Track2", "Track3", "Chase1", "Chase2", "Chase3"}));
    EXPECT_EQ(keys.size(), 7u);
    EXPECT_GT(slowestChase, fastestCalm);  // the chases are faster
    EXPECT_EQ(FindMusic("None"), nullptr);
    EXPECT_TRUE(MusicLoop("None", kRate).empty());
}

TEST(MusicTest, LoopsHaveTheirLengthAndStayInRange) {
    for (const MusicInfo& m : MusicTracks()) {
        SCOPED_TRACE(m.id);
        const auto& pcm = Loop(m.id);
        EXPECT_EQ(pcm.size(), 2 * static_cast<size_t>(std::llround(m.seconds() * kRate)));
        EXPECT_TRUE(AllFinite(pcm));
        EXPECT_LE(Peak(pcm), 0.9f);
        const auto left = Channel(pcm, 2, 0), right = Channel(pcm, 2, 1);
        EXPECT_GT(Rms(left), 0.05f);
        EXPECT_NE(left, right);  // stereo, instruments placed across it
        // Music all the way through: no second of it is silent.
        for (size_t s = 0; s + kRate <= left.size(); s += kRate)
            EXPECT_GT(Rms(std::vector<float>(left.begin() + static_cast<std::ptrdiff_t>(s),
                                             left.begin() + static_cast<std::ptrdiff_t>(s + kRate))),
                      0.01f)
                << "at " << s / kRate << " s";
        // The end runs into the start with no jump.
        EXPECT_LT(SeamRoughness(left), 1.5f);
        EXPECT_LT(SeamRoughness(right), 1.5f);
    }
}

TEST(MusicTest, NotesFallOnASteadyGridAtTheTrackTempo) {
    for (const MusicInfo& m : MusicTracks()) {
        SCOPED_TRACE(m.id);
        const auto& pcm = Loop(m.id);
        std::vector<float> mono(pcm.size() / 2);
        for (size_t i = 0; i < mono.size(); ++i) mono[i] = pcm[2 * i] + pcm[2 * i + 1];
        const auto onsets = Onsets(mono, kRate);
        // Plenty of attacks, and nearly all of them on the sixteenth-note grid (to within the 5 ms
        // the onsets are read to): a drifting or wrong tempo scatters them off it.
        const double step = 60.0 / m.bpm / 4;
        EXPECT_GE(onsets.size(), static_cast<size_t>(m.bars));
        int onGrid = 0;
        for (double t : onsets) {
            const double offset = std::fmod(t, step);
            if (offset > step - 0.0075 || offset < 0.0025) ++onGrid;
        }
        EXPECT_GT(onGrid, 0.9 * static_cast<double>(onsets.size()))
            << onGrid << " of " << onsets.size() << " onsets on the grid";
        // The same grid at a slightly wrong tempo does not fit: the test can tell tempi apart.
        const double wrong = step * 1.03;
        int onWrong = 0;
        for (double t : onsets) {
            const double offset = std::fmod(t, wrong);
            if (offset > wrong - 0.0075 || offset < 0.0025) ++onWrong;
        }
        EXPECT_LT(onWrong, 0.5 * static_cast<double>(onsets.size()));
    }
}

TEST(MusicTest, TheSameTrackTwiceIsTheSameAndTracksDiffer) {
    EXPECT_EQ(MusicLoop("Chase2", kRate), Loop("Chase2"));
    EXPECT_NE(Loop("Track1"), Loop("Track2"));
}
