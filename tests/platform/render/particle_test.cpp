/*
 * Checks how a particle system emits, ages, stops and restarts, and how its particles and custom
 * data are read and written from outside. MakeQuietSystem hands each test a system that is already
 * playing but emits nothing, and the test then sets a rate, adds bursts or calls Emit. TestWorld's
 * fixed frame time drives the simulation, so the expected counts follow from rate times scaled
 * time. Tests that need a clean start stop the system first and configure it before Play.
 */
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A system that emits only what a test asks for, with long-lived particles.
ParticleSystem* MakeQuietSystem(testkit::TestWorld& t, const char* name = "Particles") {
    auto* go = GameObject::Create(name);
    go->SetActive(false);  // configure before it wakes, as content builders do
    auto* ps = go->AddComponent<ParticleSystem>();
    // Ten seconds outlasts the tests that keep this value, so their counts change through emission
    // or explicit removal and not through age. With zero speed the particles also stay where they
    // are born.
    ps->main.startLifetime = 10.0f;
    ps->main.startSpeed = 0.0f;
    ps->emission.rateOverTimeMultiplier = 0.0f;
    // Waking the object starts playback, so the caller gets a playing system without calling Play.
    // Tests that need it idle call Stop themselves.
    go->SetActive(true);
    (void)t;
    return ps;
}

TEST(ParticleSystem, RateOverTimeGivesTheExpectedCountAfterOneSecond) {
    struct Case {
        double frameTime;
        float rate;
        int expected;
    };
    // A rate of 10 at 60 frames per second is a sixth of a particle per frame, so the count is
    // reached only if fractions carry over between frames. At 0.1 s and a rate of 300, one frame
    // has to emit 30. Half a particle per second leaves the count at 0.
    for (Case c : {Case{1.0 / 60, 10, 10}, Case{1.0 / 30, 25, 25}, Case{0.1, 300, 300}, Case{1.0 / 60, 0.5f, 0}}) {
        testkit::TestWorld t(c.frameTime);
        ParticleSystem* ps = MakeQuietSystem(t);
        ps->emission.rateOverTimeMultiplier = c.rate;
        t.Seconds(1.0);
        EXPECT_EQ(ps->particleCount(), c.expected) << "rate " << c.rate << " at frame " << c.frameTime;
    }
}

TEST(ParticleSystem, RateMultiplierChangesTakeEffectAndScaledTimeDrivesIt) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->emission.rateOverTimeMultiplier = 10;
    t.Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 10);
    // With time scaled to zero, a second of frames adds no simulated time and therefore no
    // particles.
    Time::timeScale = 0;
    t.Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 10);
    Time::timeScale = 0.5f;
    // Half speed turns one second into 0.5 s, and 0.5 * 40 adds 20 to the 10 already there.
    ps->emission.rateOverTimeMultiplier = 40;  // rain following the storm
    t.Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 30);
    Time::timeScale = 1;
    // The system's own speed also multiplies time: 1 s * 2 * 5 adds 10 more, from 30 to 40.
    // Simulated time totals 3.5 s, well under the 10 s lifetime, so none has died.
    ps->main.simulationSpeed = 2;
    ps->emission.rateOverTimeMultiplier = 5;
    t.Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 40);
}

TEST(ParticleSystem, StopEmittingKeepsLiveParticlesUntilTheirLifetimeEnds) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->main.startLifetime = 0.95f;  // off the frame grid, so no death sits on a frame boundary
    ps->emission.rateOverTimeMultiplier = 10;
    t.Seconds(0.5);
    ASSERT_EQ(ps->particleCount(), 5);
    // By default Stop ends emission but keeps the particles. Until the last one dies the system is
    // in between: no longer playing, yet alive and not stopped.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FALSE(ps->isStopped());
    t.Seconds(0.55);  // the oldest (born at 0.1 s) is gone by 1.1 s; the youngest (0.5 s) lives on
    EXPECT_EQ(ps->particleCount(), 4);
    // The youngest particle, born at 0.5 s, dies at 1.45 s, which this wait passes. The system
    // then becomes stopped without a further call.
    t.Seconds(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    t.Seconds(0.3);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST(ParticleSystem, StopAndClearAndClearRemoveParticles) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->emission.rateOverTimeMultiplier = 10;
    t.Seconds(0.5);
    // Clear drops the five particles but emission goes on, so the next 0.3 s bring three new ones.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());  // Clear keeps the state
    t.Seconds(0.3);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystem, StopAndPlayReachChildSystems) {
    testkit::TestWorld t(0.1);
    ParticleSystem* parent = MakeQuietSystem(t, "Swipe");
    ParticleSystem* child = MakeQuietSystem(t, "Sparks");
    // The link between the systems is the transform hierarchy. Both were already playing on their
    // own when they were joined.
    child->transform().SetParent(&parent->transform());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    // Passing false restarts the parent alone; the default call further down also reaches the
    // child.
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
}

TEST(ParticleSystem, EmitAddsAtOnceInAnyStateUpToMaxParticles) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->Stop();
    ps->main.maxParticles = 8;
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    // Three of these five fit under the limit of 8 and the rest are dropped. The system is stopped
    // throughout, so Emit does not depend on playback.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 8);
    t.Frames(3);  // a stopped system still ages what it has
    EXPECT_NEAR(ps->particles().front().age(), 0.3f, 1e-5f);
}

TEST(ParticleSystem, ParticlesMoveFallAndChangeOverTheirLifetime) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->Stop();
    ps->shape.enabled = false;  // from the origin along +z
    ps->main.startSpeed = 2.0f;
    ps->main.startLifetime = 2.0f;
    ps->main.gravityModifier = 1.0f;
    ps->main.startColor = Color{1, 0, 0, 1};
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::Ramp(Color{1, 1, 1, 1}, Color{1, 1, 1, 0});
    ps->Emit(1);
    // Simulate advances the stopped system by hand. One second at speed 2 gives z = 2 and gravity
    // brings the vertical speed to -9.81. The particle is then halfway through its 2 s life, so
    // the size curve and the alpha ramp both read 0.5.
    ps->Simulate(1.0f);
    const Particle& p = ps->particles().front();
    EXPECT_NEAR(p.position.z, 2.0f, 1e-5f);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-4f);
    EXPECT_NEAR(p.size, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
    // The ramp multiplies the start colour: green is 0 * 1 = 0. Replacing the start colour would
    // make it 1.
    EXPECT_NEAR(p.color.g, 0.0f, 1e-6f);
    EXPECT_NEAR(p.remainingLifetime, 1.0f, 1e-5f);
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereTheyWereBorn) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->Stop();
    ps->shape.enabled = false;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->transform().localPosition = {5, 0, 0};
    ps->Emit(1);
    // The particle was born at x = 5 and has no speed, so following the transform is all that
    // could move it.
    ps->transform().localPosition = {50, 0, 0};
    t.Frames(2);
    EXPECT_EQ(ps->particles().front().position, (Vector3{5, 0, 0}));
}

TEST(ParticleSystem, BurstsFireOncePerCycleAndRepeatWhenLooping) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    // The helper has already started the system, so it is reset here. Play then begins the cycle
    // at 0 with the bursts in place, and the one at 0 s is not missed.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->main.duration = 1.0f;
    // The second burst emits 2 particles in each of 3 cycles, 0.1 s apart, which takes the count
    // from 5 to 11. The rate is zero, so the counts come from bursts alone.
    ps->emission.SetBursts({ParticleBurst{0.0f, 5}, ParticleBurst{0.45f, 2, 3, 0.1f}});
    ps->Play();
    t.Frames(1);
    EXPECT_EQ(ps->particleCount(), 5);
    t.Frames(7);  // 0.8 s: the three-cycle burst fired at 0.45, 0.55 and 0.65
    EXPECT_EQ(ps->particleCount(), 11);
    t.Frames(3);  // into the next cycle: the 0 s burst again
    EXPECT_EQ(ps->particleCount(), 16);
}

TEST(ParticleSystem, NonLoopingSystemEndsAfterItsLastParticle) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 1.0f;
    ps->emission.rateOverTimeMultiplier = 10;
    ps->Play();
    // Emission ends with the 0.5 s duration after 5 particles. Unlike after Stop, the system still
    // counts as playing until the last of them dies, at about 1.5 s.
    t.Seconds(0.8);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    t.Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystem, PauseFreezesAndPlayResumes) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->emission.rateOverTimeMultiplier = 10;
    t.Seconds(0.3);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    // A paused system neither emits nor ages its particles. After Play the count continues from 3,
    // and 0.2 s at 10 per second makes it 5.
    t.Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    t.Seconds(0.2);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST(ParticleSystem, ReenablingAPlayOnAwakeSystemStartsAfresh) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->emission.rateOverTimeMultiplier = 10;
    t.Seconds(0.5);
    ps->gameObject().SetActive(false);
    t.Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 5);  // not simulated while inactive
    // Waking again clears the five old particles at once, before another frame runs, and starts
    // playback anew.
    ps->gameObject().SetActive(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST(ParticleSystem, CustomDataRoundTripsAndStaysWithItsParticle) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->Stop();
    ps->Emit(3);
    std::vector<Vector4> data;
    // The call sizes the vector to the particle count and returns that count. A stream that was
    // never written reads as zeros.
    ASSERT_EQ(ps->GetCustomParticleData(data, ParticleSystemCustomData::Custom1), 3);
    for (const Vector4& v : data) EXPECT_EQ(v, Vector4::zero);

    data = {{0.5f, 0, 5, 1}, {1, 0, 1, 0}, {0, 0, 1, 1}};
    // Entry i belongs to particle i. The two streams are separate, so Custom2 still reads as zeros
    // afterwards.
    ps->SetCustomParticleData(data, ParticleSystemCustomData::Custom1);
    std::vector<Vector4> back;
    ps->GetCustomParticleData(back, ParticleSystemCustomData::Custom1);
    EXPECT_EQ(back, data);
    ps->GetCustomParticleData(back, ParticleSystemCustomData::Custom2);
    EXPECT_EQ(back, (std::vector<Vector4>(3, Vector4::zero)));

    // Kill the middle particle: the survivors keep their own data.
    std::vector<Particle> particles;
    // GetParticles fills a copy, so the edit takes effect only once it is handed back through
    // SetParticles. The particle with no lifetime left is removed in the next frame.
    ps->GetParticles(particles);
    particles[1].remainingLifetime = 0;
    ps->SetParticles(particles);
    t.Frames(1);
    ASSERT_EQ(ps->particleCount(), 2);
    ps->GetCustomParticleData(back, ParticleSystemCustomData::Custom1);
    // The first and third entries remain, in order. If the data stayed in place while the
    // particles closed up, the second survivor would get {1, 0, 1, 0}.
    EXPECT_EQ(back, (std::vector<Vector4>{{0.5f, 0, 5, 1}, {0, 0, 1, 1}}));

    // Newborns start at zero and the stream grows with them.
    ps->Emit(1);
    ps->GetCustomParticleData(back, ParticleSystemCustomData::Custom1);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[2], Vector4::zero);
}

TEST(ParticleSystem, SetParticlesReplacesPositionsAndCount) {
    testkit::TestWorld t(0.1);
    ParticleSystem* ps = MakeQuietSystem(t);
    ps->Stop();
    ps->Emit(4);
    std::vector<Particle> ps4;
    ps->GetParticles(ps4);
    ps4[0].position = {1, 2, 3};
    // The count argument limits how many entries are taken, so four particles become two even
    // though the vector holds four.
    ps->SetParticles(ps4, 2);
    EXPECT_EQ(ps->particleCount(), 2);
    EXPECT_EQ(ps->particles()[0].position, (Vector3{1, 2, 3}));
}

TEST(ParticleSystem, SeededSystemsRepeatExactly) {
    // Each run has a world of its own, destroyed before the next is built. The sphere shape and
    // the 1 to 3 speed range vary the particles, so exactly equal positions need the same random
    // sequence. The position is returned by value because the system is gone by then.
    auto run = [] {
        testkit::TestWorld t(0.1);
        ParticleSystem* ps = MakeQuietSystem(t);
        ps->shape.shapeType = ParticleSystemShapeType::Sphere;
        ps->main.startSpeed = MinMaxValue{1, 3};
        ps->emission.rateOverTimeMultiplier = 20;
        t.Seconds(0.5);
        return ps->particles().back().position;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
