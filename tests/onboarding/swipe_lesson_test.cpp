// The swipe lesson of the forest scripts, how the second forest level starts it, and the snapping
// time-scale law of the later scripts.
#include <gtest/gtest.h>

#include "onboarding/canyon2_onboarding.h"
#include "onboarding/forest1_onboarding.h"
#include "onboarding/forest2_onboarding.h"
#include "onboarding_fixture.h"
#include "platform/core/time.h"

namespace onboarding_test {
namespace {

enum class LessonEnd { LeaveRollZone, Swipe };

void End(OnboardingFixture& f, LessonEnd how) {
    if (how == LessonEnd::Swipe)
        f.player->Swiped.Invoke();
    else
        f.player->isInRollZone = false;
}

TEST(SwipeLesson, FreezesInTheRollZoneUntilASwipeOrLeavingIt) {
    for (LessonEnd how : {LessonEnd::LeaveRollZone, LessonEnd::Swipe}) {
        SCOPED_TRACE(static_cast<int>(how));
        OnboardingFixture f;
        auto* script = f.t.Make<Forest1Onboarding>("Onboarding");
        script->chaserPlayer = f.player;
        script->pt3 = f.Panel("pt3");
        f.t.Frames(1);
        script->StopAllRoutines();  // only the lesson, not the whole script
        script->StartRoutine(script->SwipeLesson(script->pt3));
        f.t.Seconds(1);
        EXPECT_EQ(script->timescale, 1);  // nothing before the roll zone

        f.EnterRollZone();
        f.t.Seconds(2);
        EXPECT_EQ(script->timescale, 0);
        EXPECT_GT(script->pt3->alpha, 0.99f);
        EXPECT_LT(TimeMan::onboardingTimescale, 0.2f);

        End(f, how);
        f.t.Seconds(1.1);
        EXPECT_EQ(script->timescale, 1);
        EXPECT_LT(script->pt3->alpha, 0.01f);
    }
}

struct Forest2 : OnboardingFixture {
    Forest2Onboarding* script = nullptr;
    Forest2() {
        script = t.Make<Forest2Onboarding>("Onboarding");
        script->chaserPlayer = player;
        script->pt3 = Panel("pt3");
        script->timeWarpSpeed = 4;
        t.Seconds(2.1);
    }
    bool frozen() {
        EnterRollZone();
        t.Seconds(0.5);
        return script->timescale == 0;
    }
};

TEST(Forest2Onboarding, OneMissDoesNothingTheSecondStartsTheLesson) {
    Forest2 f;
    f.Miss();
    f.t.Frames(2);
    EXPECT_EQ(f.script->missCharge, 1);
    EXPECT_FALSE(f.frozen());

    f.player->isInRollZone = false;
    f.Miss();
    f.t.Frames(3);
    EXPECT_TRUE(f.frozen());
    EXPECT_EQ(TimeMan::onboardingTimescale, 0);

    f.player->isInRollZone = false;  // left without a swipe: the lesson ends and the count restarts
    f.t.Seconds(1);
    EXPECT_EQ(f.script->timescale, 1);
    EXPECT_EQ(f.script->missCharge, 0);
    f.Miss();
    f.t.Frames(2);
    EXPECT_FALSE(f.frozen());
}

TEST(Forest2Onboarding, TakesTheMissSlotBackEveryFrame) {
    Forest2 f;
    int stranger = 0;
    f.player->OnMissedFartZone.SetOnly([&] { ++stranger; });
    f.t.Frames(1);
    f.Miss();
    EXPECT_EQ(stranger, 0);
    EXPECT_EQ(f.script->missCharge, 1);
}

// The later scripts' law: a target below 1 eases down, then drops to 0 at 0.3; a target of 1
// never snaps.
template <class Script>
void CheckSnap() {
    OnboardingFixture f;
    auto* script = f.t.Make<Script>("Onboarding");
    script->chaserPlayer = f.player;
    script->timeWarpSpeed = 2;
    f.t.Frames(1);
    script->timescale = 0;
    float last = TimeMan::onboardingTimescale;
    bool snapped = false;
    for (int i = 0; i < 600 && !snapped; ++i) {
        f.t.Frames(1);
        const float now = TimeMan::onboardingTimescale;
        if (now == 0) {
            EXPECT_LE(last, 0.3f);
            EXPECT_GT(last, 0.29f);  // eased down all the way to the threshold first
            snapped = true;
        } else {
            EXPECT_LT(now, last);
        }
        last = now;
    }
    EXPECT_TRUE(snapped);

    script->timescale = 1;
    TimeMan::onboardingTimescale = 0.2f;
    f.t.Frames(1);
    EXPECT_GT(TimeMan::onboardingTimescale, 0.2f);
    EXPECT_LT(TimeMan::onboardingTimescale, 1);
}

TEST(OnboardingTimescale, ATargetBelowOneSnapsToZeroAtPointThree) {
    {
        SCOPED_TRACE("Forest2Onboarding");
        CheckSnap<Forest2Onboarding>();
    }
    {
        SCOPED_TRACE("Canyon2Onboarding");
        CheckSnap<Canyon2Onboarding>();
    }
}

}  // namespace
}  // namespace onboarding_test
