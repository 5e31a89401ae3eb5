/*
 * Checks two kinds of pop-up: a system that raises and lowers prompts by index, and a fade that
 * runs one action at a time and keeps a following one waiting. Prompts counts the events each
 * prompt raises, so repeated or wrongly addressed calls show up in the numbers. Fade builds a
 * transparent group with fades of 1 s, which the tests follow in frames of 0.1 s. A fade begins
 * with a hold of 0.5 s, so its middle comes after 10 frames and its end after 15.
 */
#include <gtest/gtest.h>

#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "support/test_world.h"
#include "ui/ui_pop_fade.h"
#include "ui/ui_pop_system.h"

using engine::KeyCode;

namespace {

// Prompts that count how often they were popped up and down.
struct Prompts {
    // Created in the given world, which owns it; the pointer is good only while that world lives.
    UIPopSystem* system;
    std::vector<int> ups, downs;

    explicit Prompts(testkit::TestWorld& t, int count) : ups(count), downs(count) {
        system = t.Make<UIPopSystem>("PopUps");
        for (int i = 0; i < count; ++i) {
            auto* prompt = t.Make<UIPopElement>("Prompt" + std::to_string(i));
            // The callbacks keep this, so a Prompts must stay where it was built and outlive the
            // last pop. Both counters have their full size before the first subscription.
            prompt->_onPopUp.Subscribe([this, i] { ++ups[i]; });
            prompt->_onPopDown.Subscribe([this, i] { ++downs[i]; });
            system->_menus.push_back(prompt);
        }
    }
};

}  // namespace

TEST(UIPopSystem, IndicesOutsideThePromptsAndMissingPromptsAreSkipped) {
    testkit::TestWorld t;
    Prompts p(t, 3);
    // With three prompts the valid indices are 0 to 2, so 3 is the first one past the end. The
    // refusal comes before the log line is written.
    for (int index : {-1, 3, 100}) p.system->ActivateMenu(index);
    EXPECT_EQ(t.log().Count("activating menu"), 0);
    EXPECT_EQ(p.ups, (std::vector<int>{0, 0, 0}));

    p.system->ActivateMenu(2);
    EXPECT_EQ(p.system->_activeIndex, 2);
    EXPECT_TRUE(t.log().Contains("activating menu 2"));
    p.system->ActivateMenu(0);
    EXPECT_EQ(p.ups, (std::vector<int>{1, 0, 1})) << "other prompts are left as they are";

    // Prompt 0 is the active one by now and is lowered by both calls. Prompt 2 was raised earlier
    // but is no longer active, so its count stays 0.
    p.system->DeactivateMenus();
    p.system->DeactivateMenus();
    EXPECT_EQ(p.downs, (std::vector<int>{2, 0, 0})) << "the flag stays set: each call raises it";

    // The list keeps its entry after the prompt is destroyed, so index 0 is still in range but
    // refers to nothing.
    engine::Destroy(p.system->_menus[0].get());
    t.Frames(1);
    p.system->DeactivateMenus();  // the shown prompt is gone
    p.system->ActivateMenu(0);
    EXPECT_EQ(t.log().Count("activating menu 0"), 1) << "only the earlier, real activation";
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

TEST(UIPopSystem, ClosingWithNoPromptsAndTheShortcutKeysWithTooFewAreHarmless) {
    testkit::TestWorld t;
    Prompts none(t, 0);
    // Index 0 is already past the end of an empty list; the second system does the same with index
    // 5 and two prompts.
    none.system->_activeIndex = 0;
    none.system->DeactivateMenus();
    Prompts few(t, 2);
    few.system->_activeIndex = 5;
    few.system->DeactivateMenus();
    // The keys address index 4, which takes at least five prompts, and these systems have none and
    // two.
    t.input().Press(KeyCode::U);
    t.Frames(1);
    t.input().Press(KeyCode::I);
    t.Frames(1);
    EXPECT_EQ(few.ups, (std::vector<int>{0, 0}));
    EXPECT_EQ(few.downs, (std::vector<int>{0, 0}));
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

TEST(UIPopSystem, UAndIPopPromptFourUpAndDown) {
    testkit::TestWorld t;
    Prompts p(t, 7);
    // Pressed before any U, to show that a prompt is lowered only after it has been raised.
    t.input().Press(KeyCode::I);
    t.Frames(1);
    EXPECT_EQ(p.downs[4], 0) << "never popped up yet";
    t.input().Press(KeyCode::U);
    t.Frames(1);
    t.input().Press(KeyCode::I);
    t.Frames(1);
    EXPECT_EQ(p.ups, (std::vector<int>{0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(p.downs, (std::vector<int>{0, 0, 0, 0, 1, 0, 0}));
}

namespace {

// A fade of 1 s in and 1 s out in unscaled time on a group, started transparent.
struct Fade {
    UIPopFade* fade;
    engine::CanvasGroup* group;

    explicit Fade(testkit::TestWorld& t, bool autoFadeOut = false, float autoFadeDelay = 0) {
        auto* go = engine::GameObject::Create("Fade");
        // Held inactive until the group, the durations and the automatic fade-out are set, so the
        // fade wakes with all of them in place.
        go->SetActive(false);
        group = go->AddComponent<engine::CanvasGroup>();
        fade = go->AddComponent<UIPopFade>();
        fade->_group = group;
        fade->_startInvis = true;
        fade->_fadeInDurration = 1;
        fade->_fadeOutDurration = 1;
        fade->_autoFadeOut = autoFadeOut;
        fade->_autoFadeDelay = autoFadeDelay;
        go->SetActive(true);
        // One frame lets the fade start up and settle at alpha 0 before a test asks for anything.
        t.Frames(1);
    }
    float alpha() const { return group->alpha; }
};

}  // namespace

// Frames are 0.1 s long in these tests.
TEST(UIPopFade, EachFadeHoldsHalfASecondThenRunsItsLength) {
    testkit::TestWorld t(0.1);
    Fade f(t);
    EXPECT_TRUE(f.fade->inTransition()) << "nothing started yet";
    EXPECT_EQ(f.alpha(), 0.f);
    engine::Time::timeScale = 0;  // unscaled: runs while paused
    f.fade->FadeIn();
    EXPECT_FALSE(f.fade->inTransition());
    // Five frames use up the hold, so alpha is still 0. Five more are 0.5 s of a fade of 1 s and
    // give 0.5.
    t.Frames(5);
    EXPECT_NEAR(f.alpha(), 0.f, 1e-4f);
    t.Frames(5);
    EXPECT_NEAR(f.alpha(), 0.5f, 1e-4f);
    // The sixteenth frame is one past the end at 1.5 s, which leaves room for rounding in the
    // summed frame times.
    t.Frames(6);
    EXPECT_EQ(f.alpha(), 1.f);
    EXPECT_EQ(f.fade->current(), UIPopFade::Action::None);
    // At rest after a fade the two fields differ: current() is None while next() is Null.
    EXPECT_EQ(f.fade->next(), UIPopFade::Action::Null);

    f.fade->FadeOut();
    t.Frames(10);
    EXPECT_NEAR(f.alpha(), 0.5f, 1e-4f);
    t.Frames(6);
    EXPECT_EQ(f.alpha(), 0.f);
    EXPECT_FALSE(f.fade->inTransition());
}

TEST(UIPopFade, AFadeAskedForDuringTheOppositeOneFollowsIt) {
    testkit::TestWorld t(0.1);
    Fade f(t);
    f.fade->FadeIn();
    t.Frames(2);
    f.fade->FadeOut();  // alpha still 0: the fade-in goes on untouched
    EXPECT_EQ(f.fade->current(), UIPopFade::Action::FadingIn);
    t.Frames(10);
    // Twelve frames are 1.2 s; less the hold of 0.5 s, that leaves 0.7 of the fade.
    EXPECT_NEAR(f.alpha(), 0.7f, 1e-4f);

    f.fade->FadeOut();  // now visible: out once the fade-in has ended
    EXPECT_EQ(f.fade->next(), UIPopFade::Action::FadeOut);
    t.Frames(4);
    EXPECT_EQ(f.alpha(), 1.f);
    // The fade-in is over by the sixteenth frame and the waiting fade-out takes its place on the
    // seventeenth. Its hold counts from there, so 10 more frames end at 0.5.
    t.Frames(1);
    EXPECT_EQ(f.fade->current(), UIPopFade::Action::FadingOut);
    t.Frames(10);
    EXPECT_NEAR(f.alpha(), 0.5f, 1e-4f);

    f.fade->FadeIn();  // during the fade-out: back in once it has ended
    EXPECT_EQ(f.fade->current(), UIPopFade::Action::FadingOut);
    EXPECT_EQ(f.fade->next(), UIPopFade::Action::FadingIn);
    // Five frames take alpha from 0.5 to 0 and the sixth starts the waiting fade-in, which then
    // needs its own hold and half its length to reach 0.5.
    t.Frames(6);
    EXPECT_EQ(f.alpha(), 0.f) << "the fade-out finished first";
    EXPECT_EQ(f.fade->current(), UIPopFade::Action::FadingIn);
    t.Frames(10);
    EXPECT_NEAR(f.alpha(), 0.5f, 1e-4f) << "then a whole fade-in, held and eased";
    t.Frames(6);
    EXPECT_EQ(f.alpha(), 1.f);
}

TEST(UIPopFade, AnAutomaticFadeOutWaitsItsDelayAtFull) {
    testkit::TestWorld t(0.1);
    Fade f(t, true, 2);
    f.fade->FadeIn();
    // The fade-out is queued as soon as the fade-in is asked for, not when it ends.
    EXPECT_EQ(f.fade->next(), UIPopFade::Action::FadeOut);
    t.Frames(17);
    EXPECT_EQ(f.alpha(), 1.f);
    // The action counts as FadingOut through its hold and delay, while alpha is still 1, so
    // current() alone does not tell that the group is getting fainter.
    EXPECT_EQ(f.fade->current(), UIPopFade::Action::FadingOut);
    t.Frames(24);  // the hold of 0.5 s and the delay of 2 s
    EXPECT_EQ(f.alpha(), 1.f);
    // Thirty frames into the fade-out, 3 s less the 2.5 s of waiting leave half of the fade.
    t.Frames(6);
    EXPECT_NEAR(f.alpha(), 0.5f, 0.01f);
    t.Frames(6);
    EXPECT_EQ(f.alpha(), 0.f);
}
