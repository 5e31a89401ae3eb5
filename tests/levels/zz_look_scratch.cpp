/*
 * Plays a chase level and the result scene in a real window and writes four screenshots under
 * /tmp. The assertions cover only the setup, meaning the window, the scene build and the start;
 * nothing compares the images.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include "chase/chase_sequence.h"
#include "content/chase/chase_scene.h"
#include "levels/bird_data.h"
#include "levels/save_man.h"
#include "levels/zorlan_level.h"
#include "platform/core/scene_manager.h"
#include "platform/gl/gl_renderer.h"
#include "platform/ui/ui_clicks.h"
#include "platform/window/screenshot.h"
#include "platform/window/window.h"
#include "content/level_panels.h"
#include "support/game_world.h"
#include "platform/window/test_display.h"

TEST(Look, Panels) {
    std::string why;
    // The window comes first because the renderer below needs its GL context.
    auto window = testkit::OpenTestWindow(540, 1140, &why);
    ASSERT_TRUE(window) << why;
    testkit::GameWorld game;
    engine::GlRenderer::Get();
    auto& assets = engine::World::current().assets();
    auto* level = assets.Create<ZorlanLevel>("TestCourse");
    level->levelScene = "Scenes/TestCourse.scene";
    level->levelIndex = 7;
    for (const char* kind : {"Robin", "Thunderbird", "Bluejay", "Owl"}) level->birds.push_back(assets.Find<BirdData>(kind));
    engine::SceneManager::AddToBuildList("TestCourse", [](engine::Scene scene) {
        std::string error;
        ASSERT_TRUE(content::chase::BuildChaseScene(scene, "TestCourse", error)) << error;
    });
    engine::SceneManager::AddToBuildList("ResultTest", content::BuildResultScene);
    ASSERT_TRUE(game.Start("TestCourse"));
    SaveMan::CurrentSave().GetLevel("TestCourse").rating = 2;
    SaveMan::CurrentSave().GetLevel("TestCourse").totalBirdsCollected = 2;
    auto shot = [&](const char* name) {
        // Draws a fresh frame, so the picture shows changes made since the last one.
        game.Frames(1);
        engine::PixelImage image;
        // The pixels are read from the back buffer before Present, as its contents are undefined
        // after a swap.
        glReadBuffer(GL_BACK);
        engine::ReadFramebuffer(0, 0, 540, 1140, image);
        engine::WritePng(std::string("/tmp/look_") + name + ".png", image);
        window->Present();
    };
    game.Seconds(2);
    shot("intro");
    engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton");
    game.Seconds(3);
    shot("chase");
    // The figures are set before Win, so they are in place when the completion panel comes up.
    ChaseSequence::currentStats->birdsCollected = 3;
    ChaseSequence::currentStats->birdsMax = 4;
    ChaseSequence::main->Win();
    game.Seconds(7);
    shot("complete");
    // Replaces the finished chase's figures; 3725 seconds should read 1:2:5 in the picture.
    ChaseSequence::currentStats = LevelStats{2, 3725, 3, 4};
    engine::SceneManager::LoadScene("ResultTest");
    game.Seconds(2);
    shot("result");
}
