// The listener's class-wide volume and pause.
#include "audio_testing.h"

using namespace engine;
using namespace audiotest;

namespace {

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
    EXPECT_NEAR(source->time(), 0.1f, 0.001f);

    // Started during the pause: held until it ends.
    auto* late = t.Make<AudioSource>("late");
    late->clip = tone;
    late->Play();
    EXPECT_LT(Level(6), 1e-4f);
    EXPECT_EQ(late->time(), 0.f);

    AudioListener::pause = false;
    EXPECT_GT(Level(6), 0.1f);
    EXPECT_NEAR(source->time(), 0.2f, 0.001f);
    EXPECT_NEAR(late->time(), 0.1f, 0.001f);
}

TEST_F(ListenerTest, SourcesCanIgnoreThePause) {
    source->clip = tone;
    source->ignoreListenerPause = true;
    source->Play();
    AudioListener::pause = true;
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
