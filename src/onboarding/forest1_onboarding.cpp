/*
 * Plays a tutorial of three lessons in a fixed order: steering, drafting, then swiping. Script
 * awaits each lesson in turn, and the lessons only set a target timescale, which Update eases into
 * TimeMan each frame. They poll frame by frame and steering is timed in unscaled time, so that
 * lesson can still end while the world stands still.
 */
#include "onboarding/forest1_onboarding.h"

#include <limits>

#include "chase/chase_wild_bird.h"
#include "chase/chaser_player.h"
#include "input/controls.h"
#include "framework/time_man.h"
#include "platform/animation/animator.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/ui/image.h"

void Forest1Onboarding::Start() {
    PreparePanels({pt1, pt2, pt3});
    if (pt1animation) pt1animation->SetEnabled(false);
    StartRoutine(Script());
}

void Forest1Onboarding::Update() {
    // Unscaled time keeps the way back from a stop from being slowed by the stop itself.
    TimeMan::onboardingTimescale =
        engine::Mathf::Lerp(TimeMan::onboardingTimescale, timescale, engine::Time::unscaledDeltaTime);
}

engine::Routine Forest1Onboarding::Script() {
    co_await engine::WaitForSeconds(7);
    co_await engine::NextFrame();

    FadeIn(pt1);
    if (pt1animation) pt1animation->SetEnabled(true);
    co_await engine::WaitForSeconds(3);
    co_await ThumbLesson();

    while (!firstBird || !firstBird->gameObject().activeInHierarchy()) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(2);
    co_await DraftingLesson();

    FadeOut(pt2);
    co_await SwipeLesson(pt3);
    co_await engine::WaitForSeconds(3);

    // Subscribed last, so a miss during the earlier lessons doesn't bring up the swipe hint.
    if (player()) Assign(chaserPlayer->OnMissedFartZone, [this] { StartRoutine(SwipeLesson(pt3)); });
}

engine::Routine Forest1Onboarding::ThumbLesson() {
    float touchTotal = 0;
    float slowDownCountdown = 6;
    while (true) {
        const float u = engine::Time::unscaledDeltaTime;
        const bool thumbDown = Controls::Steering();
        if (thumbDown) {
            if (pt1animation) pt1animation->SetEnabled(false);
            // Touches add up: two seconds, a lift and a little over one more second finish the
            // lesson.
            touchTotal += u;
            timescale = 1;
        }
        if (touchTotal > 3) break;
        // Only a player who keeps the thumb off for long gets the world stopped under them.
        slowDownCountdown -= u;
        // The countdown also runs during touches, so once its 6 seconds are over, lifting the
        // thumb stops the world and touching starts it again.
        if (slowDownCountdown <= 0) timescale = thumbDown ? 1.f : 0.f;
        co_await engine::NextFrame();
    }

    timescale = 1;
    if (leftArrow) leftArrow->gameObject().SetActive(false);
    if (rightArrow) rightArrow->gameObject().SetActive(false);
    co_await engine::WaitForSeconds(1);
    FadeOut(pt1);
}

// Needs four seconds of drafting in game time, not necessarily in one go; without a player no
// progress is made. The panel stays up for Script to fade out.
engine::Routine Forest1Onboarding::DraftingLesson() {
    FadeIn(pt2);
    float requiredDrafting = 4;
    float slowDownLimit = std::numeric_limits<float>::max();
    while (requiredDrafting > 0) {
        const bool drafting = player() && chaserPlayer->isDrafting;
        if (drafting)
            requiredDrafting -= engine::Time::deltaTime;
        else
            slowDownLimit -= engine::Time::unscaledDeltaTime;
        timescale = slowDownLimit <= 0 ? (drafting ? 1.f : 0.01f) : 1.f;
        co_await engine::NextFrame();
    }
}
