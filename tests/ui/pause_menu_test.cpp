/*
 * Drives the pause menu inside a simulated game with key presses, button clicks and application
 * events, and checks game time, sound, panel fades, button visibility and the log of pressed
 * buttons. Each test builds its own GameWorld, settles a scene in it and only then reaches the
 * menu through Host(). Nothing moves until the test advances the world with Frames, Seconds or
 * RunUntil, so a check right after an input sees its immediate effect and a check after a step
 * sees what the update made of it. TimeMan, Time and AudioListener are shared static state, which
 * is why the tests compare them directly.
 */
#include <gtest/gtest.h>

#include "framework/time_man.h"
#include "levels/level_loader.h"
#include "levels/zorlan_levels.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/block_pause_menu.h"
#include "ui/menu_testing.h"
#include "ui/pause_menu.h"
#include "ui/settings_menu_panel.h"

using engine::KeyCode;
using menu_test::ButtonPushes;
using menu_test::Click;
using menu_test::Host;
using menu_test::Press;
using Labels = std::vector<std::string>;

namespace {

// A scene that runs until it is left and can be paused: the free flight (the credits skip on Escape).
constexpr const char* kPausable = "_DemoLevelBegin";

// Looked up through the host on every call instead of being cached, so the helpers can be used
// before and after a scene change.
PauseMenu& Menu() { return *Host().pauseMenu; }
bool PauseButtonShown() { return Menu().pauseButton->gameObject().activeSelf(); }

// A full-screen blocker on its own canvas, faded by a group.
struct Blocker {
    engine::Ref<BlockPauseMenu> block;
    engine::Ref<engine::CanvasGroup> group;

    // The group sits on the root canvas and the blocking component on a child, so a test can fade
    // the one and disable the other independently. The struct does not clean up: the test has to
    // destroy the root, which takes the canvas and the child with it.
    static Blocker Make() {
        auto* canvas = engine::GameObject::Create("BlockerCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* group = canvas->AddComponent<engine::CanvasGroup>();
        auto& go = engine::RectTransform::Create("Blocker", &canvas->transform())->gameObject();
        go.AddComponent<engine::Image>();
        return {go.AddComponent<BlockPauseMenu>(), group};
    }
};

// Frames until `shown` matches, at most `limit`; -1 when it never does.
template <class Pred>
int FramesUntil(testkit::GameWorld& g, Pred pred, int limit) {
    // The predicate is tested before each step, so 0 means it held already. With a limit of 3 it
    // is tested after 0, 1, 2 and 3 frames, and a failed search has advanced the world by four.
    for (int n = 0; n <= limit; ++n) {
        if (pred()) return n;
        g.Frames(1);
    }
    return -1;
}

}  // namespace

TEST(PauseMenu, EscapePressesPauseWhileRunningAndCloseWhilePaused) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, kPausable);

    Press(g, KeyCode::Escape);
    EXPECT_TRUE(Menu().isPaused);
    EXPECT_EQ(TimeMan::pauseTimescale, 0.f);
    // The pause factor is zero as soon as the key is handled; the engine's time scale is compared
    // only after a frame has carried it over.
    g.Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_GE(FramesUntil(g, [] { return !PauseButtonShown(); }, 3), 0) << "no pause button while paused";

    Press(g, KeyCode::Escape);
    EXPECT_FALSE(Menu().isPaused);
    g.Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    // Escape leaves the same labels as the buttons would, so the key goes through the button path
    // and not around it.
    EXPECT_EQ(ButtonPushes(g), (Labels{"Pause", "UnPause"}));
}

TEST(PauseMenu, PausingDuringSlowMotionStopsGameTimeAndResumesTheSlowMotion) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, kPausable);
    // Slow motion and pause are held in separate values. Pausing must leave the 0.2 alone, or
    // there would be nothing to return to afterwards.
    TimeMan::gameTimescale = 0.2f;
    g.Frames(1);
    ASSERT_FLOAT_EQ(engine::Time::timeScale, 0.2f);

    ASSERT_TRUE(Click("PauseButton"));
    g.Frames(1);
    // Taken one frame after the click, when the pause has reached the engine's clock; an earlier
    // reading could include a last moving frame.
    const float gameTime = engine::Time::time;
    g.Seconds(0.25);
    EXPECT_EQ(engine::Time::time, gameTime) << "game time stands still";
    EXPECT_GT(engine::AudioListener::volume, 0.f) << "the sound fades over 0.5 s";
    EXPECT_FALSE(engine::AudioListener::pause) << "paused exactly while silent";
    // 0.25 s lies in the middle of the 0.5 s fade, so the volume is still above zero there; 0.3 s
    // more makes 0.55 s and puts the next checks past its end.
    g.Seconds(0.3);
    EXPECT_EQ(engine::AudioListener::volume, 0.f);
    EXPECT_TRUE(engine::AudioListener::pause);
    EXPECT_FLOAT_EQ(Menu().cGroup->alpha, 1.f) << "the panel fades in unscaled time";

    ASSERT_TRUE(Click("ClosePauseButton"));
    g.Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f) << "the slow motion goes on, not full speed";
    // The listener runs again after one frame, while the volume gets 0.6 s to climb back to 1; a
    // listener still paused would make the fade in inaudible.
    EXPECT_FALSE(engine::AudioListener::pause);
    g.Seconds(0.6);
    EXPECT_EQ(engine::AudioListener::volume, 1.f);
    EXPECT_FLOAT_EQ(Menu().cGroup->alpha, 0.f);
}

TEST(PauseMenu, PauseButtonHidesForAVisibleBlockerAndReturnsWithinThreeFrames) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, kPausable);
    for (int offset = 0; offset < 3; ++offset) {
        SCOPED_TRACE(offset);
        // Each pass first waits 0, 1 or 2 extra frames, so the three-frame bound is tried from
        // different starting points and does not rest on one lucky alignment.
        g.Frames(offset);
        Blocker blocker = Blocker::Make();
        const int hiddenAfter = FramesUntil(g, [] { return !PauseButtonShown(); }, 3);
        // At least 1, because the button reacts in a later frame and not at the moment the blocker
        // is created.
        EXPECT_GE(hiddenAfter, 1);
        EXPECT_LE(hiddenAfter, 3);
        Press(g, KeyCode::Escape);
        EXPECT_FALSE(Menu().isPaused) << "Escape finds no pause button";

        blocker.group->alpha = 0.05f;  // faded out: no longer counts
        const int shownAfter = FramesUntil(g, [] { return PauseButtonShown(); }, 3);
        EXPECT_GE(shownAfter, 1);
        EXPECT_LE(shownAfter, 3);

        // The button has to be hidden again first, otherwise its return after the disabling below
        // would prove nothing.
        blocker.group->alpha = 1;
        EXPECT_GE(FramesUntil(g, [] { return !PauseButtonShown(); }, 3), 1);
        blocker.block->SetEnabled(false);  // leaves the list
        EXPECT_GE(FramesUntil(g, [] { return PauseButtonShown(); }, 3), 1);
        // Removes the whole canvas, so the next pass starts without a leftover blocker; the frame
        // after it lets the destruction take effect.
        engine::Destroy(&blocker.block->gameObject().transform().root().gameObject());
        g.Frames(1);
    }
    EXPECT_TRUE(ButtonPushes(g).empty());
}

TEST(PauseMenu, TheTitleOffersNoPause) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, "___TITLE");
    EXPECT_GE(FramesUntil(g, [] { return !PauseButtonShown(); }, 3), 0);
    Press(g, KeyCode::Escape);
    EXPECT_FALSE(Menu().isPaused);
}

TEST(PauseMenu, PauseIsRefusedDuringALoadButThePressIsStillLogged) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, kPausable);
    ZorlanLevels::LoadWithFade(ZorlanLevels::LevelSelect(), Fade::Black);
    g.Frames(1);
    // The click itself must succeed: the button is still there one frame into the load, and it is
    // the pause that is refused.
    ASSERT_TRUE(Click("PauseButton"));
    EXPECT_FALSE(Menu().isPaused);
    EXPECT_EQ(ButtonPushes(g), (Labels{"Pause"}));
}

TEST(PauseMenu, GoingToTheBackgroundOrLosingFocusPausesAndComingBackDoesNot) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, kPausable);
    const struct {
        const char* what;
        void (*leave)();
        void (*come_back)();
    } cases[] = {
        {"focus", [] { engine::World::current().SendApplicationFocus(false); },
         [] { engine::World::current().SendApplicationFocus(true); }},
        {"background", [] { engine::World::current().SendApplicationPause(true); },
         [] { engine::World::current().SendApplicationPause(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.leave();
        // No frame runs between the event and this check, so the pause must happen while the event
        // is being delivered.
        EXPECT_TRUE(Menu().isPaused);
        c.come_back();
        g.Frames(2);
        EXPECT_TRUE(Menu().isPaused);
        // Unpaused by hand, since coming back does not do it; otherwise the blocker check below
        // would start from a paused game.
        Menu().UnPause();
        g.Frames(3);

        Blocker blocker = Blocker::Make();
        // The blocker counts at once here, without the frames that the pause button needs to react
        // to it.
        c.leave();
        EXPECT_FALSE(Menu().isPaused) << "a visible blocker forbids pausing";
        c.come_back();
        engine::Destroy(&blocker.block->gameObject().transform().root().gameObject());
        g.Frames(3);
    }
}

TEST(PauseMenu, LoadButtonsFollowEachLevelsFlags) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, kPausable);
    // The cutscene that hides both load buttons comes before the levels that show them again.
    const struct {
        const char* scene;
        bool levelSelect, mainMenu, skip;
    } cases[] = {
        {"_Outro", false, false, true},
        {"__LEVELSELECT", false, true, false},
        {"Forest_1", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // All cases share one world, so each load must also undo what the scene before it set on
        // the same buttons.
        engine::SceneManager::LoadScene(c.scene);
        g.Frames(2);
        Menu().Pause();
        EXPECT_EQ(Menu().levelSelectButton->gameObject().activeSelf(), c.levelSelect);
        EXPECT_EQ(Menu().menuButton->gameObject().activeSelf(), c.mainMenu);
        EXPECT_EQ(Menu().skipCutsceneButton->gameObject().activeSelf(), c.skip);
        Menu().UnPause();
    }
}

TEST(PauseMenu, SettingsOpenOverThePausedGameAndBackBringsThePanelBack) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, kPausable);
    Press(g, KeyCode::Escape);
    // Lets the panel finish fading in before the settings are opened over it.
    g.Seconds(0.3);
    ASSERT_TRUE(Click("PauseSettingsButton"));
    g.Seconds(0.3);
    SettingsMenuPanel& settings = *Host().settings;
    EXPECT_TRUE(settings.showing);
    EXPECT_FLOAT_EQ(settings.canvasGroup->alpha, 1.f) << "visible although game time stands still";
    EXPECT_FLOAT_EQ(Menu().cGroup->alpha, 0.f);
    Press(g, KeyCode::Escape);  // back closes the settings first: their Back button
    EXPECT_TRUE(Menu().isPaused) << "the same key must not also unpause";
    g.Seconds(0.3);
    EXPECT_FALSE(settings.showing);
    EXPECT_FLOAT_EQ(settings.canvasGroup->alpha, 0.f);
    EXPECT_FLOAT_EQ(Menu().cGroup->alpha, 1.f);
    Press(g, KeyCode::Escape);
    EXPECT_FALSE(Menu().isPaused) << "then it closes the pause menu";
    // Four inputs but three labels: closing the settings with Escape logs nothing.
    EXPECT_EQ(ButtonPushes(g), (Labels{"Pause", "Pause/Settings", "UnPause"}));
}

TEST(PauseMenu, LeavingButtonsLoadAndTheLoadLiftsThePause) {
    const struct {
        const char* scene;
        const char* button;
        const char* label;     // empty: nothing logged
        const char* loadsTo;   // through the loader; empty: reloaded at once
    } cases[] = {
        {"Forest_1", "PauseLevelSelectButton", "Pause/LevelSelect", "__LEVELSELECT"},
        {"Forest_1", "PauseMainMenuButton", "Pause/MainMenu", "___TITLE"},
        {"_Outro", "PauseSkipCutsceneButton", "Pause/SkipCutscene", "_Credits"},
        {"Forest_1", "PauseRestartButton", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        testkit::GameWorld g;
        menu_test::StartSettled(g, c.scene);
        // A restart keeps the scene name, so the name cannot show that anything happened. This
        // reference turns false once its object is destroyed, which tells a rebuilt scene from an
        // untouched one.
        engine::Ref<engine::GameObject> sceneObject = engine::SceneManager::GetActiveScene().GetRootGameObjects().front();
        ASSERT_TRUE(Click("PauseButton"));
        ASSERT_TRUE(Click(c.button));
        if (*c.loadsTo) {
            const ZorlanLevel* loading = Host().levelLoader->current();
            ASSERT_NE(loading, nullptr);
            EXPECT_EQ(loading->sceneName(), c.loadsTo);
            ASSERT_TRUE(g.RunUntil([&] { return g.activeScene() == c.loadsTo; }, 10));
        } else {
            g.Frames(1);
            EXPECT_FALSE(sceneObject) << "the scene was built anew at the end of the frame";
            EXPECT_EQ(g.activeScene(), c.scene);
        }
        g.Frames(1);
        EXPECT_FALSE(Menu().isPaused);
        EXPECT_EQ(engine::Time::timeScale, 1.f);
        // The log has no "UnPause" although the pause is gone: the load lifted it. Main menu gives
        // "Pause" and "Pause/MainMenu", restart just "Pause".
        Labels expected{"Pause"};
        if (*c.label) expected.push_back(c.label);
        EXPECT_EQ(ButtonPushes(g), expected);
    }
}
