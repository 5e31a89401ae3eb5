#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/zorlan_singletons.h"
#include "input/host_access.h"
#include "input/veltra_service_status_menu.h"
#include "levels/zorlan_levels.h"
#include "support/game_world.h"
#include "ui/pause_menu.h"

namespace {

// The host's overlay, read back as what a player sees.
struct Overlay {
    VeltraServiceStatusMenu& menu;
    PauseMenu& pause;

    static Overlay OfHost() {
        auto& registry = *ZorlanSingletons::main.get();
        return Overlay{*registry.veltraServiceStatusMenu, gesture_test::HostPauseMenu()};
    }
    // The reason panels shown: S settings, A air-plane mode, B battery, C country, O out of date.
    std::string panels() const {
        std::string out;
        auto add = [&out](const engine::Ref<engine::GameObject>& panel, char letter) {
            if (panel->activeSelf()) out += letter;
        };
        add(menu._blockedBySettings, 'S');
        add(menu._blockedByAirPlaneMode, 'A');
        add(menu._blockedByBattery, 'B');
        add(menu._blockedByCountryCode, 'C');
        add(menu._veltraOutOfDate, 'O');
        return out;
    }
};

}  // namespace

TEST(VeltraServiceStatusMenu, FollowsTheStatusOneReadingLate) {
    testkit::GameWorld g;
    ASSERT_TRUE(g.Start("___TITLE"));
    g.Frames(3);
    Overlay overlay = Overlay::OfHost();
    ASSERT_TRUE(overlay.menu._group);
    overlay.menu.SetState({true, true, true});
    overlay.menu.SetState({true, true, true});
    ASSERT_FALSE(overlay.menu.showing());

    struct Reading {
        std::vector<bool> status;
        bool showing, paused;
        const char* panels;
    };
    const Reading readings[] = {
        {{true, true, false}, false, false, "B"},       // first blocked reading: the reason only
        {{true, false, true}, true, true, "AB"},        // second: overlay and pause; earlier reasons stay
        {{true, false, true}, true, true, "AB"},        // and again while it lasts
        {{true, true, true}, true, false, "AB"},        // first clear reading changes nothing
        {{true, true, true}, false, false, ""},         // second clear reading hides everything
        {{true, true, true, false}, false, false, ""},  // blocked, but no reason to name
        {{true, true, true, false}, true, true, ""},
        {{false, false, false}, true, true, "S"},       // the first reason that applies
        {{}, true, false, "S"},                         // an empty reading is clear
        {{}, false, false, ""},
    };
    int i = 0;
    for (const Reading& r : readings) {
        overlay.pause.UnPause();  // so that each pause shows
        overlay.menu.SetState(r.status);
        EXPECT_EQ(overlay.menu.showing(), r.showing) << "reading " << i;
        EXPECT_EQ(overlay.pause.isPaused, r.paused) << "reading " << i;
        EXPECT_EQ(overlay.panels(), r.panels) << "reading " << i;
        ++i;
    }
    EXPECT_EQ(overlay.menu._group->alpha, 0);
    EXPECT_FALSE(overlay.menu._group->blocksRaycasts || overlay.menu._group->interactable);
}

TEST(VeltraServiceStatusMenu, OutOfDateAndDebugStates) {
    testkit::GameWorld g;
    ASSERT_TRUE(g.Start("___TITLE"));
    g.Frames(3);
    Overlay overlay = Overlay::OfHost();
    overlay.menu.SetState({true, true, true});
    overlay.menu.SetState({true, true, false});
    ASSERT_EQ(overlay.panels(), "B");

    overlay.menu.SetVeltraOutOfDate();
    EXPECT_TRUE(overlay.menu.showing());
    EXPECT_TRUE(overlay.pause.isPaused);
    EXPECT_EQ(overlay.panels(), "O");

    overlay.pause.UnPause();
    g.log().Clear();
    overlay.menu.DebugState(1);
    EXPECT_TRUE(g.log().Contains("Mervox: Status Changed = 1"));
    EXPECT_FALSE(overlay.menu.showing());
    overlay.menu.DebugState(1);
    EXPECT_EQ(g.log().Count("Mervox"), 1) << "an unchanged state does nothing";
    overlay.menu.DebugState(4);
    EXPECT_TRUE(g.log().Contains("Mervox: Status Changed = 4"));
    EXPECT_TRUE(overlay.menu.showing());
    EXPECT_TRUE(overlay.pause.isPaused);
}

// F1 stands for an air-plane-mode reading of the polling bridge: only scenes with one get it.
TEST(VeltraServiceStatusMenu, F1ShowsTheAirPlaneModeReasonOnlyWhereABridgeIs) {
    struct Case {
        const char* scene;
        const char* panels;
    };
    for (const Case c : {Case{"___TITLE", ""}, Case{"__LEVELSELECT", ""}, Case{"_DemoLevelBegin", "A"}}) {
        SCOPED_TRACE(c.scene);
        testkit::GameWorld g;
        ASSERT_TRUE(g.Start(c.scene));
        g.Frames(3);
        Overlay overlay = Overlay::OfHost();
        g.input().Press(engine::KeyCode::F1);
        g.Frames(1);
        EXPECT_EQ(overlay.panels(), c.panels);
        if (std::string(c.panels).empty()) {
            EXPECT_FALSE(overlay.menu.showing());
            EXPECT_FALSE(overlay.pause.isPaused);
        }
    }
}

// An overlay left up (nothing clears it where no bridge reads the sensor) goes away with its scene,
// its pause with the next scene's start-up.
TEST(VeltraServiceStatusMenu, TheOverlayClosesWithItsScene) {
    testkit::GameWorld g;
    ASSERT_TRUE(g.Start("___TITLE"));
    g.Frames(3);
    Overlay overlay = Overlay::OfHost();
    overlay.menu.SetState({true, false, true, true});
    overlay.menu.SetState({true, false, true, true});
    ASSERT_TRUE(overlay.menu.showing());
    ASSERT_TRUE(overlay.pause.isPaused);
    ZorlanLevels::LoadNoFade(ZorlanLevels::LevelSelect());
    ASSERT_TRUE(g.RunUntil([&] { return g.activeScene() == "__LEVELSELECT" && !ZorlanLevels::IsLoading(); }, 5));
    EXPECT_EQ(overlay.panels(), "");
    EXPECT_FALSE(overlay.menu.showing());
    EXPECT_FALSE(overlay.pause.isPaused);
}
