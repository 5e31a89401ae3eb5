// The ambience loops: length, range, a seamless loop, and each sounding like its place.
#include <cmath>
#include <set>
#include <string>

#include "content/sound/sound.h"
#include "content/sound/synth.h"
#include "sound_testing.h"

using namespace content::sound;
using namespace soundtest;

namespace {
constexpr int kRate = 24000;

// Level of a band of one channel: a band-pass around `hz`.
float BandLevel(const std::vector<float>& mono, float hz) {
    Svf svf;
    svf.Set(hz, 1.5f, kRate);
    std::vector<float> band(mono.size());
    for (size_t i = 0; i < mono.size(); ++i) band[i] = svf.Process(mono[i]).band;
    return Rms(band);
}
}  // namespace

TEST(AmbienceTest, FourSeamlessStereoLoops) {
    std::set<std::string> names;
    for (std::string_view name : AmbienceNames()) {
        SCOPED_TRACE(name);
        names.insert(std::string(name));
        const auto pcm = Ambience(name, kRate);
        ASSERT_EQ(pcm.size(), 2 * static_cast<size_t>(kAmbienceSeconds * kRate));
        EXPECT_TRUE(AllFinite(pcm));
        EXPECT_LE(Peak(pcm), 1.f);
        const auto left = Channel(pcm, 2, 0), right = Channel(pcm, 2, 1);
        EXPECT_GT(Rms(left), 0.03f);
        EXPECT_GT(Rms(right), 0.03f);
        EXPECT_LT(SeamRoughness(left), 1.5f);
        EXPECT_LT(SeamRoughness(right), 1.5f);
        // The two sides are not one signal: the place surrounds the listener.
        double lr = 0, ll = 0, rr = 0;
        for (size_t i = 0; i < left.size(); ++i) lr += left[i] * right[i], ll += left[i] * left[i], rr += right[i] * right[i];
        EXPECT_LT(lr / std::sqrt(ll * rr), 0.9);
    }
    EXPECT_EQ(names, (std::set<std::string>{"forest", "canyon", "jungle", "storm"}));
    EXPECT_TRUE(Ambience("desert", kRate).empty());
    EXPECT_EQ(Ambience("storm", kRate), Ambience("storm", kRate));
}

TEST(AmbienceTest, EachSoundsLikeItsPlace) {
    auto mono = [](std::string_view name) { return Channel(Ambience(name, kRate), 2, 0); };
    const auto forest = mono("forest"), canyon = mono("canyon"), jungle = mono("jungle"), storm = mono("storm");
    // Wind is low; birdsong and insects are high; rain hisses across the top.
    auto brightness = [](const std::vector<float>& m) { return BandLevel(m, 4500) / BandLevel(m, 250); };
    EXPECT_LT(brightness(canyon), 0.2f);          // canyon: wind and little else
    EXPECT_GT(brightness(forest), brightness(canyon) * 2);  // forest: birds over the breeze
    EXPECT_GT(brightness(jungle), brightness(forest));      // jungle: insects all the time
    EXPECT_GT(BandLevel(storm, 4500), BandLevel(canyon, 4500) * 2.5f);  // storm: rain
    EXPECT_GT(BandLevel(storm, 70), BandLevel(storm, 1000) * 2);         // over a rumble
}
