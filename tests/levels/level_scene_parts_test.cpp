// Small scene components of the level flow: the timeline cutscene and the free-flight pick-ups.
#include <gtest/gtest.h>

#include "flock/ai_bird.h"
#include "levels/level_controller.h"
#include "levels/simple_cutscene.h"
#include "platform/animation/timeline.h"
#include "platform/animation/timeline_player.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "support/test_world.h"

namespace {

TEST(SimpleCutscene, BringsBackWhatItHidWhenTheTimelineEndsAndSwitchesItselfOff) {
    for (const bool disableSelf : {true, false}) {
        testkit::TestWorld world(0.1);
        auto* timeline = engine::World::current().assets().Create<engine::TimelineAsset>("Intro");
        // With a length of 2 s, the check after 1.5 s falls inside the timeline and the one after
        // 2.5 s falls past its end.
        timeline->fixedDuration = 2;
        auto* hud = engine::GameObject::Create("Hud");
        engine::GameObject* go;
        {
            // The cutscene's fields are set inside the scope. The HUD is already hidden when it
            // closes, before any frame has run, so the cutscene must find them filled in by then.
            engine::World::BuildScope scope;
            go = engine::GameObject::Create("Cutscene");
            go->AddComponent<engine::TimelinePlayer>(timeline);
            auto* cutscene = go->AddComponent<SimpleCutscene>();
            cutscene->disableWhilePlaying = hud;
            cutscene->disableSelfOnFinish = disableSelf;
        }
        EXPECT_FALSE(hud->activeSelf()) << "hidden while it plays";
        world.Seconds(1.5);
        EXPECT_FALSE(hud->activeSelf());
        world.Seconds(1);
        EXPECT_TRUE(hud->activeSelf());
        // The timeline's end brings the HUD back in both cases; only switching off the cutscene's
        // own object depends on the flag.
        EXPECT_EQ(go->activeSelf(), !disableSelf);

        // Once only: hiding the object again after the end leaves it hidden.
        hud->SetActive(false);
        world.Seconds(1);
        EXPECT_FALSE(hud->activeSelf());
    }
}

TEST(LevelController, TheFirstIsCurrentAndTheEleventhPickUpRestartsTheScene) {
    testkit::TestWorld world;
    // Both controllers are in the scene, and the one created first stays as `current`. The same
    // callback runs again on the reload and builds a fresh pair.
    engine::SceneManager::AddToBuildList("FreeFlight", [](engine::Scene) {
        engine::GameObject::Create("Level")->AddComponent<LevelController>();
        engine::GameObject::Create("Second Level")->AddComponent<LevelController>();
    });
    ASSERT_TRUE(world.world().LoadFirstScene("FreeFlight"));
    world.Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<LevelController>().size(), 1u) << "a second controller destroys itself";
    // Held as a Ref because the reload destroys the controller, and the Ref then turns false.
    engine::Ref<LevelController> first = LevelController::current.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->flockNeeded, 10);

    AIBird* bird;
    {
        engine::World::BuildScope scope;
        bird = engine::GameObject::Create("Bird")->AddComponent<AIBird>();
        bird->SetEnabled(false);  // it waits, as a wild bird does until it is picked up
    }
    world.Frames(1);
    // The same bird is passed each time and every call counts, so the flock holds ten entries for
    // one bird. Ten equals flockNeeded without exceeding it, so nothing restarts.
    for (int i = 0; i < 10; ++i) first->BirdPickup(*bird);
    world.Frames(1);
    ASSERT_TRUE(first) << "ten pick-ups keep the scene";
    EXPECT_EQ(first->flockCount, 10);
    EXPECT_EQ(first->flock.size(), 10u);

    first->BirdPickup(*bird);
    world.Frames(1);
    EXPECT_FALSE(first) << "the eleventh reloads the scene at once";
    ASSERT_TRUE(LevelController::current.get());
    // The count belongs to the controller, so the one in the reloaded scene starts again from 0.
    EXPECT_EQ(LevelController::current.get()->flockCount, 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "FreeFlight");
}

}  // namespace
