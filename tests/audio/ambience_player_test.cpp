// The ambience player: fades of one second, the cross-fade between its two sources, the one-slot
// queue, and the per-ambience volumes.
#include "audio_host.h"
#include "platform/core/time.h"

using namespace audiotest;

namespace {

class AmbienceTest : public AudioHost {
protected:
    // Finds a source by its clip, because the two sources swap roles when a track is promoted.
    // Source 1 is checked first, and null means neither source holds the clip.
    engine::AudioSource* carrying(engine::AudioClip* clip) {
        AmbiencePlayer& p = ambience();
        if (p.source1->clip == clip) return p.source1.get();
        if (p.source2->clip == clip) return p.source2.get();
        return nullptr;
    }
};

}  // namespace

TEST_F(AmbienceTest, EachAmbienceFadesInToItsVolumeInOneSecond) {
    struct Case {
        const char* name;
        float volume;
    };
    // Jungle is the one case below full volume, which shows that a fade scales to the ambience's
    // own level.
    for (Case c : {Case{"forest", 1}, Case{"canyon", 1}, Case{"jungle", 0.3f}, Case{"storm", 1}}) {
        SCOPED_TRACE(c.name);
        AmbiencePlayer& p = ambience();
        p.Stop();
        t.Frames(70);  // back to silence
        p.Crossfade(c.name);
        EXPECT_TRUE(t.log().Contains(std::string("crossfade ") + c.name));
        ASSERT_NE(p.source1->clip, nullptr);
        EXPECT_TRUE(p.source1->isPlaying());
        // Thirty frames are half of the one-second fade, so jungle should read 0.15 here. The next
        // 31 make 61, one frame past the end, where the volume must be exact.
        t.Frames(30);
        EXPECT_NEAR(p.source1->volume, c.volume / 2, 0.01f);
        t.Frames(31);
        EXPECT_FLOAT_EQ(p.source1->volume, c.volume);
        t.Frames(30);
        EXPECT_FLOAT_EQ(p.source1->volume, c.volume) << "holds";
        EXPECT_EQ(p.current(), c.name);
    }
}

TEST_F(AmbienceTest, AnUnknownNameIsOnlyLogged) {
    AmbiencePlayer& p = ambience();
    p.Crossfade("forest");
    t.Frames(70);
    p.Crossfade("desert");
    EXPECT_TRUE(t.log().Contains("crossfade desert"));
    // The name is logged before it is known to be bad, but no target may be set, or forest would
    // start fading out.
    EXPECT_FALSE(p.targetTrack.has_value());
    t.Frames(70);
    EXPECT_EQ(p.current(), "forest");
    EXPECT_FLOAT_EQ(p.source1->volume, 1);
}

TEST_F(AmbienceTest, ASecondRequestDuringACrossFadeWaitsForIt) {
    AmbiencePlayer& p = ambience();
    // The letters match the failure messages below: canyon is C, forest is A and storm is B.
    engine::AudioClip* c = p.canyonAmbience;
    engine::AudioClip* a = p.forestAmbience;
    engine::AudioClip* b = p.stormAmbience;
    p.Crossfade("canyon");
    t.Frames(70);

    // Two scene changes in quick succession.
    p.Crossfade("forest");
    // Arrives while forest is still fading in, so it goes into the queue slot instead of starting
    // a third fade.
    p.Crossfade("storm");
    EXPECT_EQ(p.queuedTrack->name, "storm");
    t.Frames(30);
    EXPECT_NEAR(carrying(c)->volume, 0.5f, 0.01f) << "C fades out";
    EXPECT_NEAR(carrying(a)->volume, 0.5f, 0.01f) << "while A fades in";
    EXPECT_EQ(carrying(b), nullptr) << "B waits";

    t.Frames(31);
    // One promotion, although canyon's fade has also finished: a first fade from silence is not
    // expected to log one.
    EXPECT_EQ(t.log().Count("promoting track"), 1);
    EXPECT_EQ(p.current(), "forest");
    EXPECT_EQ(p.source1->clip, a);
    EXPECT_EQ(p.source2->clip, b) << "B takes over the source C faded out of";
    EXPECT_FALSE(p.queuedTrack.has_value());

    t.Frames(30);
    // The tolerance of 0.02 leaves room for the queued fade to start one frame off, which is 1/60
    // or about 0.017 of the volume.
    EXPECT_NEAR(carrying(a)->volume, 0.5f, 0.02f);
    EXPECT_NEAR(carrying(b)->volume, 0.5f, 0.02f);
    t.Frames(31);
    EXPECT_EQ(t.log().Count("promoting track"), 2);
    EXPECT_EQ(p.current(), "storm");
    EXPECT_FLOAT_EQ(carrying(b)->volume, 1);
    EXPECT_FLOAT_EQ(carrying(a)->volume, 0);
}

TEST_F(AmbienceTest, TheSameAmbienceCrossFadesFromOneSourceToTheOther) {
    AmbiencePlayer& p = ambience();
    p.Crossfade("jungle");
    t.Frames(70);
    // Kept as a pointer because source1 refers to the other source after the promotion. Looking up
    // by clip would not help here, since both sources hold the same one.
    engine::AudioSource* first = p.source1.get();
    p.Crossfade("jungle");
    t.Frames(30);
    EXPECT_EQ(p.source2->clip, first->clip);
    // Halfway through, both sources sit at half of jungle's 0.3.
    EXPECT_NEAR(first->volume, 0.15f, 0.01f);
    EXPECT_NEAR(p.source2->volume, 0.15f, 0.01f);
    t.Frames(31);
    EXPECT_EQ(t.log().Count("promoting track"), 1);
    EXPECT_NE(p.source1.get(), first);
    EXPECT_FLOAT_EQ(p.source1->volume, 0.3f);
}

TEST_F(AmbienceTest, FadesRunOnUnscaledTimeAndStopFadesOut) {
    AmbiencePlayer& p = ambience();
    t.Frames(1);  // the registry's start resets the time scale
    // With the scale at 0, a fade driven by scaled time would never move off silence.
    engine::Time::timeScale = 0;  // paused
    p.Crossfade("forest");
    t.Frames(61);
    EXPECT_FLOAT_EQ(p.source1->volume, 1);
    EXPECT_GT(Level(), 0.01f) << "heard through the mixer";
    p.Stop();
    t.Frames(30);
    EXPECT_NEAR(p.source1->volume, 0.5f, 0.01f);
    t.Frames(31);
    EXPECT_LT(Level(), 1e-4f);
    // The time scale is global, so leaving it at 0 would pause whatever runs next.
    engine::Time::timeScale = 1;
}
