#pragma once
// A test world with a time manager and a player whose tunnel flags the test sets by hand (its own
// update is off), and panels for the scripts.
#include <memory>

#include "chase/chaser_player.h"
#include "framework/time_man.h"
#include "platform/ui/canvas_group.h"
#include "support/test_world.h"

namespace onboarding_test {

struct OnboardingFixture {
    testkit::TestWorld t;
    ChaserPlayer* player = nullptr;

    OnboardingFixture();
    // A fading panel with one (grey) label below it.
    engine::CanvasGroup* Panel(const char* name);

    void Miss() { player->OnMissedFartZone.Invoke(); }
    void EnterRollZone() {
        player->isInRollZone = true;
        player->OnEnteredFartZone.Invoke();
    }
    void HoldThumb(double seconds);
};

}  // namespace onboarding_test
