// The sound of every audio event: present, audible, in range, of a plausible length, repeatable.
#include <set>
#include <string>

#include "content/sound/sound.h"
#include "sound_testing.h"

using namespace content::sound;
using namespace soundtest;

namespace {
constexpr int kRate = 48000;
}

TEST(EventSoundsTest, EveryAudioEventButNullHasASound) {
    const std::set<std::string> expected = {
        "Bush_Rustle",        "Earthquake",          "FartCloud_Enter",   "FartCloud_Emit",    "FartCloud_Success",
        "TrickCloud_Emit",    "TrickCloud_Enter",    "TrickCloud_Success", "Tree_Falling",     "Rain",
        "Lightning_Flash",    "LevelSelect_Focus",   "LevelSelect_UnFocus", "LevelSelect_Play", "HeroBird_Flap",
        "HeroBird_Swoosh",    "HeroBird_Squack",     "HeroBird_Trick",    "BossBird_Squack",   "RoamingBird_Squack",
        "RoamingBird_Trick",  "BirdPickup_Activate", "UI_Button_Click",   "Boss_Stinger",      "Win_Stinger",
        "Contrail_Enter",     "Victory_Stinger",     "Failure_Stinger"};
    std::set<std::string> listed;
    for (const EventInfo& e : Events()) listed.insert(std::string(e.name));
    EXPECT_EQ(listed, expected);
    // The set above merges repeated names, so only this count can reveal an event listed twice.
    EXPECT_EQ(Events().size(), expected.size());
    EXPECT_EQ(VariationCount("NULL"), 0);
    EXPECT_TRUE(SoundEvent("NULL", 0, kRate).empty());
    // Lookup needs the whole name: a prefix of "Earthquake" finds nothing.
    EXPECT_EQ(FindEvent("Earthquak"), nullptr);
}

TEST(EventSoundsTest, EachVariationIsAudibleInRangeAndOfAPlausibleLength) {
    for (const EventInfo& e : Events()) {
        EXPECT_GE(e.variations, 1) << e.name;
        EXPECT_LE(e.pitchMin, e.pitchMax) << e.name;
        // The count looked up by name must agree with the table, since callers use it as the limit
        // for valid variation indices.
        EXPECT_EQ(VariationCount(e.name), e.variations);
        std::vector<std::vector<float>> variations;
        for (int v = 0; v < e.variations; ++v) {
            SCOPED_TRACE(testing::Message() << e.name << " #" << v);
            const auto pcm = SoundEvent(e.name, v, kRate);
            // Events are mono, one sample per frame, so size over rate is the length: 2400 samples
            // make the 0.05 s minimum.
            const double seconds = static_cast<double>(pcm.size()) / kRate;
            EXPECT_GE(seconds, 0.05);
            // Loops may last up to 20 s, one-shot sounds up to 6 s.
            EXPECT_LE(seconds, e.loop ? 20.0 : 6.0);
            EXPECT_TRUE(AllFinite(pcm));
            EXPECT_LE(Peak(pcm), 1.f);
            // Together with the upper limit this keeps the peak above 0.3 and at most 1. The RMS
            // check also rejects a sound that is a lone spike in near silence.
            EXPECT_GT(Peak(pcm), 0.3f);
            EXPECT_GT(Rms(pcm), 0.02f);
            // It starts and ends quietly (no click), unless it is a loop.
            if (!e.loop) {
                // The last sample is held to a tighter limit than the first, which leaves room for
                // a sharp attack.
                EXPECT_LT(std::fabs(pcm.back()), 0.01f);
                EXPECT_LT(std::fabs(pcm.front()), 0.1f);
            } else {
                // A loop may begin and end at any level, because its end is followed by its start;
                // what matters is that the join is no rougher than allowed.
                EXPECT_LT(SeamRoughness(pcm), 1.5f);
            }
            // Each variation is compared with all earlier ones of the same event, so every pair is
            // covered.
            for (const auto& other : variations) EXPECT_NE(other, pcm);  // each variation its own
            variations.push_back(pcm);
        }
    }
}

TEST(EventSoundsTest, LongSoundsAndShortOnesWhereTheyBelong) {
    auto seconds = [](const char* name) { return static_cast<double>(SoundEvent(name, 0, kRate).size()) / kRate; };
    EXPECT_LT(seconds("UI_Button_Click"), 0.15);
    EXPECT_LT(seconds("HeroBird_Flap"), 1);
    EXPECT_GT(seconds("Victory_Stinger"), 2);
    EXPECT_GT(seconds("Lightning_Flash"), 2.5);  // thunder rolls on
    EXPECT_TRUE(FindEvent("Rain")->loop);
    // 8 s is 384000 samples at this rate, and the tolerance of 0.001 s allows 48 samples either
    // way.
    EXPECT_NEAR(seconds("Rain"), 8, 1e-3);
}

TEST(EventSoundsTest, TheSameCallGivesTheSameSamples) {
    // 1 % count picks variation 1 where an event has several and 0 where it has just one, so the
    // index is valid for each name.
    for (const char* name : {"Lightning_Flash", "HeroBird_Squack", "Bush_Rustle", "Victory_Stinger"})
        EXPECT_EQ(SoundEvent(name, 1 % VariationCount(name), kRate), SoundEvent(name, 1 % VariationCount(name), kRate))
            << name;
}

TEST(EventSoundsTest, OtherRatesKeepTheLengthAndBadArgumentsGiveNothing) {
    for (const char* name : {"HeroBird_Swoosh", "Win_Stinger", "Rain"}) {
        SCOPED_TRACE(name);
        const double at48 = static_cast<double>(SoundEvent(name, 0, 48000).size()) / 48000;
        const double at22 = static_cast<double>(SoundEvent(name, 0, 22050).size()) / 22050;
        // Lengths are compared in seconds, not samples, and may differ by 5%, as the two rates
        // need not round to equal durations.
        EXPECT_NEAR(at22, at48, 0.05 * at48);
    }
    EXPECT_TRUE(SoundEvent("HeroBird_Flap", -1, kRate).empty());
    // Valid indices run from 0 to count - 1, so the count itself is the first one past the end.
    // Bad indices, a zero rate and unknown names all give an empty result.
    EXPECT_TRUE(SoundEvent("HeroBird_Flap", VariationCount("HeroBird_Flap"), kRate).empty());
    EXPECT_TRUE(SoundEvent("HeroBird_Flap", 0, 0).empty());
    EXPECT_TRUE(SoundEvent("Nope", 0, kRate).empty());
}
