// The mixer: group volumes in dB along the parent chain, exposed parameters by name.
#include "audio_testing.h"

using namespace engine;
using namespace audiotest;

namespace {

// Sets mixer parameters by name and checks their effect in the recorded sound, with music on the
// left channel and effects on the right so that one recording shows both groups. SetUp routes and
// starts the two looping sources, and the tests compare levels before and after a change as
// ratios, which keeps them independent of the absolute level. The last test checks the conversion
// from decibels to gain on its own.
class MixerTest : public AudioTest {
protected:
    AudioMixer* mixer = AudioMixer::CreateStandard("GameMixer");
    AudioSource* music = t.Make<AudioSource>("music");
    AudioSource* sfx = t.Make<AudioSource>("sfx");

    void SetUp() override {
        // Music on the left, effects on the right, so one recording measures both.
        music->clip = Tone("music", 2, 0.5f, 0.f);
        sfx->clip = Tone("sfx", 2, 0.f, 0.5f);
        music->outputAudioMixerGroup = mixer->FindGroup("Music");
        sfx->outputAudioMixerGroup = mixer->FindGroup("SFX");
        for (auto* s : {music, sfx}) {
            s->loop = true;
            s->Play();
        }
        t.Frames(1);
    }
    // Runs one frame first so that a parameter just set is in force for the whole recording, then
    // returns the music level and the effects level in that order.
    std::pair<float, float> Levels() {
        t.Frames(1);
        auto b = Record(3);
        return {b.Rms(kLeft), b.Rms(kRight)};
    }
};

}  // namespace

TEST_F(MixerTest, MusicVolumeInDecibels) {
    const auto [music0, sfx0] = Levels();
    // The ratios below divide by this level, so a silent start must stop the test here.
    ASSERT_GT(music0, 0.1f);
    struct Case {
        float db, ratio;
    };
    // Gain is 10^(dB/20), so -6.0206 dB halves the level and -20 dB leaves a tenth. From -80 dB
    // down it is exactly zero. The closing 0 dB case shows that a silenced group comes back.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0}, Case{-100, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.db);
        EXPECT_TRUE(mixer->SetFloat("MusicVolume", c.db));
        const auto [musicLevel, sfxLevel] = Levels();
        EXPECT_NEAR(musicLevel / music0, c.ratio, 0.005f);
        if (c.ratio == 0) {
            EXPECT_LT(musicLevel, 1e-7f);  // silence, not just quiet
        }
        EXPECT_NEAR(sfxLevel / sfx0, 1, 0.005f);  // other groups are untouched
    }
}

TEST_F(MixerTest, GroupGainsMultiplyDownTheChain) {
    const auto [music0, sfx0] = Levels();
    mixer->SetFloat("MasterVolume", -6.0206f);
    mixer->SetFloat("SFXVolume", -6.0206f);
    const auto [musicLevel, sfxLevel] = Levels();
    EXPECT_NEAR(musicLevel / music0, 0.5f, 0.005f);
    // Effects pass through their own group and the master, 0.5 * 0.5 = 0.25, while music meets
    // only the master's 0.5.
    EXPECT_NEAR(sfxLevel / sfx0, 0.25f, 0.005f);

    // A group of one's own, under SFX.
    AudioMixerGroup* ui = mixer->AddGroup("UI", mixer->FindGroup("SFX"));
    EXPECT_EQ(ui->parent()->name(), "SFX");
    // The new group adds no change of its own yet, so its gain is just what it inherits from SFX
    // and the master.
    EXPECT_FLOAT_EQ(ui->gain(), 0.25f);
    mixer->ExposeVolume("UIVolume", ui);
    mixer->SetFloat("UIVolume", -80);
    sfx->outputAudioMixerGroup = ui;
    EXPECT_LT(Levels().second, 1e-4f);
}

TEST_F(MixerTest, ParametersByName) {
    const float before = Levels().first;
    float value = 0;
    mixer->ExposeValue("Wetness", 0.5f);
    EXPECT_TRUE(mixer->GetFloat("Wetness", value));
    EXPECT_EQ(value, 0.5f);
    EXPECT_TRUE(mixer->SetFloat("Wetness", 3));
    EXPECT_TRUE(mixer->GetFloat("Wetness", value));
    // A plain value is not clamped: 3 comes back as 3, unlike the colour below.
    EXPECT_EQ(value, 3.f);
    EXPECT_NEAR(Levels().first, before, 1e-4f);  // a plain value is only stored
    EXPECT_TRUE(mixer->ClearFloat("Wetness"));
    EXPECT_TRUE(mixer->GetFloat("Wetness", value));
    // Clearing returns a parameter to the value it was exposed with, not to zero.
    EXPECT_EQ(value, 0.5f);

    // A colour reads back as the value set, clamped to 0..1, not where its glide is.
    EXPECT_TRUE(mixer->GetFloat("TimeSlowPitch", value));
    EXPECT_EQ(value, 1.f);
    EXPECT_TRUE(mixer->SetFloat("TimeSlowPitch", -2));
    EXPECT_TRUE(mixer->GetFloat("TimeSlowPitch", value));
    EXPECT_EQ(value, 0.f);

    mixer->SetFloat("SFXVolume", -12);
    EXPECT_TRUE(mixer->GetFloat("SFXVolume", value));
    EXPECT_EQ(value, -12.f);
    EXPECT_TRUE(mixer->ClearFloat("SFXVolume"));
    EXPECT_TRUE(mixer->GetFloat("SFXVolume", value));
    EXPECT_EQ(value, 0.f);

    EXPECT_FALSE(mixer->SetFloat("Reverb", 1));
    EXPECT_FALSE(mixer->SetFloat("Reverb", 1));  // set every frame by game code: warned once
    EXPECT_FALSE(mixer->GetFloat("Reverb", value));
    EXPECT_EQ(t.log().Count("no exposed parameter \"Reverb\""), 1);
    EXPECT_EQ(mixer->FindGroup("Reverb"), nullptr);
    EXPECT_EQ(mixer->AddGroup("Music"), mixer->FindGroup("Music"));  // names stay unique
    EXPECT_EQ(t.world().assets().Find<AudioMixer>("GameMixer"), mixer);
}

TEST(DecibelsTest, ToGain) {
    struct Case {
        float db, gain;
    };
    // The cases at the edges matter most: -79.9 dB still gives 10^-3.995, about 1.0116e-4, but -80
    // dB gives 0 and not 1e-4. At the top, 40 dB would be a gain of 100 and is capped at 10.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{6.0206f, 2}, Case{-79.9f, 1.0116e-4f},
                   Case{-80, 0}, Case{-200, 0}, Case{40, 10}}) {
        SCOPED_TRACE(c.db);
        // The tolerance is relative, as the gains span five orders of magnitude; the small
        // constant keeps it above zero when the expected gain is 0.
        EXPECT_NEAR(DecibelsToGain(c.db), c.gain, c.gain * 1e-3f + 1e-9f);
    }
    // Not-a-number must end as silence, since it would otherwise spread through every product of
    // gains.
    EXPECT_EQ(DecibelsToGain(std::nanf("")), 0.f);
}
