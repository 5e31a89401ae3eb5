// The standard mixer's "TimeSlowPitch" colour: lower pitch and a low-pass on music and effects at 0,
// normal sound at 1, with a short glide between in unscaled time.
#include "audio_testing.h"
#include "platform/core/time.h"

using namespace engine;
using namespace audiotest;

namespace {

class SlowMotionTest : public AudioTest {
protected:
    AudioMixer* mixer = AudioMixer::CreateStandard("GameMixer");

    // A looping source of `clip` into the mixer group `group`.
    AudioSource* Play(const char* group, AudioClip* clip) {
        auto* source = t.Make<AudioSource>(group);
        source->clip = clip;
        source->loop = true;
        source->outputAudioMixerGroup = mixer->FindGroup(group);
        source->Play();
        return source;
    }
};

}  // namespace

TEST_F(SlowMotionTest, ZeroLowersThePitchOfMusicAndEffectsAndOneRestoresIt) {
    // Effects on the left, music on the right, ambience on both: each read from its own channel.
    Play("SFX", Tone("sfx", 2, 0.4f, 0.f));
    Play("Music", Tone("music", 2, 0.f, 0.4f));
    t.Frames(2);
    auto heard = Record(6);
    EXPECT_NEAR(Frequency(heard, kLeft), kToneHz, 10);
    EXPECT_NEAR(Frequency(heard, kRight), kToneHz, 10);

    mixer->SetFloat("TimeSlowPitch", 0);
    t.Frames(24);  // past the glide
    heard = Record(6);
    EXPECT_NEAR(Frequency(heard, kLeft), 0.75f * kToneHz, 10);
    EXPECT_NEAR(Frequency(heard, kRight), 0.75f * kToneHz, 10);

    mixer->SetFloat("TimeSlowPitch", 1);
    t.Frames(24);
    heard = Record(6);
    EXPECT_NEAR(Frequency(heard, kLeft), kToneHz, 10);
    EXPECT_NEAR(Frequency(heard, kRight), kToneHz, 10);
}

TEST_F(SlowMotionTest, AmbienceAndUnroutedSoundsKeepTheirPitch) {
    Play("Ambience", Tone("wind", 2, 0.4f, 0.f));
    auto* plain = t.Make<AudioSource>("plain");
    plain->clip = Tone("plain", 2, 0.f, 0.4f);
    plain->loop = true;
    plain->Play();
    mixer->SetFloat("TimeSlowPitch", 0);
    t.Frames(24);
    const auto heard = Record(6);
    EXPECT_NEAR(Frequency(heard, kLeft), kToneHz, 10);
    EXPECT_NEAR(Frequency(heard, kRight), kToneHz, 10);
}

TEST_F(SlowMotionTest, GlidesOverAThirdOfASecondOfUnscaledTime) {
    Play("SFX", Tone("sfx", 4, 0.4f));
    t.Frames(2);
    Time::timeScale = 0;  // slow motion at its extreme: the glide still runs
    mixer->SetFloat("TimeSlowPitch", 0);
    const AudioBuffer glide = Record(30);
    // Frequency over 0.05 s windows: falls steadily from 480 to 360 Hz over 0.3 s, then holds.
    float previous = kToneHz + 10;
    for (double at = 0; at < 0.45; at += 0.05) {
        SCOPED_TRACE(at);
        const float hz = Frequency(glide.Slice(at, at + 0.05), kLeft);
        const float progress = static_cast<float>(std::min(1.0, (at + 0.025) / 0.3));
        EXPECT_NEAR(hz, kToneHz * (1 - 0.25f * progress), 25);
        EXPECT_LE(hz, previous + 5);
        previous = hz;
    }
    // Setting the same value again every frame (as game code does) does not restart the glide.
    mixer->SetFloat("TimeSlowPitch", 1);
    t.Frames(9);
    mixer->SetFloat("TimeSlowPitch", 1);
    t.Frames(12);
    EXPECT_NEAR(Frequency(Record(6), kLeft), kToneHz, 10);
}

TEST_F(SlowMotionTest, DullsHighFrequencies) {
    if (!audio.canFilter()) GTEST_SKIP() << "OpenAL without EFX: the colour is pitch only";
    // A high tone on the left, a low one on the right, both effects.
    Play("SFX", Tone("high", 2, 0.4f, 0.f, 6000));
    Play("SFX", Tone("low", 2, 0.f, 0.4f, 240));
    t.Frames(2);
    auto normal = Record(6);
    mixer->SetFloat("TimeSlowPitch", 0);
    t.Frames(24);
    auto slow = Record(6);
    EXPECT_LT(slow.Rms(kLeft) / normal.Rms(kLeft), 0.45f);
    EXPECT_GT(slow.Rms(kRight) / normal.Rms(kRight), 0.95f);

    mixer->SetFloat("TimeSlowPitch", 1);
    t.Frames(24);
    auto back = Record(6);
    EXPECT_NEAR(back.Rms(kLeft) / normal.Rms(kLeft), 1, 0.02f);
}

TEST(MixerColourTest, ColoursMultiplyDownTheGroupChain) {
    testkit::TestWorld t;
    auto* mixer = AudioMixer::CreateStandard("mixer");
    AudioMixerGroup* sfx = mixer->FindGroup("SFX");
    AudioMixerGroup* ui = mixer->AddGroup("UI", sfx);
    mixer->ExposeColour("Underwater", {ui}, MixerColour{0.5f, 0.1f, 0}, 1);
    mixer->SetFloat("TimeSlowPitch", 0);
    mixer->SetFloat("Underwater", 0);
    t.Frames(30);
    EXPECT_NEAR(sfx->pitch(), 0.75f, 1e-5f);
    EXPECT_NEAR(ui->pitch(), 0.375f, 1e-5f);
    EXPECT_NEAR(ui->lowpassGainHF(), 0.025f, 1e-5f);
    EXPECT_EQ(mixer->FindGroup("Ambience")->pitch(), 1.f);
    mixer->SetFloat("Underwater", 0.5f);  // no glide: at once, half way
    EXPECT_NEAR(ui->pitch(), 0.75f * 0.75f, 1e-5f);

    // Exposing the name again replaces the colour and the groups it acts on.
    mixer->ExposeColour("Underwater", {mixer->FindGroup("Music")}, MixerColour{0.5f, 1, 0}, 0);
    EXPECT_NEAR(ui->pitch(), 0.75f, 1e-5f);
    EXPECT_NEAR(mixer->FindGroup("Music")->pitch(), 0.75f * 0.5f, 1e-5f);
}
