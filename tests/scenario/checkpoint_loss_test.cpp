// A player who never tricks leaves the jungle's birds behind; the first flock checkpoint then
// loses the chase, and nothing is saved for the level.
#include <gtest/gtest.h>

#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "flock/flock_checkpoint.h"
#include "levels/level_fail_panel.h"
#include "levels/save_man.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_clicks.h"
#include "support/game_world.h"

namespace {

TEST(CheckpointScenario, LeavingBirdsBehindLosesTheChaseAtTheFirstCheckpoint) {
    testkit::GameWorld game;
    ASSERT_TRUE(game.Start("Jungle_1"));
    game.Frames(2);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"));
    game.Frames(2);

    // The player holds the rail and never swipes: the chased birds stay ahead.
    game.input().PointerDown({270, 300});
    auto* first = engine::GameObject::Find("Checkpoint 1");
    ASSERT_NE(first, nullptr);
    const int required = first->GetComponent<FlockCheckpoint>()->requiredBirds;
    ASSERT_GT(required, 0);
    int flockAtGate = -1;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            ChaserPlayer* player = ChaserPlayer::main.get().get();
            if (player && player->flock) flockAtGate = player->flock->Count();
            return engine::GameObject::Find("Checkpoint 1") == nullptr;
        },
        400))
        << "the player never reached the first checkpoint";
    EXPECT_LT(flockAtGate, required);
    ASSERT_NE(ChaseSequence::main.get().get(), nullptr);
    EXPECT_FALSE(ChaseSequence::main->winned);

    // The fail notice, then the loss panel over the level; the level's entry is never written.
    LevelFailPanel* panel = engine::FindObjectOfType<LevelFailPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return panel->shown(); }, 10));
    EXPECT_EQ(game.activeScene(), "Jungle_1");
    EXPECT_EQ(panel->reason->text, "This checkpoint needed " + std::to_string(required) + (required == 1 ? " bird" : " birds") +
                                       " in your flock; you had " + std::to_string(flockAtGate) + ".");
    EXPECT_EQ(game.analytics().Count("BirdCollected"), flockAtGate);
    for (const auto& level : SaveMan::CurrentSave().levels) {
        if (level.id == "Jungle_1") {
            EXPECT_FALSE(level.completed);
        }
    }
}

}  // namespace
