/*
 * Checks the object that holds the game's shared services, from its first creation through later
 * scene loads. The first host registers itself as main and lives in the persistent scene, so later
 * scenes find it there and a second copy gives way. The same class sets resolution and frame
 * pacing, by screen width on a phone and by saved settings on a desktop. The last test upsets
 * time, pause and letterbox together and expects a scene load to restore them.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "framework/time_man.h"
#include "framework/zorlan_singletons.h"
#include "levels/save_man.h"
#include "platform/core/files.h"
#include "platform/core/prefab.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/settings_file.h"
#include "platform/core/world.h"
#include "support/game_world.h"
#include "support/temp_dir.h"
#include "ui/letterboxer.h"
#include "ui/pause_menu.h"

// Starts in a forest level rather than the title, so the host has to come up without the title
// scene having run.
TEST(Registry, OneHostPerRunWhicheverSceneComesFirstAndADuplicateRemovesItself) {
    testkit::GameWorld g;
    ASSERT_TRUE(g.Start("Forest_1"));
    auto* first = ZorlanSingletons::main.get().get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->saveMan && first->levelMan && first->levelLoader && first->screenFader && first->analytics);
    EXPECT_EQ(first->gameObject().scene(), engine::World::current().persistentScene());

    auto* host = engine::World::current().assets().Find<engine::Prefab>(content::kHostPrefab);
    engine::Ref<engine::GameObject> second = engine::Instantiate(*host);
    // The duplicate must not take over main even for the moment before it is removed.
    EXPECT_EQ(ZorlanSingletons::main.get().get(), first);
    g.Frames(1);
    // The Ref turns false once its object is destroyed, which is how the removal is seen here.
    EXPECT_FALSE(second) << "removed in the same frame";
    EXPECT_EQ(engine::FindObjectsOfType<ZorlanSingletons>().size(), 1u);
    // The duplicate's removal must not clear what the first host holds.
    EXPECT_TRUE(first->saveMan);

    engine::SceneManager::LoadScene("___TITLE");  // its loader does nothing now
    g.Frames(2);
    EXPECT_EQ(engine::FindObjectsOfType<ZorlanSingletons>().size(), 1u);
    EXPECT_EQ(ZorlanSingletons::main.get().get(), first);
}

TEST(Registry, ScreenResolutionLooksAtTheWidthOnlyOnThePhone) {
    testkit::TestWorld t;
    engine::Application::isMobilePlatform = true;
    struct Case {
        int w, h, expectW, expectH;
    };
    // Widths of 1080 and 1440 are halved in both directions, while 720 is kept. The two cases 1080
    // wide differ in height and are still both halved, so height plays no part.
    for (Case c : {Case{1080, 2280, 540, 1140}, Case{1440, 3040, 720, 1520}, Case{720, 1280, 720, 1280},
                   Case{1080, 1920, 540, 1140}}) {
        engine::Screen::SetSize(c.w, c.h);
        ZorlanSingletons::SetScreenRes();
        EXPECT_EQ(engine::Screen::requestedWidth(), c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(engine::Screen::requestedHeight(), c.expectH) << c.w << "x" << c.h;
        EXPECT_TRUE(engine::Screen::requestedFullScreen());
    }
    EXPECT_EQ(engine::Application::targetFrameRate, 45);
    EXPECT_EQ(engine::QualitySettings::vSyncCount, 2);
    EXPECT_EQ(engine::Screen::sleepTimeout, engine::Screen::NeverSleep);
}

TEST(Registry, TheDesktopKeepsItsWindowAndTakesThePacingFromTheDisplaySettings) {
    testkit::TestWorld t;
    testkit::TempDir dir;
    // Points the settings at an empty folder, so the first checks see the defaults and not a file
    // left on the machine.
    engine::Files::SetDataDirOverride(dir.path());
    // This is a size that the phone rule would halve.
    engine::Screen::SetSize(1080, 2280);
    ZorlanSingletons::SetScreenRes();
    EXPECT_FALSE(engine::Screen::hasResolutionRequest()) << "a desktop window is never halved";
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    EXPECT_EQ(engine::QualitySettings::vSyncCount, 1);
    EXPECT_FLOAT_EQ(engine::QualitySettings::renderScale, 1.f);

    auto& settings = engine::SettingsFile::Shared();
    // A cap of 0 means no cap and comes out as a target of -1.
    settings.Set("display", "frameCap", 0);
    settings.Set("display", "vsync", false);
    settings.Set("display", "renderScale", 20);  // below the range: the smallest offered
    ZorlanSingletons::SetScreenRes();
    EXPECT_EQ(engine::Application::targetFrameRate, -1);
    EXPECT_EQ(engine::QualitySettings::vSyncCount, 0);
    EXPECT_FLOAT_EQ(engine::QualitySettings::renderScale, 0.5f);
    settings.Set("display", "frameCap", 50);  // not offered: the default
    ZorlanSingletons::SetScreenRes();
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    // The override outlives the test unless it is cleared. The checks above are all EXPECTs, so a
    // failure still reaches this line.
    engine::Files::SetDataDirOverride({});
}

TEST(Registry, EverySceneChangeResetsTimePauseAndLetterbox) {
    testkit::GameWorld g;
    ASSERT_TRUE(g.Start("___TITLE"));
    g.Frames(2);
    auto& registry = *ZorlanSingletons::main.get();
    if (registry.pauseMenu) registry.pauseMenu->Pause();
    TimeMan::gameTimescale = 0.3f;
    TimeMan::onboardingTimescale = 0;
    if (registry.letterboxer) {
        // Both the flag and the progress are set, so a reset that handles just one of them fails
        // below.
        registry.letterboxer->showing = true;
        registry.letterboxer->lerp = 1;
    }
    g.Frames(1);
    // Shows that time has really stopped, so the 1 after the load must come from the reset.
    EXPECT_EQ(engine::Time::timeScale, 0);
    engine::SceneManager::LoadScene("_Credits");
    g.Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(TimeMan::gameTimescale.get(), 1);
    EXPECT_EQ(TimeMan::onboardingTimescale.get(), 1);
    if (registry.pauseMenu) {
        EXPECT_FALSE(registry.pauseMenu->isPaused);
    }
    if (registry.letterboxer) {
        EXPECT_FALSE(registry.letterboxer->showing);
        EXPECT_EQ(registry.letterboxer->lerp, 0);
    }
    // Counts over the whole run: the title start and the move to the credits record this event
    // once between them.
    EXPECT_EQ(g.analytics().Count("Level Loaded"), 1);
}
