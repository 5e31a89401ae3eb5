// AudioSource: what a source plays, when it stops, and how its fields are heard.
#include "audio_testing.h"
#include "platform/core/time.h"

using namespace engine;
using namespace audiotest;

namespace {

// Each test gets a fresh world, one source and a one-second mono tone. The tone is mono, so it is
// heard on both channels, which Level averages. Members are built after the base class, so the
// world exists before they use it.
class AudioSourceTest : public AudioTest {
protected:
    AudioSource* source = t.Make<AudioSource>("speaker");
    AudioClip* tone = Tone("tone", 1, 0.5f);
};

}  // namespace

TEST_F(AudioSourceTest, LevelFollowsVolumeAndMute) {
    source->clip = tone;
    source->loop = true;
    source->Play();
    t.Frames(2);
    // Later readings are divided by this one, so the expected values are plain ratios and do not
    // depend on how the mix scales a mono clip.
    const float full = Level();
    ASSERT_GT(full, 0.1f);
    struct Case {
        float volume;
        bool mute;
        float ratio;
    };
    // Volume is held to 0..1 when heard: 2 sounds like 1 and -1 is silent. Mute wins even at full
    // volume.
    for (Case c : {Case{0.5f, false, 0.5f}, Case{0.1f, false, 0.1f}, Case{2.f, false, 1.f}, Case{1.f, true, 0.f},
                   Case{-1.f, false, 0.f}}) {
        SCOPED_TRACE(c.volume);
        source->volume = c.volume;
        source->mute = c.mute;
        t.Frames(1);  // let the change settle
        EXPECT_NEAR(Level() / full, c.ratio, 0.01f);
    }
}

TEST_F(AudioSourceTest, StopAndPause) {
    source->clip = tone;
    source->Play();
    t.Frames(12);
    EXPECT_TRUE(source->isPlaying());
    // Twelve frames of 1/60 s are 0.2 s of clip time.
    EXPECT_NEAR(source->time(), 0.2f, 0.001f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Half a second is mixed here while paused, so the next check would read 0.7 if time still
    // ran.
    EXPECT_LT(Level(30), 1e-4f);
    EXPECT_NEAR(source->time(), 0.2f, 0.001f);  // pausing keeps the place
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Reading the level also advances the world: these six frames are the 0.1 s that takes the
    // time from 0.2 to 0.3.
    EXPECT_GT(Level(6), 0.1f);
    EXPECT_NEAR(source->time(), 0.3f, 0.001f);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    // This frame stays out of the reading, because Level clears the output before it records.
    t.Frames(1);
    EXPECT_LT(Level(), 1e-4f);
    source->Play();  // from the start again
    t.Frames(6);
    EXPECT_NEAR(source->time(), 0.1f, 0.001f);
}

TEST_F(AudioSourceTest, EndsAfterTheClipUnlessLooping) {
    source->clip = Tone("short", 0.25f, 0.5f);
    source->Play();
    // Fourteen frames are 0.233 s, just short of the 0.25 s clip; two more make 0.267 s, just past
    // its end.
    t.Frames(14);
    EXPECT_TRUE(source->isPlaying());
    t.Frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_LT(Level(), 1e-4f);

    source->loop = true;
    source->Play();
    t.Frames(21);  // 0.35 s: once round and 0.1 s into the second pass
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 0.001f);
    EXPECT_GT(Level(), 0.1f);
}

TEST_F(AudioSourceTest, PitchChangesSpeedAndFrequency) {
    source->clip = tone;
    source->pitch = 2;
    source->Play();
    auto heard = Record(15);
    EXPECT_NEAR(source->time(), 0.5f, 0.01f);
    // The slice leaves out the first 0.05 s, so the start of playback does not affect the count of
    // sign changes.
    EXPECT_NEAR(Frequency(heard.Slice(0.05, 0.25), kLeft), 2 * kToneHz, 10);
    // With the 15 frames already recorded this makes 31, or 0.517 s.
    t.Frames(16);
    EXPECT_FALSE(source->isPlaying());  // a 1 s clip lasts 0.5 s at double speed
}

TEST_F(AudioSourceTest, SetTimeSeeks) {
    source->clip = tone;
    source->Play();
    source->SetTime(0.9f);
    // Three frames add 0.05 s to the place sought; four more would reach 1.017 s, past the end of
    // the clip.
    t.Frames(3);
    EXPECT_NEAR(source->time(), 0.95f, 0.001f);
    t.Frames(4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopWithIt) {
    source->clip = tone;
    source->loop = true;
    source->Play();
    t.Frames(2);
    const float clipOnly = Level();
    source->PlayOneShot(tone, 1);
    t.Frames(1);
    const float both = Level();
    EXPECT_NEAR(both / clipOnly, 2.f, 0.05f);  // frames are whole periods, so the two are in phase

    // A new clip stops the old one, not the one-shot.
    source->clip = Tone("other", 1, 0.5f);
    EXPECT_TRUE(source->isPlaying());  // the one-shot
    // The time belongs to the clip alone, so it reads 0 while the one-shot still keeps isPlaying
    // true.
    EXPECT_NEAR(source->time(), 0.f, 1e-6f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    t.Frames(1);
    EXPECT_LT(Level(), 1e-4f);

    source->PlayOneShot(Tone("blip", 0.1f, 0.5f), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // Eight frames are 0.133 s, longer than the 0.1 s one-shot.
    t.Frames(8);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotVolumeScale) {
    source->PlayOneShot(tone, 1);
    t.Frames(1);
    const float full = Level();
    source->Stop();
    source->PlayOneShot(tone, 0.25f);
    t.Frames(1);
    EXPECT_NEAR(Level() / full, 0.25f, 0.01f);
}

TEST_F(AudioSourceTest, PlaysOnEnableAndStopsOnDisable) {
    GameObject* go = nullptr;
    AudioSource* awake = nullptr;
    {
        // The clip and loop are set inside the scope, so they are in place by the time the source
        // starts by itself; no Play is called.
        World::BuildScope build;
        go = GameObject::Create("ambience");
        awake = go->AddComponent<AudioSource>();
        awake->clip = tone;
        awake->loop = true;
    }
    EXPECT_TRUE(awake->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(awake->isPlaying());
    t.Frames(1);
    EXPECT_LT(Level(), 1e-4f);

    awake->playOnAwake = false;
    go->SetActive(true);
    EXPECT_FALSE(awake->isPlaying());
    awake->SetEnabled(false);
    awake->Play();
    EXPECT_FALSE(awake->isPlaying());
    EXPECT_TRUE(t.log().Contains("cannot play while disabled"));
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceSilencesIt) {
    source->clip = tone;
    source->loop = true;
    source->Play();
    source->PlayOneShot(tone);
    t.Frames(2);
    // The source goes with its object, so from here only the mix is read and the pointer is not
    // used again.
    Destroy(&source->gameObject());
    t.Frames(1);
    EXPECT_LT(Level(), 1e-4f);
}

TEST_F(AudioSourceTest, PlaysInUnscaledTime) {
    source->clip = tone;
    source->Play();
    // With scaled time stopped, 30 frames still move the clip on by 0.5 s.
    Time::timeScale = 0;
    t.Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 0.001f);
}

TEST_F(AudioSourceTest, ALongClipNobodyPlaysGivesItsBufferBackAndPlaysAgainWhenAsked) {
    AudioClip* music = Tone("music", 8, 0.5f);  // long enough to be let go
    source->clip = music;
    source->loop = true;
    source->Play();
    t.Frames(2);
    const float heard = Level();
    ASSERT_GT(heard, 0.1f);
    // Buffers hold 16-bit samples: 8 s of mono at 48 kHz is 384000 samples, or 768000 bytes.
    EXPECT_GE(audio.bufferedBytes(), music->data().size() * sizeof(int16_t));
    t.Seconds(3);
    EXPECT_GE(audio.bufferedBytes(), music->data().size() * sizeof(int16_t)) << "kept while it plays";

    source->Stop();
    // Stopping does not free the buffer at once, so this total still includes the music; the wait
    // that follows is what drops it.
    const size_t withMusic = audio.bufferedBytes();
    t.Seconds(3);
    EXPECT_EQ(audio.bufferedBytes(), withMusic - music->data().size() * sizeof(int16_t));
    source->Play();
    t.Frames(2);
    EXPECT_NEAR(Level(), heard, 0.01f) << "a new buffer, the same sound";
}

TEST_F(AudioSourceTest, ASilentLongClipLetsGoOfItsBufferAndIsHeardAgainWhereItHasGotTo) {
    AudioClip* ambience = Tone("ambience", 8, 0.5f);  // a long clip
    const size_t bytes = ambience->data().size() * sizeof(int16_t);
    source->clip = ambience;
    source->loop = true;
    source->Play();
    t.Frames(2);
    const float heard = Level();
    ASSERT_GT(heard, 0.1f);
    const size_t withAmbience = audio.bufferedBytes();
    ASSERT_GE(withAmbience, bytes);

    source->volume = 0;  // faded out, still playing
    t.Frames(12);        // a short silence keeps the buffer
    EXPECT_EQ(audio.bufferedBytes(), withAmbience);
    t.Seconds(1);
    EXPECT_EQ(audio.bufferedBytes(), withAmbience - bytes) << "silent for long: the buffer goes";
    EXPECT_TRUE(source->isPlaying());
    const float silentAt = source->time();
    t.Seconds(1);
    // The place moves on with no buffer loaded, so a silent voice must keep its own time.
    EXPECT_NEAR(source->time(), silentAt + 1, 0.02f) << "it keeps time while silent";

    source->volume = 1;
    t.Frames(1);
    EXPECT_NEAR(source->time(), silentAt + 1 + 1 / 60.f, 0.02f) << "heard again where it has got to, not from the start";
    EXPECT_NEAR(Level(), heard, 0.01f);
    // Becoming audible loads the clip again, which brings the total back to exactly what it was.
    EXPECT_EQ(audio.bufferedBytes(), withAmbience);
}

// Only changed settings reach the AL source; one handed from voice to voice through the pool (which
// silences it) must still take each new voice's settings, even ones equal to what that voice sent
// before it stopped.
TEST_F(AudioSourceTest, ASourceFromThePoolIsHeardAtTheNewVoicesSettings) {
    AudioSource* other = t.Make<AudioSource>("other");
    source->clip = other->clip = tone;
    source->loop = other->loop = true;
    source->Play();
    t.Frames(2);
    const float full = Level();
    ASSERT_GT(full, 0.1f);

    // The second 0.25 repeats what this voice last sent, while the other voice has since set 0.5
    // on the shared source. If the voice skipped the value as unchanged, the ratio would not come
    // back to 0.25.
    for (float volume : {0.25f, 0.25f, 1.f}) {
        SCOPED_TRACE(volume);
        source->Stop();
        other->volume = 0.5f;
        other->Play();  // takes the source just given back
        t.Frames(1);
        EXPECT_NEAR(Level() / full, 0.5f, 0.01f);
        other->Stop();
        source->volume = volume;
        source->Play();
        t.Frames(1);
        EXPECT_NEAR(Level() / full, volume, 0.01f);
    }
}

TEST_F(AudioSourceTest, ASoundEffectKeepsItsBufferWhilePlayedAgainAndLetsGoOnceUnused) {
    AudioClip* click = Tone("click", 0.2f, 0.5f);
    const size_t bytes = click->data().size() * sizeof(int16_t);
    const size_t before = audio.bufferedBytes();
    // The click lasts 0.2 s, so each round leaves it idle for about 0.3 s, too short for its
    // buffer to go. Repeated plays share one buffer, so the total grows by one clip only.
    for (int i = 0; i < 8; ++i) {  // every half second, for four seconds
        source->PlayOneShot(click);
        t.Seconds(0.5f);
        ASSERT_EQ(audio.bufferedBytes(), before + bytes) << "kept while in use, play " << i;
    }
    // The wait is tied to the idle limit, with 1.5 s to spare, so it still holds if that constant
    // changes.
    t.Seconds(AudioSystem::kIdleBufferSeconds + 1.5f);
    EXPECT_EQ(audio.bufferedBytes(), before) << "unused for a while: the buffer goes";
    source->PlayOneShot(click);
    t.Frames(1);
    EXPECT_GT(Level(), 0.1f) << "and is made again when played";
}
