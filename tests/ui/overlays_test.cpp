/*
 * Steps overlay components through simulated time and checks their fades, scales and flags at
 * chosen moments. Some cases build a single component in a bare TestWorld, several with a coarse
 * frame step so that frame counts turn into round times. Others start a real scene in a GameWorld
 * and reach the overlay through the persistent Host(), which lets them see what a scene load does
 * to it. Show and Hide only begin a change, so frames have to be stepped before its result can be
 * read.
 */
#include <gtest/gtest.h>

#include "chase/boss_bird_ui.h"
#include "chase/fart_zone_ui.h"
#include "framework/time_man.h"
#include "levels/level_loader.h"
#include "levels/loading_screen.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_world.h"
#include "ui/credits_scroller.h"
#include "ui/easey_button.h"
#include "ui/letterboxer.h"
#include "ui/menu_testing.h"
#include "ui/next_pager.h"
#include "ui/ui_pop_fade.h"

using menu_test::Host;

namespace {

// Adds T to a new inactive object, lets `setup` set its fields, then wakes it.
template <class T, class Setup>
T* MakeWired(const char* name, Setup setup) {
    // The object is inactive while the component is added and its fields are set, so whatever runs
    // on waking already finds the references in place.
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    T* component = go->AddComponent<T>();
    setup(*component);
    go->SetActive(true);
    return component;
}

}  // namespace

// Five frames of 0.05 s bring the transition to 0.25, and smoothstep gives 3 * 0.25² - 2 * 0.25³ =
// 0.15625 for the bar height. The full transition takes one second.
TEST(Letterboxer, BarsFollowASmoothstepOfTheTransitionInUnscaledTime) {
    testkit::TestWorld t(0.05);
    auto* letterbox = MakeWired<Letterboxer>("Letterbox", [](Letterboxer& l) {
        l.top = engine::GameObject::Create("Top")->AddComponent<engine::Image>();
        l.bottom = engine::GameObject::Create("Bottom")->AddComponent<engine::Image>();
    });
    // With game time stopped, only unscaled time can move the bars.
    engine::Time::timeScale = 0;
    letterbox->Show();
    t.Frames(5);
    EXPECT_NEAR(letterbox->lerp, 0.25f, 1e-4f);
    EXPECT_NEAR(letterbox->top->transform().localScale.y, 0.15625f, 1e-4f) << "smoothstep, not linear";
    t.Frames(5);
    for (auto* bar : {letterbox->top.get(), letterbox->bottom.get()}) {
        EXPECT_NEAR(bar->transform().localScale.y, 0.5f, 1e-4f) << "half height at half way";
        EXPECT_EQ(bar->transform().localScale.x, 1.f);
    }
    t.Frames(20);
    EXPECT_EQ(letterbox->top->transform().localScale.y, 1.f);

    // Hide runs the same transition backwards from 1, so five frames leave 0.75. InstantHide then
    // drops the rest without waiting for it.
    letterbox->Hide();
    t.Frames(5);
    EXPECT_NEAR(letterbox->lerp, 0.75f, 1e-4f);
    letterbox->InstantHide();
    t.Frames(1);
    EXPECT_EQ(letterbox->bottom->transform().localScale.y, 0.f);
}

// The checks fall at 0.55, 7.85, 8.25 and 8.55 s after Show: fully in, still held, part way
// through the fade-out, and gone.
TEST(BossBirdUI, ThePanelFadesOutEightAndAHalfSecondsAfterItWasShown) {
    testkit::TestWorld t(0.05);
    auto* boss = MakeWired<BossBirdUI>("Boss", [](BossBirdUI& b) {
        auto* child = engine::GameObject::Create("Panel", &b.transform());
        child->AddComponent<engine::CanvasGroup>()->alpha = 0;
        b.bossName = child->AddComponent<engine::Text>();
    });
    t.Frames(1);
    ASSERT_TRUE(boss->cGroup) << "found among the children";

    boss->Show("Thunderbird");
    EXPECT_EQ(boss->bossName->text, "Thunderbird");
    t.Seconds(0.55);
    EXPECT_EQ(boss->cGroup->alpha, 1.f);
    t.Seconds(7.3);
    EXPECT_EQ(boss->cGroup->alpha, 1.f) << "held until 8 s";
    t.Seconds(0.4);
    EXPECT_GT(boss->cGroup->alpha, 0.f);
    EXPECT_LT(boss->cGroup->alpha, 1.f);
    t.Seconds(0.3);
    EXPECT_EQ(boss->cGroup->alpha, 0.f);

    boss->Show("Storm Petrel");
    t.Seconds(5);
    // The last check comes 10 s after the first Show but 5 s after the second. A fade-out left
    // over from the first would have emptied the panel at 8.5 s.
    boss->Show("Thunderbird");  // a second panel gets its own 8 s
    t.Seconds(5);
    EXPECT_EQ(boss->cGroup->alpha, 1.f);
    boss->Clear();
    EXPECT_EQ(boss->cGroup->alpha, 0.f);
    // Waits past the time when the second panel's own fade-out was due, so anything still pending
    // after Clear would have had its chance to show.
    t.Seconds(5);
    EXPECT_EQ(boss->cGroup->alpha, 0.f);
}

// The load comes two frames after Show, while the fade-in is still running. The extra second
// afterwards would let a surviving tween raise the alpha again.
TEST(BossBirdUI, ASceneChangeClearsThePanelBeforeItsFades) {
    testkit::GameWorld g;
    ASSERT_TRUE(g.Start("___TITLE"));
    g.Frames(1);
    BossBirdUI& boss = *Host().bossBirdUI;
    boss.Show("Thunderbird");
    g.Frames(2);
    engine::SceneManager::LoadScene("Forest_1");
    g.Frames(1);
    EXPECT_EQ(boss.cGroup->alpha, 0.f);
    g.Seconds(1);
    EXPECT_EQ(boss.cGroup->alpha, 0.f) << "the pending fade-in went with it";
}

// Covers repeated calls in both states, then a Show that interrupts the slow growth started by a
// hide.
TEST(FartZoneUI, ShowAndHideActOnlyOnAChangeAndTheVignetteGrowsAsItFades) {
    testkit::TestWorld t(0.05);
    auto* vignette = MakeWired<FartZoneUI>("Vignette", [](FartZoneUI& f) {
        f.vignetteGroup = f.gameObject().AddComponent<engine::CanvasGroup>();
    });
    engine::CanvasGroup& group = *vignette->vignetteGroup;
    EXPECT_EQ(group.alpha, 0.f);

    vignette->Hide();
    EXPECT_FALSE(engine::Tween::IsTweening(&group)) << "hidden already";

    vignette->SetFartZoneActive(true);
    t.Seconds(0.1);
    vignette->Show();  // showing already: the fade goes on, not again from the start
    // Full alpha is due 0.22 s after the first Show; a fade begun again by the second call would
    // have had only 0.12 s.
    t.Seconds(0.12);
    EXPECT_EQ(group.alpha, 1.f);

    vignette->SetFartZoneActive(false);
    t.Seconds(0.55);
    EXPECT_EQ(group.alpha, 0.f);
    // The alpha is gone after about half a second, but the scale goes on growing; 2.55 s after the
    // hide it lies around 1.5.
    t.Seconds(2);
    EXPECT_GT(group.transform().localScale.x, 1.3f);
    EXPECT_LT(group.transform().localScale.x, 1.7f);

    vignette->Show();  // the growth of the hide stops
    t.Seconds(0.3);
    EXPECT_EQ(group.alpha, 1.f);
    EXPECT_EQ(group.transform().localScale, (engine::Vector3{1, 1, 1}));
    // A growth tween that was only reset, not stopped, would move the scale away from 1 during
    // these three seconds.
    t.Seconds(3);
    EXPECT_EQ(group.transform().localScale, (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(group.alpha, 1.f);
}

TEST(LoadingScreen, ThePanelFadesOutWhenASceneHasLoaded) {
    testkit::GameWorld g;
    ASSERT_TRUE(g.Start("___TITLE"));
    g.Frames(1);
    LoadingScreen& loading = *Host().loadingScreen;
    engine::CanvasGroup& panel = *loading._group->_group;
    EXPECT_TRUE(loading.IsInTransition()) << "never faded yet";
    EXPECT_EQ(panel.alpha, 0.f);

    loading.ShowLoadingScreen();
    EXPECT_FALSE(loading.IsInTransition());
    g.Seconds(1.1);
    EXPECT_EQ(panel.alpha, 1.f);
    engine::SceneManager::LoadScene("Forest_1");
    // The load takes effect in this frame and starts the fade-out, which is under way after 0.6 s
    // and over after 1.1 s.
    g.Frames(1);
    g.Seconds(0.6);
    EXPECT_LT(panel.alpha, 1.f);
    g.Seconds(0.5);
    EXPECT_EQ(panel.alpha, 0.f);

    // Showing still works on the disabled component, but the load no longer starts the fade-out,
    // so the panel stays opaque.
    loading.SetEnabled(false);  // stops listening
    loading.ShowLoadingScreen();
    g.Seconds(1.1);
    engine::SceneManager::LoadScene("Forest_2");
    g.Seconds(1.2);
    EXPECT_EQ(panel.alpha, 1.f);
}

TEST(CreditsScroller, TheRollClimbsInGameTimeThenGoesBackToTheSplash) {
    testkit::GameWorld g;
    ASSERT_TRUE(g.Start("_Credits"));
    g.Frames(1);
    CreditsScroller& credits = *engine::FindObjectOfType<CreditsScroller>();
    // The high speed and near finish let the roll end within the 0.6 s stepped below.
    credits.scrollSpeed = 2000;
    credits.finishPosition = 1000;
    TimeMan::pauseTimescale = 0;
    g.Frames(1);  // the time scale follows at the end of the frame
    const float start = credits.scrollWrapper->anchoredPosition.y;
    g.Frames(10);
    EXPECT_EQ(credits.scrollWrapper->anchoredPosition.y, start) << "stands still while paused";
    TimeMan::pauseTimescale = 1;
    g.Seconds(0.6);
    EXPECT_TRUE(credits.finished);
    const float end = credits.scrollWrapper->anchoredPosition.y;
    EXPECT_GE(end, 1000.f);
    g.Seconds(0.5);
    EXPECT_EQ(credits.scrollWrapper->anchoredPosition.y, end);
    EXPECT_FALSE(Host().levelLoader->loading()) << "a second passes first";
    ASSERT_TRUE(g.RunUntil([&] { return g.activeScene() == "____SPLASH"; }, 5));
}

// With 0.1 s frames the first call comes at 0.5 s and is dropped. The next two come at 1.1 s and
// both count, so the delay applies only once, not between turns.
TEST(NextPager, NoPageTurnInTheFirstSecond) {
    testkit::TestWorld t(0.1);
    auto* pager = t.Make<NextPager>("Pager");
    int turns = 0;
    pager->_OnNextPage.Subscribe([&] { ++turns; });
    EXPECT_TRUE(pager->isOn);
    t.Frames(5);
    pager->OnNextPage();
    EXPECT_EQ(turns, 0);
    t.Frames(6);
    pager->OnNextPage();
    pager->OnNextPage();
    EXPECT_EQ(turns, 2);
}

// The flag is static and is lowered by the component's own frames: it survives the first frame
// after the click, so code that runs later or earlier in the frame can read it, and is down after
// the second.
TEST(EaseyButton, APressShowsForTwoFrames) {
    testkit::TestWorld t;
    auto* corner = t.Make<engine::Button>("LowerLeftButton");
    auto* easey = MakeWired<EaseyButton>("EaseyButton", [&](EaseyButton& e) { e.lowerLeft = corner; });
    t.Frames(1);
    EXPECT_TRUE(easey->gameObject().activeSelf()) << "stays active, or the flag would never be lowered";
    ASSERT_TRUE(corner->Click());
    EXPECT_TRUE(EaseyButton::LowerLeftWasPressed);
    t.Frames(1);
    EXPECT_TRUE(EaseyButton::LowerLeftWasPressed);
    t.Frames(1);
    EXPECT_FALSE(EaseyButton::LowerLeftWasPressed);
}
