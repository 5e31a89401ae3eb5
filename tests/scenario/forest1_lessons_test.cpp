// Forest_1's lessons played from a script through the real host: the world waits frozen for the
// thumb, the swipe lesson freezes in the roll zone, and a tunnel flown without a swipe brings the
// lesson back at the next one.
#include <gtest/gtest.h>

#include <memory>

#include "app/script_wiring.h"
#include "chase/chaser_player.h"
#include "framework/time_man.h"
#include "onboarding/forest1_onboarding.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"
#include "support/game_world.h"
#include "support/scenario_script.h"

namespace {

TEST(Forest1Lessons, AMissedTunnelBringsTheSwipeLessonBackAtTheNextOne) {
    testkit::GameWorld game;
    auto script = testkit::UseScript(game, std::string(FLOCKCHASE_SCENARIO_DIR) + "/forest1_one_swipe.txt");
    ASSERT_TRUE(script);
    bool quit = false;
    script->onQuit = [&] { quit = true; };
    ASSERT_TRUE(game.Start("Forest_1"));

    bool frozenBeforeTheThumb = false;
    int lessonsShown = 0, lessonsAfterAMiss = 0, misses = 0;
    bool showing = false;
    ChaserPlayer* player = nullptr;
    while (!quit && engine::Time::unscaledTimeAsDouble < 200) {
        game.Frames(1);
        const double now = engine::Time::unscaledTimeAsDouble;
        if (now > 22 && now < 25 && TimeMan::onboardingTimescale < 0.01f) frozenBeforeTheThumb = true;

        ChaserPlayer* live = ChaserPlayer::main.get().get();
        if (live && live != player) player = live;
        auto* lessons = engine::FindObjectOfType<Forest1Onboarding>();
        if (!player || !lessons || !lessons->pt3) continue;
        // The swipe lesson is on screen: its panel up and the world stopped in the roll zone.
        const bool shown = lessons->pt3->alpha > 0.9f && player->isInRollZone && TimeMan::onboardingTimescale < 0.05f;
        if (shown && !showing) {
            ++lessonsShown;
            if (misses > 0) ++lessonsAfterAMiss;
        }
        showing = shown;
        misses = game.log().Count("Missed fart zone");
    }
    ASSERT_TRUE(quit) << "the run never reached the script's end";
    EXPECT_TRUE(frozenBeforeTheThumb) << "the thumb lesson did not stop the world while the thumb stayed up";
    EXPECT_EQ(misses, 1) << "the lesson that came back should hold the world until a swipe";
    EXPECT_EQ(lessonsShown, 2);
    EXPECT_EQ(lessonsAfterAMiss, 1) << "no swipe lesson after the missed tunnel";
    EXPECT_EQ(game.activeScene(), "Forest_1");
}

}  // namespace
