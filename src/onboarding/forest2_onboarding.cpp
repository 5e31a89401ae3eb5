/*
 * Script counts missed zones and awaits the shared swipe lesson at the second one, while Update
 * eases time toward what the lesson asks.
 */
#include "onboarding/forest2_onboarding.h"

#include "chase/chaser_player.h"
#include "platform/animation/animator.h"

void Forest2Onboarding::Start() {
    PreparePanels({pt1, pt2, pt3});
    if (pt1animation) pt1animation->SetEnabled(false);
    StartRoutine(Script());
}

void Forest2Onboarding::Update() { WarpTimescale(timeWarpSpeed); }

engine::Routine Forest2Onboarding::Script() {
    co_await engine::WaitForSeconds(2);
    while (true) {
        // Re-claimed every frame: whatever else takes the slot in between loses it again.
        if (player()) Assign(chaserPlayer->OnMissedFartZone, [this] { ++missCharge; });
        if (missCharge > 1) {
            // The handler stays attached during the lesson, but the reset below drops the misses
            // it counts meanwhile.
            co_await SwipeLesson(pt3);
            missCharge = 0;
        }
        co_await engine::EndOfFrame();
    }
}
