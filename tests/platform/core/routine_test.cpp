/*
 * Checks how the frame loop drives coroutine routines: the frame on which each kind of wait
 * resumes, the effect of time scale and frame length, and what ends a routine. Behaviours start
 * the routines, a TestWorld steps frames of a chosen length, and the tests then read frame
 * numbers, counters or the log. Awaiting another routine makes it a child that ends with its
 * parent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/ref.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/test_world.h"

using namespace engine;

namespace {
// Starts `body` during its first Update and records the frame on which the routine ended.
struct Runner : Behaviour {
    // Kept as a member so that the lambda outlives its suspended coroutine, which reaches its
    // captures through the lambda object.
    std::function<Routine()> body;
    int finishedFrame = -1;
    RoutineHandle handle;
    void Update() override {
        if (Time::frameCount == 1) handle = StartRoutine(Wrap());
    }
    // Awaits body as a child routine, so the frame number is taken when the child ends. If it
    // never ends, finishedFrame stays at -1.
    Routine Wrap() {
        co_await body();
        finishedFrame = Time::frameCount;
    }
};

Routine TwoFrames() { co_await WaitFrames(2); }
}  // namespace

TEST(Routine, EachWaitResumesOnTheFrameItsClockSays) {
    // Frames of 0.25 s: frame k ends with time = 0.25 k. Every routine starts in frame 1's Update.
    bool flag = false;
    struct Case {
        const char* name;
        std::function<Routine()> wait;
        int frame;
    };
    // The waits begin at time 0.25, in frame 1. WaitForSeconds(0.5) is therefore due at 0.75,
    // which is frame 3, and the realtime second at 1.25, which is frame 5. Zero differs by kind:
    // WaitFrames(0) goes on in the same frame, while WaitForSeconds(0) still gives up one.
    const std::vector<Case> cases = {
        {"NextFrame", [] () -> Routine { co_await NextFrame(); }, 2},
        {"NextFrame twice", [] () -> Routine { co_await NextFrame(); co_await NextFrame(); }, 3},
        {"WaitFrames(3)", [] () -> Routine { co_await WaitFrames(3); }, 4},
        {"WaitFrames(0)", [] () -> Routine { co_await WaitFrames(0); }, 1},
        {"WaitForSeconds(0.5)", [] () -> Routine { co_await WaitForSeconds(0.5f); }, 3},
        {"WaitForSeconds(0)", [] () -> Routine { co_await WaitForSeconds(0); }, 2},
        {"WaitForSecondsRealtime(1)", [] () -> Routine { co_await WaitForSecondsRealtime(1); }, 5},
        {"WaitUntil(flag)", [&] () -> Routine { co_await WaitUntil([&] { return flag; }); }, 5},
        {"WaitWhile(!flag)", [&] () -> Routine { co_await WaitWhile([&] { return !flag; }); }, 5},
        {"EndOfFrame", [] () -> Routine { co_await EndOfFrame(); }, 1},
        {"EndOfFrame twice", [] () -> Routine { co_await EndOfFrame(); co_await EndOfFrame(); }, 2},
        {"a child routine", [] () -> Routine { co_await TwoFrames(); }, 3},
    };
    for (const auto& c : cases) {
        testkit::TestWorld t(0.25);
        flag = false;
        auto* r = t.Make<Runner>();
        r->body = c.wait;
        // The limit of 12 frames ends the loop for a wait that never resumes; the comparison then
        // fails with -1.
        for (int frame = 1; frame <= 12 && r->finishedFrame < 0; ++frame) {
            // Set between frames, so frame 5 is the first in which the condition can hold.
            if (frame == 5) flag = true;
            t.Frames(1);
        }
        EXPECT_EQ(r->finishedFrame, c.frame) << c.name;
    }
}

TEST(Routine, TimeScaleZeroStopsScaledWaitsAndFixedStepsButNotUnscaledWaits) {
    testkit::TestWorld t(0.25);
    struct Counter : Behaviour {
        int fixedSteps = 0;
        void FixedUpdate() override { ++fixedSteps; }
    };
    auto* scaled = t.Make<Runner>("scaled");
    scaled->body = [] () -> Routine { co_await WaitForSeconds(0.5f); };
    auto* unscaled = t.Make<Runner>("unscaled");
    unscaled->body = [] () -> Routine { co_await WaitForSecondsRealtime(0.5f); };
    auto* counter = t.Make<Counter>();
    t.Frames(1);
    // Both waits began in frame 1 at time 0.25. The realtime one is due at 0.75 and ends in frame
    // 3, while the scaled clock now stands still with 0.5 s to go.
    Time::timeScale = 0;
    // Frame 1 ran at full scale and may have made fixed steps already, so the count is compared
    // with this value and not with zero.
    const int stepsBefore = counter->fixedSteps;
    t.Frames(8);
    EXPECT_EQ(scaled->finishedFrame, -1);
    EXPECT_EQ(unscaled->finishedFrame, 3);
    EXPECT_EQ(counter->fixedSteps, stepsBefore);
    EXPECT_EQ(Time::deltaTime, 0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.25f);
    Time::timeScale = 1;
    t.Frames(2);
    // Nine frames have passed at this point. The scaled clock goes on from 0.25 and needs two more
    // frames of 0.25 to reach 0.75, which makes it frame 11.
    EXPECT_EQ(scaled->finishedFrame, 11);
}

TEST(Routine, FixedStepsFollowScaledTime) {
    struct Counter : Behaviour {
        int steps = 0;
        float seenDelta = 0;
        void FixedUpdate() override {
            ++steps;
            seenDelta = Time::deltaTime;
        }
    };
    struct Case {
        double frameTime;
        float timeScale;
        int stepsPerSecond;
    };
    // A fixed step is 0.02 s of scaled time, so one real second at scale 0.5 gives 0.5 / 0.02 = 25
    // steps and at scale 2 gives 100, whatever the frame length.
    for (Case c : {Case{1.0 / 60, 1.f, 50}, Case{1.0 / 30, 1.f, 50}, Case{1.0 / 60, 0.5f, 25}, Case{0.1, 2.f, 100}}) {
        testkit::TestWorld t(c.frameTime);
        Time::timeScale = c.timeScale;
        auto* counter = t.Make<Counter>();
        t.Seconds(1.0);
        // One step of tolerance covers the part of a step that can be left over at the last frame
        // boundary.
        EXPECT_NEAR(counter->steps, c.stepsPerSecond, 1) << c.frameTime << " x" << c.timeScale;
        EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f) << "deltaTime reads the step length inside a fixed step";
    }
}

TEST(Routine, LongFramesAreCappedAtAThirdOfASecond) {
    testkit::TestWorld t(2.0);
    t.Frames(1);
    // The cap reaches even the unscaled delta: a frame of 2 s is reported as a third of a second.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.f / 3.f);
}

namespace {
struct Looper : Behaviour {
    int ticks = 0;
    int invoked = 0;
    // Counts before it waits, so the first tick falls inside StartRoutine and each later frame
    // adds one.
    Routine Loop() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};
}  // namespace

TEST(Routine, DeactivationStopsRoutinesAndDisablingDoesNot) {
    testkit::TestWorld t;
    auto* l = t.Make<Looper>();
    l->StartRoutine(l->Loop());
    l->Invoke([l] { ++l->invoked; }, 0.1f);
    t.Frames(3);
    const int afterThree = l->ticks;
    // One tick from StartRoutine and one from each of the three frames.
    EXPECT_EQ(afterThree, 4);

    l->SetEnabled(false);
    t.Frames(2);
    EXPECT_EQ(l->ticks, afterThree + 2) << "a disabled behaviour's routines keep running";

    l->gameObject().SetActive(false);
    t.Frames(10);
    EXPECT_EQ(l->ticks, afterThree + 2) << "deactivation stops them";
    EXPECT_EQ(l->invoked, 1) << "a delayed call survives deactivation";
    l->gameObject().SetActive(true);
    t.Frames(2);
    EXPECT_EQ(l->ticks, afterThree + 2) << "and they do not come back";
    // Deactivation took the routine out of the world's list, so activating the object again finds
    // nothing to resume.
    EXPECT_EQ(t.world().routines().count(), 0u);
}

TEST(Routine, StoppingAParentStopsItsChildAndDestroyingTheOwnerStopsEverything) {
    testkit::TestWorld t;
    auto* l = t.Make<Looper>();
    auto child = [](Looper& self) -> Routine {
        for (;;) {
            ++self.ticks;
            co_await NextFrame();
        }
    };
    // A coroutine lambda reaches its captures through the lambda object, so parent and child are
    // named locals that outlive the routine, and the Looper comes in as a parameter.
    auto parent = [&](Looper& self) -> Routine { co_await child(self); };
    RoutineHandle h = l->StartRoutine(parent(*l));
    t.Frames(2);
    EXPECT_EQ(l->ticks, 3);
    // Only the parent's handle is known here. The child does the counting, so a steady count shows
    // that it stopped as well.
    l->StopRoutine(h);
    t.Frames(2);
    EXPECT_EQ(l->ticks, 3);

    l->StartRoutine(l->Loop());
    l->Invoke([l] { ++l->invoked; }, 0.5f);
    // A running routine and a pending call are both outstanding at this point. `l` goes away with
    // its object, so afterwards only the world's count is read.
    Destroy(&l->gameObject());
    t.Frames(60);
    EXPECT_EQ(t.world().routines().count(), 0u);
}

namespace {
struct Thrower : Behaviour {
    Ref<Thrower> missing;
    bool after = false;
    Routine Body() {
        // Moves the error to a later frame, when the world resumes the routine and StartRoutine
        // has long returned.
        co_await NextFrame();
        missing->after = true;  // empty Ref
        after = true;
    }
};
}  // namespace

TEST(Routine, AnErrorInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
    testkit::TestWorld t;
    auto* th = t.Make<Thrower>("Boom");
    th->StartRoutine(th->Body());
    t.Frames(3);
    EXPECT_FALSE(th->after);
    // The log line names the object and the behaviour type, which tells apart routines of the same
    // kind on different objects.
    EXPECT_TRUE(t.log().Contains("Boom.Thrower routine"));
    EXPECT_EQ(t.world().routines().count(), 0u);
}

TEST(Routine, StartingOnAnInactiveObjectIsRefused) {
    testkit::TestWorld t;
    auto* l = t.Make<Looper>();
    l->gameObject().SetActive(false);
    // A refused start gives back a handle that tests false, and the reason goes to the log.
    EXPECT_FALSE(l->StartRoutine(l->Loop()));
    EXPECT_TRUE(t.log().Contains("inactive"));
}
