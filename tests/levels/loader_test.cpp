/*
 * Pins down the order and the timing of scene loads: the boot, loads through a black fade, loads
 * without one, overlapping requests and a scene that cannot be loaded. The tests step the game by
 * frames or until a condition holds, and watch the active scene, IsLoading and the alpha of the
 * black cover. Tests of a single load go through BootToTitle first, because the boot is itself a
 * load and a request made during it would overlap. Exact frame numbers depend on the loader's
 * waits and fade lengths, so changing those means working the numbers out again.
 */
#include <gtest/gtest.h>

#include "framework/zorlan_singletons.h"
#include "levels/level_loader.h"
#include "levels/screen_fader.h"
#include "levels/zorlan_levels.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/game_world.h"

using engine::Time;

namespace {
// Boots into the title and waits until the boot load has finished.
void BootToTitle(testkit::GameWorld& g) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(g.Start());
    ASSERT_TRUE(g.RunUntil([&] { return g.activeScene() == "___TITLE" && !ZorlanLevels::IsLoading(); }, 20));
}
float BlackAlpha() { return ZorlanSingletons::main->screenFader->_blackFadeOutGroup->alpha; }
}  // namespace

TEST(LevelLoader, BootFromTheSplashLogsItsStepsAndReachesTheTitle) {
    testkit::GameWorld g;
    BootToTitle(g);
    // The first two texts stop before the time, which varies from run to run. The last one shows
    // that the world begins with an empty data directory.
    for (const char* line : {"Waiting for Fade: Black Time: ", "Finished Fade, Loading Scene:  Time: ",
                             "Showing Loading Screen from Level Loader", "Cannot find save file, creating new file..."})
        EXPECT_EQ(g.log().Count(line), 1) << line;
    EXPECT_FLOAT_EQ(BlackAlpha(), 0);
    EXPECT_EQ(engine::FindObjectsOfType<ZorlanSingletons>().size(), 1u);
    EXPECT_EQ(g.analytics().Count("Level Loaded"), 1);
    EXPECT_TRUE(std::filesystem::exists(g.dataDir() / "zorlan.sav")) << "a fade load writes the save";
}

TEST(LevelLoader, ABlackFadeLoadFollowsItsFrameSequence) {
    // 64 frames a second: the 0.75 s fades take exactly 48 frames.
    testkit::GameWorld g;
    // 1/64 has an exact binary form, so 48 steps add up to 0.75 without rounding. With a step such
    // as 1/60 a fade could end one frame off.
    g.clock().SetFrameTime(1.0 / 64);
    BootToTitle(g);
    // Later frame numbers are counted from here, so they do not depend on how long the boot took.
    const int f = Time::frameCount;
    ZorlanLevels::LoadWithFade(ZorlanLevels::LevelSelect(), Fade::Black);
    // -1 stands for "not seen yet"; each mark is set the first time its condition holds and then
    // stays.
    int firstDarker = -1, fullyBlack = -1, sceneChanged = -1, firstLighter = -1, clear = -1, idle = -1;
    bool wasBlack = false;
    for (int i = 0; i < 400 && idle < 0; ++i) {
        g.Frames(1);
        const int frame = Time::frameCount - f;
        const float a = BlackAlpha();
        if (firstDarker < 0 && a > 0) firstDarker = frame;
        if (fullyBlack < 0 && a == 1) fullyBlack = frame, wasBlack = true;
        if (sceneChanged < 0 && g.activeScene() == "__LEVELSELECT") sceneChanged = frame;
        // While the screen darkens, alpha is below 1 as well. Without wasBlack the first frame
        // would already count as getting lighter.
        if (wasBlack && firstLighter < 0 && a < 1) firstLighter = frame;
        if (firstLighter > 0 && clear < 0 && a == 0) clear = frame;
        if (clear > 0 && !ZorlanLevels::IsLoading()) idle = frame;
        if (frame <= 15) {
            EXPECT_EQ(a, 0) << "the 15-frame wait leaves the alpha alone, frame " << frame;
        }
        EXPECT_TRUE(sceneChanged < 0 || sceneChanged > fullyBlack) << "the load happens behind a covered screen";
    }
    EXPECT_EQ(firstDarker, 16);   // 1 frame + 15 frames
    // The first darker frame is itself one of the 48, so black is reached at 16 + 47 = 63. The
    // fade back counts the same way: 113 + 47 = 160.
    EXPECT_EQ(fullyBlack, 63);    // + 48 frames of fade
    EXPECT_EQ(sceneChanged, 66);  // the callback, the load request, one frame of loading
    EXPECT_EQ(firstLighter, 113); // the load's frame, 30 frames, 15 frames
    EXPECT_EQ(clear, 160);        // + 48 frames of fade
    EXPECT_EQ(idle, 162);
}

// No request is dropped: one made while the screen still darkens takes the load's place, one made
// once the scene was asked for follows behind the covered screen, and a repeat is the same load.
TEST(LevelLoader, ASecondRequestSupersedesOrFollowsTheLoadInProgress) {
    struct Case {
        const char* what;
        int framesBetween;  // after the first request
        const char* second;
        std::vector<std::string> visited;
    };
    // The waits pick stages of the sequence measured in the test above: 20 lies in the darkening
    // (16 to 63), 80 between the scene change at 66 and the first lighter frame at 113, and 140 in
    // the fade back (113 to 160). If those figures move, these must follow.
    const Case cases[] = {
        {"while darkening", 20, "_Credits", {"_Credits"}},
        {"after the scene came in", 80, "_Credits", {"__LEVELSELECT", "_Credits"}},
        {"during the fade back", 140, "_Credits", {"__LEVELSELECT", "_Credits"}},
        {"the same level again", 80, "__LEVELSELECT", {"__LEVELSELECT"}},
    };
    for (const Case& c : cases) {
        testkit::GameWorld g;
        g.clock().SetFrameTime(1.0 / 64);
        BootToTitle(g);
        std::vector<std::string> visited;
        ZorlanLevels::LoadWithFade(ZorlanLevels::LevelSelect(), Fade::Black);
        for (int i = 0; i < c.framesBetween; ++i) {
            g.Frames(1);
            // Notes a scene only when it differs from the last one noted and leaves out the title,
            // where each case begins.
            if (g.activeScene() != "___TITLE" && (visited.empty() || visited.back() != g.activeScene()))
                visited.push_back(g.activeScene());
        }
        ZorlanLevels::LoadWithFade(ZorlanLevels::GetLevel(c.second), Fade::Black);
        ASSERT_TRUE(g.RunUntil(
            [&] {
                // The predicate records as well as tests, so scenes that come in during the wait
                // are noted too.
                if (g.activeScene() != "___TITLE" && (visited.empty() || visited.back() != g.activeScene()))
                    visited.push_back(g.activeScene());
                return !ZorlanLevels::IsLoading();
            },
            15))
            << c.what;
        EXPECT_EQ(visited, c.visited) << c.what;
        EXPECT_FLOAT_EQ(BlackAlpha(), 0) << c.what << ": the screen is uncovered at the end";
        EXPECT_EQ(g.log().CountLevel(engine::LogLevel::Error), 0) << c.what;
    }
}

TEST(LevelLoader, ALoadWithoutFadeEndsAsSoonAsTheSceneIsIn) {
    testkit::GameWorld g;
    BootToTitle(g);
    // The clock keeps its default rate here, because the count is in frames and no timed fade
    // takes part.
    const int f = Time::frameCount;
    ZorlanLevels::LoadNoFade(ZorlanLevels::Credits());
    ASSERT_TRUE(g.RunUntil([&] { return !ZorlanLevels::IsLoading(); }, 5));
    EXPECT_EQ(g.activeScene(), "_Credits");
    EXPECT_EQ(Time::frameCount - f, 4) << "one frame, the request and a frame of loading, the callbacks, one frame";
    EXPECT_FLOAT_EQ(BlackAlpha(), 0);
}

TEST(LevelLoader, ASceneMissingFromTheBuildUncoversTheScreenAndStays) {
    testkit::GameWorld g;
    BootToTitle(g);
    // The descriptor is valid but its scene was never added to the build list, so the load can
    // fail only when the scene is requested, after the screen has gone dark.
    auto* nowhere = engine::World::current().assets().Create<ZorlanLevel>("Nowhere");
    nowhere->levelScene = "Scenes/Nowhere.scene";
    ZorlanLevels::LoadWithFade(nowhere, Fade::Black);
    ASSERT_TRUE(g.RunUntil([&] { return !ZorlanLevels::IsLoading(); }, 10));
    // IsLoading may turn false before the cover is gone, so the fade back gets a wait of its own.
    EXPECT_TRUE(g.RunUntil([&] { return BlackAlpha() == 0; }, 5)) << "the fade back runs";
    EXPECT_EQ(g.activeScene(), "___TITLE");
    EXPECT_FLOAT_EQ(BlackAlpha(), 0);
    EXPECT_TRUE(g.log().Contains("Cannot load Nowhere: the scene is not in the build"));
}

namespace {
struct FaderFrame {
    std::string scene;
    float black;
};
// Steps until the title is in and no load runs, noting each frame's scene and black cover.
std::vector<FaderFrame> RecordUntilTitle(testkit::GameWorld& g) {
    std::vector<FaderFrame> frames;
    // The condition is tested before a frame is run, so the result is empty if the title is
    // already in and idle. The limit of 1000 frames ends the loop when the title never arrives.
    while (!(g.activeScene() == "___TITLE" && !ZorlanLevels::IsLoading()) && frames.size() < 1000) {
        g.Frames(1);
        frames.push_back({g.activeScene(), BlackAlpha()});
    }
    return frames;
}
}  // namespace

TEST(LevelLoader, TheBootShowsTheSplashAtOnceThenFadesThroughBlackToTheTitle) {
    testkit::GameWorld g;
    ASSERT_TRUE(g.Start());
    const std::vector<FaderFrame> frames = RecordUntilTitle(g);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().scene, "____SPLASH");
    EXPECT_EQ(frames.front().black, 0) << "the first frame shows the splash uncovered";
    // i outlives the loop on purpose: it ends at the first frame after the splash, so frames[i -
    // 1] is the last splash frame and frames[i] the first of the title.
    size_t i = 0, shown = 0;
    for (; i < frames.size() && frames[i].scene == "____SPLASH"; ++i) {
        if (frames[i].black == 0) ++shown;
        if (i > 0) {
            EXPECT_GE(frames[i].black, frames[i - 1].black) << "the splash only darkens, frame " << i;
        }
    }
    EXPECT_GE(shown, 5u) << "the splash stays a moment before it fades";
    ASSERT_LT(i, frames.size()) << "the title never came";
    EXPECT_EQ(frames[i - 1].black, 1) << "the scene changes behind a covered screen";
    for (size_t k = i; k < frames.size(); ++k) {
        EXPECT_EQ(frames[k].scene, "___TITLE");
        // The first title frame is skipped, since the frame before it belongs to the splash.
        if (k > i) {
            EXPECT_LE(frames[k].black, frames[k - 1].black) << "the title only brightens, frame " << k;
        }
    }
    EXPECT_EQ(frames.back().black, 0);
    // The boot's brisk pace: at 60 frames a second the title takes presses within a second.
    EXPECT_LT(frames.size(), 60u);
}

TEST(LevelLoader, TheSplashReachedThroughALoadStaysCoveredOnTheWayToTheTitle) {
    testkit::GameWorld g;
    BootToTitle(g);
    // The load is already running when recording starts. Otherwise the title, still active, would
    // end the recording at once.
    ZorlanLevels::LoadWithFade(ZorlanLevels::Splash(), Fade::Black);
    const std::vector<FaderFrame> frames = RecordUntilTitle(g);
    int splashFrames = 0;
    // Frames of the title before and after the splash are left out, because there the cover is
    // rightly part way.
    for (const FaderFrame& f : frames)
        if (f.scene == "____SPLASH") {
            ++splashFrames;
            EXPECT_EQ(f.black, 1) << "the splash is passed behind the cover";
        }
    // Without this the loop above would also pass if the splash had never been entered.
    EXPECT_GT(splashFrames, 0);
    EXPECT_EQ(frames.back().black, 0);
}
