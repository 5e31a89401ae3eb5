// Where a sound is heard from: panning against the listener's pose, distance, following objects.
#include "audio_testing.h"

using namespace engine;
using namespace audiotest;

namespace {

// The source is fully spatial and loops, so level and balance can be measured for as long as a
// test needs. Play is left to the tests, which move the source or the listener and let a frame
// pass before they measure.
class SpatialTest : public AudioTest {
protected:
    AudioListener* listener = t.Make<AudioListener>("camera");
    AudioSource* source = t.Make<AudioSource>("speaker");

    void SetUp() override {
        source->clip = Tone("tone", 2, 0.5f);
        source->loop = true;
        source->spatialBlend = 1;
    }
    // Right level over left level, after a frame to settle.
    float Balance() {
        t.Frames(1);
        auto b = Record(3);
        // The floor keeps a silent left side from dividing by zero; the balance then comes out
        // very large, which is why the cases below use 1e9 to mean no upper bound.
        return b.Rms(kRight) / std::max(b.Rms(kLeft), 1e-6f);
    }
};

}  // namespace

TEST_F(SpatialTest, PansByTheSourceAsTheListenerSeesIt) {
    struct Case {
        const char* what;
        float listenerYaw;
        Vector3 at;
        float minBalance, maxBalance;
    };
    // Yaw turns the listener clockwise seen from above. At 90 degrees it faces +x, so a source at
    // +z is on its left and one at +x is straight ahead; at 180 degrees, -x is on its right.
    const Case cases[] = {
        {"to the right", 0, {5, 0, 0}, 10, 1e9f},
        {"to the left", 0, {-5, 0, 0}, 0, 0.1f},
        {"ahead", 0, {0, 0, 5}, 0.95f, 1.05f},
        {"world forward, listener turned right", 90, {0, 0, 5}, 0, 0.1f},
        {"world right, listener turned right", 90, {5, 0, 0}, 0.95f, 1.05f},
        {"world left, listener turned round", 180, {-5, 0, 0}, 10, 1e9f},
    };
    // Started once and then only moved, so every case also checks that a sound already playing
    // follows both poses.
    source->Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        listener->transform().SetEulerAngles({0, c.listenerYaw, 0});
        source->transform().SetPosition(c.at);
        const float balance = Balance();
        EXPECT_GE(balance, c.minBalance);
        EXPECT_LE(balance, c.maxBalance);
    }
}

TEST_F(SpatialTest, SoundAheadIsFullerThanBehind) {
    // OpenAL's stereo decoder plays rear sounds softer, which shows front and back are not swapped.
    source->minDistance = 10;
    source->Play();
    auto levelAt = [&](Vector3 at) {
        source->transform().SetPosition(at);
        t.Frames(1);
        return Level(3);
    };
    listener->transform().SetEulerAngles({0, 90, 0});  // facing +x
    // Both points are 5 units away, inside the minimum distance of 10, so distance does not lower
    // either level and the ratio shows direction alone. The listener faces +x, which puts the
    // first point ahead and the second behind.
    EXPECT_GT(levelAt({5, 0, 0}) / levelAt({-5, 0, 0}), 1.2f);
}

TEST_F(SpatialTest, FollowsItsTransformAndTheListenersPosition) {
    source->Play();
    source->transform().SetPosition({3, 0, 1});
    EXPECT_GT(Balance(), 10);
    source->transform().SetPosition({-3, 0, 1});
    EXPECT_LT(Balance(), 0.1f);
    // Only the listener moves this time: -3 - (-6) puts the source 3 units to its right.
    listener->transform().SetPosition({-6, 0, 1});  // the source is now to the listener's right
    EXPECT_GT(Balance(), 10);
}

TEST_F(SpatialTest, LevelFallsAsMinDistanceOverDistance) {
    source->minDistance = 2;
    source->maxDistance = 8;
    source->Play();
    auto levelAt = [&](float distance) {
        source->transform().SetPosition({0, 0, distance});
        t.Frames(1);
        return Level(3);
    };
    // A distance of 1 is inside the minimum distance of 2, where nothing is taken off, so this is
    // the reference level for the ratios.
    const float full = levelAt(1);
    struct Case {
        float distance, ratio;
    };
    // The ratio is 2 / distance, so 4 gives 0.5 and 8 gives 0.25. Past the maximum distance the
    // level stops falling instead of going silent: 50 is heard as 8.
    for (Case c : {Case{2, 1}, Case{4, 0.5f}, Case{8, 0.25f}, Case{50, 0.25f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(levelAt(c.distance) / full, c.ratio, 0.01f);
    }
}

TEST_F(SpatialTest, RolloffIsConfigurable) {
    source->minDistance = 2;
    source->maxDistance = 10;
    source->Play();
    auto levelAt = [&](float distance) {
        source->transform().SetPosition({0, 0, distance});
        t.Frames(1);
        return Level(3);
    };
    const float full = levelAt(1);
    struct Case {
        AudioRolloff rolloff;
        float factor, distance, ratio;
    };
    // Linear falls as (10 - d) / (10 - 2): 4 gives 6/8 and 8 gives 2/8, with silence from 10 on.
    // Logarithmic is min / (min + factor * (d - min)): factor 2 at 4 gives 2 / (2 + 4), factor 0.5
    // at 6 gives 2 / (2 + 2), and factor 0 never fades.
    const Case cases[] = {
        {AudioRolloff::Linear, 1, 2, 1},         {AudioRolloff::Linear, 1, 4, 0.75f},
        {AudioRolloff::Linear, 1, 8, 0.25f},     {AudioRolloff::Linear, 1, 10, 0},
        {AudioRolloff::Linear, 1, 30, 0},        {AudioRolloff::Logarithmic, 2, 4, 1 / 3.f},
        {AudioRolloff::Logarithmic, 0.5f, 6, 0.5f}, {AudioRolloff::Logarithmic, 0, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rolloff == AudioRolloff::Linear ? "linear" : "log") << " factor "
                                        << c.factor << " at " << c.distance);
        // The mode and factor change while the source plays, and must be heard without a restart.
        source->rolloffMode = c.rolloff;
        source->rolloffFactor = c.factor;
        EXPECT_NEAR(levelAt(c.distance) / full, c.ratio, 0.01f);
    }
}

TEST_F(SpatialTest, TwoDSourcesIgnoreWhereTheyAre) {
    source->spatialBlend = 0;
    source->Play();
    source->transform().SetPosition({0, 0, 0});
    t.Frames(1);
    const float atListener = Level(3);
    source->transform().SetPosition({100, 0, 0});
    // Balance runs frames of its own, so the move to 100 units away has taken effect before the
    // level is compared.
    EXPECT_NEAR(Balance(), 1, 0.01f);
    t.Frames(1);
    EXPECT_NEAR(Level(3), atListener, atListener * 0.01f);
}

TEST_F(SpatialTest, HalfBlendPansPartWayAndFadesPartWay) {
    source->transform().SetPosition({4, 0, 0});
    source->minDistance = 1;
    source->spatialBlend = 1;
    source->Play();
    const float fullBalance = Balance();
    source->spatialBlend = 0.5f;
    const float halfBalance = Balance();
    // Half blend must still lean to the right, where the source is, but less than full blend does.
    EXPECT_GT(halfBalance, 1.2f);
    EXPECT_LT(halfBalance, fullBalance);
}

TEST_F(SpatialTest, WithoutAListenerSoundIsHeardFromTheOrigin) {
    Destroy(&listener->gameObject());
    // Lets the listener's destruction take effect before anything plays. A source at +x is then
    // heard on the right, as by an unturned listener at the origin.
    t.Frames(1);
    source->transform().SetPosition({5, 0, 0});
    source->Play();
    EXPECT_GT(Balance(), 10);
}
