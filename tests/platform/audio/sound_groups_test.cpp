// Named sound groups: levels, variations and ranges, placement, stopping, the voice limit.
#include <set>

#include "audio_testing.h"

using namespace engine;
using namespace audiotest;

namespace {

class SoundGroupsTest : public AudioTest {
protected:
    AudioListener* listener = t.Make<AudioListener>("camera");
    SoundGroups& groups = t.world().Service<SoundGroups>();
    AudioClip* tone = Tone("tone", 1, 0.5f);

    // Level of one play of `name` at `volume`, heard on its own.
    float PlayLevel(const char* name, float volume = 1) {
        groups.StopAll();
        groups.PlaySound(name, volume);
        t.Frames(1);
        return Level(3);
    }
};

}  // namespace

TEST_F(SoundGroupsTest, HeardAtItsVolumeFactor) {
    groups.Register("Bush_Rustle", {tone});
    const float full = PlayLevel("Bush_Rustle");
    ASSERT_GT(full, 0.1f);
    for (float volume : {0.5f, 0.25f, 0.f}) {
        SCOPED_TRACE(volume);
        EXPECT_NEAR(PlayLevel("Bush_Rustle", volume) / full, volume, 0.005f);
    }
    groups.Register("Quiet", {tone}, {0.5f, 0.5f});
    EXPECT_NEAR(PlayLevel("Quiet", 0.5f) / full, 0.25f, 0.005f);  // the group's factor times the play's
}

TEST_F(SoundGroupsTest, StopsOnStopAllOfSoundAndWhenDone) {
    SoundGroupSettings rain;
    rain.variations = {tone};
    rain.loop = true;
    groups.Register("Rain", rain);
    groups.Register("Blip", {Tone("blip", 0.2f, 0.5f)});

    EXPECT_FALSE(groups.IsPlaying("Rain"));
    groups.PlaySound("Rain");
    groups.PlaySound("Rain");
    groups.PlaySound("Blip");
    EXPECT_EQ(groups.PlayingCount("Rain"), 2);
    t.Frames(90);  // well past the clip's end: a looping group goes on
    EXPECT_TRUE(groups.IsPlaying("Rain"));
    EXPECT_FALSE(groups.IsPlaying("Blip"));

    groups.StopAllOfSound("Rain");
    EXPECT_FALSE(groups.IsPlaying("Rain"));
    t.Frames(1);
    EXPECT_LT(Level(), 1e-4f);
}

TEST_F(SoundGroupsTest, ABurstOf200PlaysStaysWithinTheLimits) {
    SoundGroupSettings squawk, flap;
    squawk.variations = {Tone("squawk", 1, 0.05f)};
    squawk.voices = 6;
    flap.variations = {Tone("flap", 1, 0.05f)};
    flap.voices = 8;
    groups.Register("Squack", squawk);
    groups.Register("Flap", flap);
    groups.SetVoiceLimit(10);
    groups.PlaySound("Squack");
    t.Frames(1);
    const float one = Level(1);

    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(groups.PlaySound(i % 3 == 0 ? "Flap" : "Squack"));
        if (i % 20 == 19) t.Frames(1);  // some of the burst within a frame, some across frames
        ASSERT_LE(groups.PlayingCount("Squack"), 6);
        ASSERT_LE(groups.PlayingCount("Flap"), 8);
        ASSERT_LE(groups.TotalPlaying(), 10);
    }
    EXPECT_EQ(groups.TotalPlaying(), 10);
    t.Frames(1);
    // What is heard is at most ten voices' worth (in phase at worst), and not silence.
    const float heard = Level(1);
    EXPECT_GT(heard, one);
    EXPECT_LE(heard, 10 * one * 1.01f);
}

TEST_F(SoundGroupsTest, TheOldestOrTheQuietestVoiceYields) {
    // Variations told apart by channel: each play's place in the mix shows which voice it took.
    AudioClip* left = Tone("left", 2, 0.5f, 0.f);
    AudioClip* right = Tone("right", 2, 0.f, 0.5f);
    for (VoiceSteal steal : {VoiceSteal::Oldest, VoiceSteal::Quietest}) {
        SCOPED_TRACE(steal == VoiceSteal::Oldest ? "oldest" : "quietest");
        SoundGroupSettings s;
        s.voices = 2;
        s.steal = steal;
        s.variations = {left};
        groups.Register("L", s);  // re-registering stops what played
        s.variations = {right};
        groups.Register("R", s);
        // One group: a loud play, then a quiet one, then a third.
        groups.PlaySound("L", 1.f);
        t.Frames(1);
        groups.PlaySound("L", 0.1f);
        t.Frames(1);
        groups.PlaySound("L", 0.5f);
        t.Frames(1);
        const float level = Record(3).Rms(kLeft) / (0.5f / std::sqrt(2.f));
        // Oldest: the loud one gave way (0.1 + 0.5); quietest: the quiet one did (1 + 0.5).
        EXPECT_NEAR(level, steal == VoiceSteal::Oldest ? 0.6f : 1.5f, 0.02f);
        EXPECT_EQ(groups.PlayingCount("L"), 2);
    }
}

TEST_F(SoundGroupsTest, TheOverallLimitSparesLoopsAndFollowsItsPolicy) {
    SoundGroupSettings rain;
    rain.variations = {Tone("rain", 0.5f, 0.f, 0.2f)};  // right
    rain.loop = true;
    groups.Register("Rain", rain);
    SoundGroupSettings chirp;
    chirp.variations = {Tone("chirp", 2, 0.2f, 0.f)};  // left
    chirp.voices = 10;
    groups.Register("Chirp", chirp);
    groups.SetVoiceLimit(3, VoiceSteal::Quietest);

    groups.PlaySound("Rain", 0.01f);  // the quietest and oldest of all, but a loop
    groups.PlaySound("Chirp", 1);
    groups.PlaySound("Chirp", 0.2f);
    groups.PlaySound("Chirp", 0.6f);  // over the limit: the 0.2 chirp stops
    EXPECT_TRUE(groups.IsPlaying("Rain"));
    EXPECT_EQ(groups.PlayingCount("Chirp"), 2);
    t.Frames(1);
    const float chirps = Record(3).Rms(kLeft) / (0.2f / std::sqrt(2.f));
    EXPECT_NEAR(chirps, 1.6f, 0.03f);

    // Only loops left to give way: then a loop yields.
    SoundGroupSettings wind = rain;
    wind.variations = {Tone("wind", 0.5f, 0.2f, 0.f)};
    groups.Register("Wind", wind);
    groups.StopAllOfSound("Chirp");
    groups.PlaySound("Wind");
    groups.PlaySound("Wind");
    groups.PlaySound("Wind");
    EXPECT_FALSE(groups.IsPlaying("Rain"));
    EXPECT_EQ(groups.TotalPlaying(), 3);
}

TEST_F(SoundGroupsTest, StopsEverythingPlayingIntoAMixerGroup) {
    auto* mixer = AudioMixer::CreateStandard("mixer");
    AudioMixerGroup* ui = mixer->AddGroup("UI", mixer->FindGroup("SFX"));
    SoundGroupSettings s;
    s.variations = {tone};
    s.loop = true;
    s.group = mixer->FindGroup("SFX");
    groups.Register("Boost", s);
    s.group = ui;
    groups.Register("Click", s);
    s.group = mixer->FindGroup("Ambience");
    groups.Register("Wind", s);
    for (const char* name : {"Boost", "Click", "Wind"}) groups.PlaySound(name);
    groups.StopAll(mixer->FindGroup("SFX"));  // and UI below it
    EXPECT_FALSE(groups.IsPlaying("Boost"));
    EXPECT_FALSE(groups.IsPlaying("Click"));
    EXPECT_TRUE(groups.IsPlaying("Wind"));
}

TEST_F(SoundGroupsTest, DrawsVariationsVolumesAndPitchesFromTheirRanges) {
    // Two variations told apart by their channel; volume factor and pitch drawn per play.
    SoundGroupSettings s;
    s.variations = {Tone("left", 1, 0.5f, 0.f), Tone("right", 1, 0.f, 0.5f)};
    groups.Register("Reference", {s.variations[0]});
    groups.PlaySound("Reference");
    t.Frames(1);
    const float full = Record(6).Rms(kLeft);
    s.volume = {0.2f, 0.6f};
    s.pitch = {1.5f, 2.f};
    groups.Register("Squack", s);

    std::set<int> channels;
    std::set<int> levels;
    for (int i = 0; i < 12; ++i) {
        groups.StopAll();
        groups.PlaySound("Squack");
        t.Frames(1);
        auto b = Record(6);
        const int channel = b.Rms(kLeft) > b.Rms(kRight) ? kLeft : kRight;
        channels.insert(channel);
        const float ratio = b.Rms(channel) / full;
        EXPECT_GE(ratio, 0.2f - 0.005f);
        EXPECT_LE(ratio, 0.6f + 0.005f);
        levels.insert(static_cast<int>(ratio * 100));
        const float hz = Frequency(b, channel);
        EXPECT_GE(hz, 1.5f * kToneHz - 10);
        EXPECT_LE(hz, 2.f * kToneHz + 10);
    }
    EXPECT_EQ(channels.size(), 2u);
    EXPECT_GT(levels.size(), 3u);

    // A pitch given by the caller wins over the range.
    groups.StopAll();
    groups.PlaySound("Squack", 1, 1.f);
    t.Frames(1);
    auto b = Record(6);
    EXPECT_NEAR(Frequency(b, b.Rms(kLeft) > b.Rms(kRight) ? kLeft : kRight), kToneHz, 10);
}

TEST_F(SoundGroupsTest, PositionedAtAPointOrFollowingAnObject) {
    groups.Register("Boost", {tone});
    auto balance = [&] {
        t.Frames(1);
        auto b = Record(3);
        return b.Rms(kRight) / std::max(b.Rms(kLeft), 1e-6f);
    };
    groups.PlaySound3DAtPoint("Boost", {4, 0, 0});
    EXPECT_GT(balance(), 10);
    groups.StopAll();

    auto* bird = GameObject::Create("bird");
    bird->transform().SetPosition({-4, 0, 0});
    groups.PlaySound3DFollow("Boost", &bird->transform());
    EXPECT_LT(balance(), 0.1f);
    bird->transform().SetPosition({4, 0, 0});
    EXPECT_GT(balance(), 10);
    Destroy(bird);  // the sound stays where the bird last was
    t.Frames(1);
    EXPECT_TRUE(groups.IsPlaying("Boost"));
    EXPECT_GT(balance(), 10);
}

TEST_F(SoundGroupsTest, PlaysIntoItsMixerGroup) {
    auto* mixer = AudioMixer::CreateStandard("mixer");
    SoundGroupSettings s;
    s.variations = {tone};
    s.loop = true;
    s.group = mixer->FindGroup("SFX");
    groups.Register("Wind", s);
    const float full = PlayLevel("Wind");
    mixer->SetFloat("SFXVolume", -80);
    t.Frames(1);
    EXPECT_LT(Level(), full * 1e-3f);
    mixer->SetFloat("SFXVolume", 0);
    t.Frames(1);
    EXPECT_NEAR(Level() / full, 1, 0.005f);
}

TEST_F(SoundGroupsTest, UnknownGroupsWarnOnce) {
    EXPECT_FALSE(groups.PlaySound("Earthquake"));
    EXPECT_FALSE(groups.PlaySound3DAtPoint("Earthquake", {0, 0, 0}));
    EXPECT_FALSE(groups.IsPlaying("Earthquake"));
    groups.StopAllOfSound("Earthquake");
    groups.Register("Empty", std::vector<AudioClip*>{});
    EXPECT_FALSE(groups.PlaySound("Empty"));
    EXPECT_EQ(t.log().Count("Earthquake"), 1);
    EXPECT_EQ(t.log().Count("Empty"), 1);
}
