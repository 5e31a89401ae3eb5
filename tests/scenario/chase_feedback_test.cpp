// What a player sees of a hit and of a recruit, in real levels played through the host: the stun
// cue shows for as long as the stun lasts, and the bird counter goes up by one per recruit.
#include <gtest/gtest.h>

#include <memory>

#include "app/script_wiring.h"
#include "chase/chase_hud.h"
#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "framework/so_values.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/game_world.h"
#include "support/scenario_script.h"

namespace {

std::shared_ptr<engine::ScriptInputSource> Script(testkit::GameWorld& game, const char* file, bool& quit) {
    auto script = testkit::UseScript(game, std::string(FLOCKCHASE_SCENARIO_DIR) + "/" + file);
    if (script) script->onQuit = [&quit] { quit = true; };
    return script;
}

}  // namespace

TEST(ChaseFeedback, AHitShowsTheStunCueForTheStunTime) {
    testkit::GameWorld game;
    bool quit = false;
    ASSERT_TRUE(Script(game, "canyon1_rail.txt", quit));
    ASSERT_TRUE(game.Start("Canyon_1"));
    // Frames with a stun pending, and frames with the cue on screen; they must be the same ones.
    int stunned = 0, cued = 0, cuedWithoutStun = 0;
    while (!quit && engine::Time::unscaledTimeAsDouble < 80) {
        game.Frames(1);
        ChaserPlayer* player = ChaserPlayer::main.get().get();
        auto* hud = engine::FindObjectOfType<ChaseHUD>();
        if (!player || !hud || !player->_stunDurration) continue;
        const bool stun = player->_stunDurration->_float > 0 && !player->isGlobalSpeedTricking;
        stunned += stun;
        cued += hud->stunShowing();
        cuedWithoutStun += hud->stunShowing() && !stun;
    }
    ASSERT_EQ(game.analytics().Count("HazardFailed"), 1) << "the rail should run into one hazard";
    EXPECT_GT(stunned, 30) << "a stun of about a second or more";
    EXPECT_EQ(cued, stunned);
    EXPECT_EQ(cuedWithoutStun, 0);
}

TEST(ChaseFeedback, EveryRecruitBumpsTheBirdCounterByOne) {
    testkit::GameWorld game;
    bool quit = false;
    ASSERT_TRUE(Script(game, "test_course_swipes.txt", quit));
    ASSERT_TRUE(game.Start("TestCourse"));
    std::vector<int> shown;  // each count the counter showed, in order
    int total = 0;
    while (!quit && engine::Time::unscaledTimeAsDouble < 40) {
        game.Frames(1);
        auto* hud = engine::FindObjectOfType<ChaseHUD>();
        if (!hud || hud->shownBirds() < 0) continue;
        total = hud->shownTotal();
        if (shown.empty() || shown.back() != hud->shownBirds()) shown.push_back(hud->shownBirds());
    }
    EXPECT_EQ(total, 4);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4}));
}
