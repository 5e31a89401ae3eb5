// What the player does on the map: taps, drags between levels, keys and the buttons.
#include <gtest/gtest.h>

#include "framework/tovachine_brain.h"
#include "framework/zorlan_singletons.h"
#include "levels/level_loader.h"
#include "levels/zorlan_level.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/level_select_panel.h"
#include "levelselect/level_select_scroll_wrapper.h"
#include "levelselect/level_selectable.h"
#include "levelselect/map_fixture.h"
#include "levelselect/player_ls_flock.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/screen.h"
#include "platform/spline/spline.h"
#include "platform/ui/text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_clicks.h"

namespace {

using engine::Vector2;
using lstest::MapFixture;
using State = LevelSelectController::State;

// A press selects only if it never strays more than ten pixels from where it went down. Each touch
// returns to its start before release, so the distance at the end is 0 in every case. The 12-pixel
// case goes 6, 12, 0 and must still count as a scroll, so the furthest excursion has to be
// remembered. The 8-pixel case goes 4, 8, 0 and stays a tap.
TEST(LevelSelectInput, ATapFocusesTheLevelButATouchThatMovesMoreThanTenPixelsNever) {
    struct Case {
        float sideways;  // pixels the touch wanders off before it comes back and ends
        bool focuses;
    };
    for (Case c : {Case{0, true}, Case{8, true}, Case{12, false}}) {
        MapFixture map;
        map.save.showedLevelPan = true;  // opens on the free camera, nothing focused
        map.Open();
        map.WaitForInput();
        LevelSelectable& f1 = map.level("Forest_1");
        const Vector2 at = map.ScreenOf(f1);
        map.Down(at);
        map.Move(at + Vector2{c.sideways * 0.5f, 0});
        map.Move(at + Vector2{c.sideways, 0});
        map.Move(at);  // back on the level where it began
        map.Up();
        EXPECT_EQ(map.controller().focusedLevel.get() == &f1, c.focuses) << c.sideways << " px";
        EXPECT_EQ(map.game.log().Count("Select Level_Forest_1"), c.focuses ? 1 : 0);
        if (!c.focuses) {
            EXPECT_FALSE(f1.isHovered) << "a scrolling touch lets go of the level";
        }
    }
}

// Opens the map focused on Forest_2, whose neighbours are Forest_1 and Forest_3.
void OpenOnForest2(MapFixture& map) {
    // The last level played decides where the map opens focused, and the pan flag keeps the
    // first-visit sequence from running. Without the flag the map would start on the last level
    // with input locked.
    map.save.lastLevel = "Forest_2";
    map.save.showedLevelPan = true;
    map.Record({.id = "Forest_1", .completed = true, .rating = 3});
    map.Record({.id = "Forest_2", .completed = true, .rating = 3});
    map.Open();
    map.WaitForInput();
}

// One frame's blend change for a pointer moving `dy` pixels down the screen at 60 frames a second.
float BlendStep(float dy) { return dy / static_cast<float>(engine::Screen::height()) * 60 * 0.01f * 60 * 0.2f; }

// The blend is signed: positive leans toward the next level, negative toward the previous one. A
// reversal has to stop at exactly 0 for one frame before it may change sign.
TEST(LevelSelectInput, ADragThatReversesRestsAtBlendZeroForAFrame) {
    MapFixture map;
    OpenOnForest2(map);
    TovachineBrain& brain = map.brain();
    Vector2 p{270, 600};
    map.Down(p);
    // Pointer positions are absolute with the origin at the bottom left, so p carries the running
    // position and a negative y moves down the screen.
    map.Move(p = p + Vector2{0, -20});  // down the screen: toward the next level
    // BlendStep comes to dy / height × 7.2. On a screen 960 pixels high, for example, 20 pixels
    // give 0.15.
    EXPECT_NEAR(brain.targetCamBlend, BlendStep(20), 1e-3f);
    // Both neighbours' cameras are set during the drag, whichever way it leans: slot 2 holds the
    // next level and slot 0 the previous one.
    EXPECT_EQ(brain.targetCam2.get(), map.level("Forest_3").levelCam.get());
    EXPECT_EQ(brain.targetCam0.get(), map.level("Forest_1").levelCam.get());
    // At a height of 960 this move is worth -0.45. Added to the 0.15 already there it would give
    // -0.3, but the blend is held at 0 until the next frame's move.
    map.Move(p = p + Vector2{0, 60});  // far back up in one frame
    EXPECT_EQ(brain.targetCamBlend, 0) << "it does not cross to the other side at once";
    map.Move(p = p + Vector2{0, 20});
    EXPECT_NEAR(brain.targetCamBlend, -BlendStep(20), 1e-3f);
    map.Up();
    EXPECT_EQ(brain.targetCamBlend, 0);
}

TEST(LevelSelectInput, ReleasingADragSettlesOnTheNeighbourPastHalfwayElseSpringsBack) {
    struct Case {
        float dyPerFrame;  // pixels down the screen per frame, for five frames
        const char* settlesOn;
    };
    for (Case c : {Case{10, "Forest_2"}, Case{-10, "Forest_2"}, Case{20, "Forest_3"}, Case{-20, "Forest_1"}}) {
        MapFixture map;
        OpenOnForest2(map);
        LevelSelectController& controller = map.controller();
        Vector2 p{270, 600};
        map.Down(p);
        for (int i = 0; i < 5; ++i) map.Move(p = p + Vector2{0, -c.dyPerFrame});
        // Read before the release, because Up sets the blend back to 0.
        const float blend = map.brain().targetCamBlend;
        EXPECT_NEAR(std::abs(blend), 5 * BlendStep(std::abs(c.dyPerFrame)), 1e-3f);
        EXPECT_FALSE(controller.panelVisible) << "the card gives way to the drag";
        map.Up();
        LevelSelectable& target = map.level(c.settlesOn);
        EXPECT_EQ(controller.focusedLevel.get(), &target) << "blend " << blend;
        EXPECT_EQ(map.brain().targetCamBlend, 0);
        EXPECT_TRUE(controller.panelVisible);
        // The focus and panelVisible change on release, but the card's alpha needs this time to
        // reach 1.
        map.game.Seconds(0.6);
        EXPECT_EQ(map.brain().targetCam.get(), target.levelCam.get());
        EXPECT_FLOAT_EQ(controller.panel->panelGroup->alpha, 1) << "the card is back";
        EXPECT_TRUE(controller.panel->panelGroup->blocksRaycasts);
    }
}

// The focus is checked after a frame has run, not straight after Press, since keys act when the
// game steps.
TEST(LevelSelectInput, TheArrowKeysMoveToTheNeighbours) {
    MapFixture map;
    OpenOnForest2(map);
    LevelSelectController& controller = map.controller();
    map.game.input().Press(engine::KeyCode::Right);
    map.game.Frames(1);
    EXPECT_EQ(controller.focusedLevel.get(), &map.level("Forest_3"));
    EXPECT_EQ(controller.panel->levelTitle->text, "Old Oak Hollow");
    map.game.Frames(1);
    map.game.input().Press(engine::KeyCode::Left);
    map.game.Frames(1);
    EXPECT_EQ(controller.focusedLevel.get(), &map.level("Forest_2"));
}

TEST(LevelSelectInput, LeavingTheLevelHandsTheCameraToTheFreeCameraLookingAtIt) {
    MapFixture map;
    OpenOnForest2(map);
    LevelSelectController& controller = map.controller();
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelSelect_ExitFocusButton"));
    map.game.Frames(1);
    EXPECT_EQ(controller.internalState, State::LevelSelect);
    EXPECT_EQ(controller.focusedLevel.get(), nullptr);
    // The scroll wrapper that is active now has to be looked up, since it is the one whose camera
    // the brain must target.
    LevelSelectScrollWrapper& free = LevelSelectScrollWrapper::Active(*controller.scrollwrapper);
    EXPECT_TRUE(free.enabled());
    EXPECT_EQ(map.brain().targetCam.get(), free.cam());
    map.game.Seconds(2);
    const engine::Vector3 seen =
        engine::Camera::main()->WorldToViewportPoint(map.level("Forest_2").transform().position());
    // Viewport coordinates run from 0 to 1, so 0.5 is the centre. The level may lie anywhere from
    // 0.25 to 0.75 across but only from 0.4 to 0.6 up the view.
    EXPECT_NEAR(seen.x, 0.5f, 0.25f);
    EXPECT_NEAR(seen.y, 0.5f, 0.1f) << "the level it left in the middle of the view";

    // Browsing goes on from there: a drag down the screen flies on up the map.
    const float before = free.dist;
    Vector2 p{270, 900};
    map.Down(p);
    // Six moves of 60 pixels take the pointer from y 900 to 540, and dist has to grow by more than
    // 20 over them.
    for (int i = 0; i < 6; ++i) map.Move(p = p + Vector2{0, -60});
    map.Up();
    EXPECT_GT(free.dist, before + 20);
}

TEST(LevelSelectInput, PlayDivesIntoTheLevelAndLoadsItWithTheWhiteFade) {
    MapFixture map;
    OpenOnForest2(map);
    LevelSelectController& controller = map.controller();
    LevelSelectable& f2 = map.level("Forest_2");
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelSelect_PlayButton"));
    // Calling the handler directly, before any frame has run, covers a second press in the same
    // frame as the first.
    controller.OnClickPlayButton();  // a second press is ignored
    EXPECT_TRUE(controller.finished);
    // The dive shares its state with the flock viewer. In that state the map does not steer the
    // camera, so the dive camera set here stays the target.
    EXPECT_EQ(controller.internalState, State::FlockView);
    EXPECT_TRUE(f2.diveCam->gameObject().activeSelf());
    EXPECT_EQ(map.brain().targetCam.get(), f2.diveCam.get());
    EXPECT_FLOAT_EQ(map.brain().posOmega, 3);
    LevelLoader& loader = *ZorlanSingletons::main->levelLoader;
    // The two waits bracket the 0.6 s delay: nothing is loading at 0.5 s, and the loader is busy
    // at 0.7 s.
    map.game.Seconds(0.5);
    EXPECT_FALSE(loader.loading()) << "the dive shows for 0.6 s first";
    map.game.Seconds(0.2);
    ASSERT_TRUE(loader.loading());
    EXPECT_EQ(loader.current(), f2.level);
    EXPECT_TRUE(map.game.RunUntil([&] { return map.game.log().Count("Waiting for Fade: White") == 1; }, 1));
    EXPECT_FLOAT_EQ(map.brain().posOmega, 3) << "the controller no longer touches the camera";
    EXPECT_EQ(map.game.log().Count("Cannot load"), 0);
}

TEST(LevelSelectInput, TheFlockButtonOpensTheViewerAndClosingItReturnsToTheLevel) {
    MapFixture map;
    OpenOnForest2(map);
    LevelSelectController& controller = map.controller();
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("FlockViewButton"));
    EXPECT_EQ(controller.internalState, State::FlockView);
    EXPECT_FALSE(controller.panelVisible);
    EXPECT_EQ(map.brain().targetCam.get(), controller.lsFlock->flockViewCam.get());
    // Running on for half a second shows that no per-frame update of the map takes the camera back
    // while the viewer is open.
    map.game.Seconds(0.5);
    EXPECT_EQ(map.brain().targetCam.get(), controller.lsFlock->flockViewCam.get()) << "the map leaves the camera alone";
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("FlockViewCloseButton"));
    map.game.Frames(1);
    EXPECT_EQ(controller.internalState, State::LevelDetail);
    EXPECT_EQ(map.brain().targetCam.get(), map.level("Forest_2").levelCam.get());
    EXPECT_TRUE(controller.panelVisible);
}

}  // namespace
