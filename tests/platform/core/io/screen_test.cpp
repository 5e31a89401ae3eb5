/*
 * Checks the static screen, quality and application settings: a resolution request as opposed to
 * the real size, the defaults that a new world restores, and the data path. Because this state is
 * shared by the whole process, each test undoes its changes before it ends.
 */
#include "platform/core/screen.h"

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(ScreenTest, ResolutionRequestWaitsForTheWindowLayer) {
    // Gives a known starting size, so that the 540 below does not depend on earlier tests.
    Application::ResetForNewWorld();
    Screen::SetResolution(1080, 1920, true);
    EXPECT_EQ(Screen::width(), 540) << "only the window layer changes the real size";
    ASSERT_TRUE(Screen::hasResolutionRequest());
    EXPECT_EQ(Screen::requestedWidth(), 1080);
    EXPECT_EQ(Screen::requestedHeight(), 1920);
    EXPECT_TRUE(Screen::requestedFullScreen());

    // Plays the window layer's part: it reports the real size and mode, then clears the request as
    // a step of its own.
    Screen::SetSize(1080, 1920);
    Screen::SetFullScreenState(true);
    Screen::ClearResolutionRequest();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_FALSE(Screen::hasResolutionRequest());
    Application::ResetForNewWorld();
}

TEST(ScreenTest, NewWorldRestoresEveryDefault) {
    // Each value set here differs from its default, so a field that the reset left alone would
    // show up below.
    Screen::SetSize(100, 100);
    Screen::SetFullScreenState(true);
    Screen::SetResolution(1, 2, true);
    Screen::sleepTimeout = Screen::NeverSleep;
    QualitySettings::vSyncCount = 0;
    QualitySettings::maxQueuedFrames = 5;
    Application::targetFrameRate = 60;
    Application::isFocused = false;
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());

    Application::ResetForNewWorld();
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 1140);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_FALSE(Screen::hasResolutionRequest());
    EXPECT_EQ(Screen::sleepTimeout, Screen::SystemSetting);
    EXPECT_EQ(QualitySettings::vSyncCount, 1);
    EXPECT_EQ(QualitySettings::maxQueuedFrames, 2);
    EXPECT_EQ(Application::targetFrameRate, -1);
    EXPECT_TRUE(Application::isFocused);
    EXPECT_FALSE(Application::quitRequested());
}

TEST(ScreenTest, PersistentDataPathIsTheDataDir) {
    testkit::TempDir tmp;
    Files::SetDataDirOverride(tmp / "data");
    EXPECT_EQ(Application::persistentDataPath(), (tmp / "data").string());
    // The override is static and names a folder inside tmp, so it must not outlive this test.
    Files::SetDataDirOverride({});
}

}  // namespace
}  // namespace engine
