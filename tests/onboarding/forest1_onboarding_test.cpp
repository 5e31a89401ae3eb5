// The first level's thumb lesson: passing it, and the freeze of a player who lets go too long.
#include <gtest/gtest.h>

#include "onboarding/forest1_onboarding.h"
#include "onboarding_fixture.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace onboarding_test {
namespace {

struct Forest1 : OnboardingFixture {
    Forest1Onboarding* script = nullptr;
    engine::Image* left = nullptr;
    engine::Image* right = nullptr;

    Forest1() {
        script = t.Make<Forest1Onboarding>("Onboarding");
        script->chaserPlayer = player;
        script->pt1 = Panel("pt1");
        script->pt2 = Panel("pt2");
        script->pt3 = Panel("pt3");
        left = engine::RectTransform::Create("Left", &script->pt1->transform())->gameObject().AddComponent<engine::Image>();
        right = engine::RectTransform::Create("Right", &script->pt1->transform())->gameObject().AddComponent<engine::Image>();
        script->leftArrow = left;
        script->rightArrow = right;
    }
    // Into the thumb lesson: 7 s, a frame, then 3 s with panel 1 up.
    void ReachThumbLesson() { t.Seconds(10.1); }
    bool passed() const { return !left->gameObject().activeSelf() && !right->gameObject().activeSelf(); }
};

TEST(Forest1Onboarding, PanelsStartHiddenWithWhiteLabelsAndPanelOneComesAfterTheWait) {
    Forest1 f;
    f.t.Frames(1);
    for (auto* panel : {f.script->pt1.get(), f.script->pt2.get(), f.script->pt3.get()}) {
        EXPECT_EQ(panel->alpha, 0);
        EXPECT_EQ(panel->gameObject().GetComponentInChildren<engine::Text>()->color, engine::Color::white);
    }
    f.t.Seconds(6.5);
    EXPECT_EQ(f.script->pt1->alpha, 0);
    f.t.Seconds(2.0);
    EXPECT_GT(f.script->pt1->alpha, 0.9f);  // fades in over one second of real time
}

TEST(Forest1Onboarding, ThumbTimeAddsUpOverSeveralTouches) {
    struct Case {
        double touch;
        bool passes;
    };
    for (Case c : {Case{1.1, true}, Case{0.95, false}}) {
        SCOPED_TRACE(c.touch);
        Forest1 f;
        f.ReachThumbLesson();
        for (int i = 0; i < 3; ++i) {
            f.HoldThumb(c.touch);
            f.t.Seconds(0.3);
        }
        EXPECT_EQ(f.passed(), c.passes);
        if (c.passes) {
            f.t.Seconds(1.2);  // a second later panel 1 starts fading out
            f.t.Seconds(1.1);
            EXPECT_LT(f.script->pt1->alpha, 0.05f);
        }
    }
}

TEST(Forest1Onboarding, LettingGoFreezesOnlyAfterTheCountdown) {
    Forest1 f;
    f.ReachThumbLesson();
    f.HoldThumb(1);
    f.t.Seconds(3.5);  // 4.5 s into the 6 s countdown, thumb up
    EXPECT_FLOAT_EQ(TimeMan::onboardingTimescale, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(f.passed());

    f.t.Seconds(3.5);  // past the countdown, still up: the world slows toward a stop
    EXPECT_LT(TimeMan::onboardingTimescale, 0.2f);
    EXPECT_LT(engine::Time::timeScale, 0.2f);

    f.t.input().PointerDown({100, 100});
    f.t.Seconds(1.5);  // holding again lets it run
    EXPECT_GT(TimeMan::onboardingTimescale, 0.7f);
}

}  // namespace
}  // namespace onboarding_test
