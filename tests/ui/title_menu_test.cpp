/*
 * Plays through the title screen: which buttons appear for a fresh or an existing save, what each
 * of them loads, and how the dialog, the settings and the camera respond. The save is prepared on
 * disk before the world starts, because the menu's choices depend on what was loaded from it.
 * Clicks are then judged by the level loader's current target, the button log and the save both in
 * memory and on disk. Fades get 0.3 s to finish before their alpha is compared.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "levels/level_loader.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_controller.h"
#include "platform/camera/camera.h"
#include "platform/core/files.h"
#include "platform/core/world.h"
#include "platform/motion/smooth_follow.h"
#include "ui/easey_button.h"
#include "ui/menu_testing.h"
#include "ui/popup_confirm_dialog.h"
#include "ui/settings_menu_panel.h"
#include "ui/title_menu_controller.h"

using menu_test::ButtonPushes;
using menu_test::Click;
using menu_test::Host;
using Labels = std::vector<std::string>;

namespace {

TitleMenuController& Title() { return *engine::FindObjectOfType<TitleMenuController>(); }
PopupConfirmDialog& Dialog() { return *Host().GetComponentInChildren<PopupConfirmDialog>(true); }
// An empty string means that no load is running, so comparing with "" checks that a click started
// nothing.
std::string Loading() {
    const ZorlanLevel* level = Host().levelLoader->current();
    return level ? level->sceneName() : "";
}

// A save that has been through the level select once, with one level played.
void WriteExistingSave(testkit::GameWorld& g) {
    ZorlanSaveData saved;
    saved.isNew = false;
    saved.GetLevel("Forest_1").rating = 2;
    saved.GetLevel("Forest_2");
    std::ofstream(g.dataDir() / SaveMan::dataFilename) << saved.ToJson();
}

}  // namespace

TEST(TitleMenu, AFreshSaveHasNoContinueAndNewGameStartsWithoutADialog) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, "___TITLE");
    EXPECT_FALSE(Title().continueButton->gameObject().activeSelf());
    ASSERT_TRUE(Click("NewGameButton"));
    EXPECT_EQ(Loading(), "__LEVELSELECT");
    EXPECT_EQ(Dialog().canvasGroup->alpha, 0.f);
    // Starting without a dialog logs nothing, unlike the same button over an existing save, which
    // logs "Title/NewGame".
    EXPECT_TRUE(ButtonPushes(g).empty());
}

TEST(TitleMenu, NewGameOverASaveAsksFirstAndOnlyYesErasesIt) {
    testkit::GameWorld g;
    WriteExistingSave(g);
    menu_test::StartSettled(g, "___TITLE");
    EXPECT_TRUE(Title().continueButton->gameObject().activeSelf());
    EXPECT_FALSE(Click("ConfirmYesButton")) << "the hidden dialog cannot be answered";

    ASSERT_TRUE(Click("NewGameButton"));
    g.Seconds(0.3);
    EXPECT_FLOAT_EQ(Dialog().canvasGroup->alpha, 1.f);
    EXPECT_EQ(Loading(), "");
    ASSERT_TRUE(Click("ConfirmNoButton"));
    g.Seconds(0.3);
    EXPECT_FLOAT_EQ(Dialog().canvasGroup->alpha, 0.f);
    EXPECT_EQ(Loading(), "");
    EXPECT_EQ(SaveMan::CurrentSave().levels.size(), 2u) << "cancelling keeps the save";

    LevelSelectController::animateToNext = true;  // a level was just won before coming back here
    ASSERT_TRUE(Click("NewGameButton"));
    // Clicked without waiting for the fade, so the dialog must take an answer as soon as it is
    // opened.
    ASSERT_TRUE(Click("ConfirmYesButton"));
    EXPECT_FALSE(LevelSelectController::animateToNext) << "the new game's map must not animate to a next level";
    EXPECT_TRUE(SaveMan::CurrentSave().isNew);
    EXPECT_TRUE(SaveMan::CurrentSave().levels.empty());
    // Read straight after the click, while the load has only begun: the old levels must be gone
    // from the file by then.
    auto onDisk = engine::Files::ReadAll(g.dataDir() / SaveMan::dataFilename);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->find("Forest_1"), std::string::npos) << "erased on disk before the load";
    EXPECT_EQ(Loading(), "__LEVELSELECT");
    EXPECT_EQ(ButtonPushes(g), (Labels{"Title/NewGame", "Title/NewGame/Cancel", "Title/NewGame", "Title/NewGame/Confirm"}));
}

TEST(TitleMenu, EachButtonLoadsItsSceneAndNothingWorksDuringALoad) {
    const struct {
        const char* button;
        const char* label;
        const char* loads;
    } cases[] = {{"ContinueButton", "Title/Continue", "__LEVELSELECT"}, {"CreditsButton", "Title/Credits", "_Credits"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A new world for each button, because the load started by one would block the other.
        testkit::GameWorld g;
        WriteExistingSave(g);
        menu_test::StartSettled(g, "___TITLE");
        ASSERT_TRUE(Click(c.button));
        EXPECT_EQ(Loading(), c.loads);
        // The results of these clicks are ignored on purpose. Whether or not a button takes the
        // click, the log must keep its single label and the settings must stay closed.
        for (const char* other : {"ContinueButton", "NewGameButton", "TitleSettingsButton", "CreditsButton"})
            Click(other);
        EXPECT_EQ(ButtonPushes(g), (Labels{c.label})) << "ignored while the load runs";
        EXPECT_FALSE(Host().settings->showing);
    }
}

TEST(TitleMenu, SettingsMoveTheCameraAndBackReturnsToTheMenu) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, "___TITLE");
    TitleMenuController& title = Title();
    ASSERT_TRUE(Click("TitleSettingsButton"));
    // The camera gets its new target at once; only the menu's fade needs time.
    EXPECT_EQ(title.smoothFollow->target.get(), &title.settingsMenuFocal->transform());
    g.Seconds(0.3);
    EXPECT_FLOAT_EQ(title.canvasGroup->alpha, 0.f);
    EXPECT_FALSE(title.canvasGroup->blocksRaycasts);
    EXPECT_FALSE(Click("CreditsButton")) << "the hidden title menu takes no clicks";

    ASSERT_TRUE(Click("SettingsBackButton"));
    EXPECT_EQ(title.smoothFollow->target.get(), &title.mainMenuFocal->transform());
    g.Seconds(0.3);
    EXPECT_FLOAT_EQ(title.canvasGroup->alpha, 1.f);
    EXPECT_EQ(ButtonPushes(g), (Labels{"Title/Settings"}));
}

TEST(TitleMenu, TheViewSettlesFromTwentyDegreesWider) {
    testkit::GameWorld g;
    // Started without settling, since settling would use up part of the movement being measured.
    ASSERT_TRUE(g.Start("___TITLE"));
    g.Frames(1);
    engine::Camera& camera = *engine::Camera::main();
    EXPECT_EQ(Title().fov, 50.f);
    // 50 plus 20 degrees makes 70; the tolerance allows for the one frame that has already
    // narrowed the view.
    EXPECT_NEAR(camera.fieldOfView, 70.f, 0.2f);
    g.Seconds(2);
    EXPECT_LT(camera.fieldOfView, 58.f);
    // Two seconds later the view is within 8 degrees of its goal but not there yet: it eases in
    // and does not snap.
    EXPECT_GT(camera.fieldOfView, 50.f);
}

TEST(TitleMenu, TheHiddenCornerButtonCompletesTheSavedLevels) {
    testkit::GameWorld g;
    WriteExistingSave(g);
    menu_test::StartSettled(g, "___TITLE");
    ASSERT_TRUE(Click("LowerLeftButton"));
    g.Frames(1);
    for (const auto& level : SaveMan::CurrentSave().levels) {
        SCOPED_TRACE(level.id);
        EXPECT_TRUE(level.completed);
        // The last rating becomes 1 for both levels, while the ratings keep their saved 2 for
        // Forest_1 and 0 for Forest_2.
        EXPECT_EQ(level.lastRating, 1);
        EXPECT_EQ(level.rating, level.id == "Forest_1" ? 2 : 0) << "ratings stay";
    }
    // The press is over two frames later: what the map records afterwards is no longer rewritten.
    g.Frames(2);
    EXPECT_FALSE(EaseyButton::LowerLeftWasPressed);
    // A 2 differs from the 1 that the button writes, so a press still in effect would show within
    // the next five frames.
    SaveMan::CurrentSave().levels.front().lastRating = 2;
    g.Frames(5);
    EXPECT_EQ(SaveMan::CurrentSave().levels.front().lastRating, 2);
}
