// The listener's class-wide volume and pause.
#include "audio_testing.h"
#include "platform/core/time.h"

using namespace engine;
using namespace audiotest;

namespace {

// Plays a tone, changes the static volume or pause of the listener, steps frames and then judges
// the result from the recorded level and the source's clock. The fixture supplies one listener,
// one source and a two-second tone. As volume and pause belong to the class and not to an
// instance, they outlive any one object, so the last test works without the fixture and checks
// that a new world resets them.
class ListenerTest : public AudioTest {
protected:
    AudioListener* listener = t.Make<AudioListener>("camera");
    AudioSource* source = t.Make<AudioSource>("speaker");
    AudioClip* tone = Tone("tone", 2, 0.5f);
};

}  // namespace

TEST_F(ListenerTest, PauseSilencesAndResumesWhereItWas) {
    source->clip = tone;
    source->Play();
    t.Frames(6);
    AudioListener::pause = true;
    EXPECT_LT(Level(30), 1e-4f);
    EXPECT_TRUE(source->isPlaying());
    // Six frames of 1/60 s give 0.1 s, and the 30 paused frames must add nothing to it.
    EXPECT_NEAR(source->time(), 0.1f, 0.001f);

    // Started during the pause: held until it ends.
    auto* late = t.Make<AudioSource>("late");
    late->clip = tone;
    late->Play();
    EXPECT_LT(Level(6), 1e-4f);
    EXPECT_EQ(late->time(), 0.f);

    AudioListener::pause = false;
    EXPECT_GT(Level(6), 0.1f);
    // Six more audible frames move both clocks by 0.1 s: this one from 0.1 to 0.2, the late one
    // from 0 to 0.1.
    EXPECT_NEAR(source->time(), 0.2f, 0.001f);
    EXPECT_NEAR(late->time(), 0.1f, 0.001f);
}

TEST_F(ListenerTest, SourcesCanIgnoreThePause) {
    source->clip = tone;
    source->ignoreListenerPause = true;
    source->Play();
    AudioListener::pause = true;
    // A frame runs before the measurement so that the recording does not begin with the old state.
    t.Frames(1);
    EXPECT_GT(Level(6), 0.1f);
    source->ignoreListenerPause = false;
    t.Frames(1);
    EXPECT_LT(Level(6), 1e-4f);
}

TEST_F(ListenerTest, VolumeScalesEverything) {
    source->clip = tone;
    source->Play();
    t.Frames(1);
    const float full = Level();
    AudioListener::volume = 0.5f;
    t.Frames(1);
    EXPECT_NEAR(Level() / full, 0.5f, 0.005f);
    AudioListener::volume = 0.f;
    t.Frames(1);
    EXPECT_LT(Level(), 1e-5f);
}

TEST_F(ListenerTest, FadeVolumeRunsInUnscaledTime) {
    source->clip = tone;
    source->loop = true;
    source->Play();
    t.Frames(1);
    const float full = Level();
    Time::timeScale = 0;  // the pause menu stops game time; the fade goes on
    AudioListener::FadeVolume(0);
    EXPECT_TRUE(t.world().Service<AudioSystem>().fadingListenerVolume());
    // 36 frames are 0.6 s: the whole fade and 0.1 s of the silence after it.
    const AudioBuffer fade = Record(36);
    // Per 0.05 s window: a straight line from full to silence over 0.5 s.
    for (double at = 0; at < 0.6; at += 0.05) {
        SCOPED_TRACE(at);
        // The line is read at the middle of each window: at 0.1 the middle is 0.125 s, which gives
        // 1 - 0.25 = 0.75. Past 0.5 s the max holds it at 0.
        const float expected = static_cast<float>(std::max(0.0, 1 - (at + 0.025) / 0.5));
        const float level = fade.Slice(at, at + 0.05).Rms(kLeft) / full;
        EXPECT_NEAR(level, expected, 0.04f);
    }
    EXPECT_EQ(static_cast<float>(AudioListener::volume), 0.f);
    EXPECT_FALSE(t.world().Service<AudioSystem>().fadingListenerVolume());

    AudioListener::FadeVolume(1, 1);
    t.Frames(30);
    EXPECT_NEAR(static_cast<float>(AudioListener::volume), 0.5f, 0.02f);
    AudioListener::volume = 0.8f;  // a direct write ends the fade
    t.Frames(60);
    // 60 frames outlast what was left of the one-second fade, so a fade still running would have
    // overwritten 0.8 by now.
    EXPECT_EQ(static_cast<float>(AudioListener::volume), 0.8f);
    AudioListener::FadeVolume(0.25f, 0);  // no time: at once
    EXPECT_EQ(static_cast<float>(AudioListener::volume), 0.25f);
}

TEST(ListenerStateTest, EveryWorldStartsUnpausedAtFullVolume) {
    {
        testkit::TestWorld t;
        AudioListener::volume = 0.2f;
        AudioListener::pause = true;
    }
    testkit::TestWorld t;
    EXPECT_EQ(static_cast<float>(AudioListener::volume), 1.f);
    EXPECT_FALSE(AudioListener::pause);
}
