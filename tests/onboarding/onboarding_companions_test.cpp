// The small tutorial pieces: contrail arrows, the thumb drag counter and the thumb marker.
#include <gtest/gtest.h>

#include "onboarding/onboarding_contrail_arrows.h"
#include "onboarding/onboarding_cursor.h"
#include "onboarding/tutorial_thumb.h"
#include "onboarding_fixture.h"
#include "platform/core/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace onboarding_test {
namespace {

// A negative deltaToContrail lights the left arrow and a positive one the right. The third case
// differs from the first only in its timer, 0.05 against 0.5, and the fourth only in isDrafting,
// so each shows one condition that keeps both arrows dark.
TEST(OnboardingContrailArrows, PointTowardTheContrailOnlyAfterAMomentOutOfIt) {
    struct Case {
        const char* name;
        bool drafting;
        float notDrafting, delta;
        bool left, right;
    };
    const Case cases[] = {
        {"contrail to the left", false, 0.5f, -1, true, false},
        {"contrail to the right", false, 0.5f, 2, false, true},
        {"just left the contrail", false, 0.05f, -1, false, false},
        {"drafting", true, 0.5f, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnboardingFixture f;
        auto* arrows = f.t.Make<OnboardingContrailArrows>("Arrows");
        arrows->player = f.player;
        arrows->leftArrow = f.Panel("Left");
        arrows->rightArrow = f.Panel("Right");
        // Panel() hands out groups with alpha 1. Starting from 0 means an arrow above 0.9 was
        // really faded in by the script.
        arrows->leftArrow->alpha = arrows->rightArrow->alpha = 0;
        f.player->isDrafting = c.drafting;
        f.player->notDraftingTimer = c.notDrafting;
        f.player->deltaToContrail = c.delta;
        f.t.Seconds(2);
        EXPECT_EQ(arrows->leftArrow->alpha > 0.9f, c.left);
        EXPECT_EQ(arrows->rightArrow->alpha > 0.9f, c.right);
        // The checks above accept a wrong arrow at up to 0.9. The sum closes that gap: with one
        // arrow at 1.0, the other may add no more than about 0.01.
        EXPECT_LT(arrows->leftArrow->alpha + arrows->rightArrow->alpha, 1.01f);
    }
}

// The charge adds up the size of each sideways move, whatever its direction. From x 400 to 340
// gives 60, below the trigger of 100. From 340 back to 390 gives 50 more, so 110 passes it and the
// action fires.
TEST(Tutorial_Thumb, CountsSidewaysDragOnlyWhileDownAndKeepsFiring) {
    OnboardingFixture f;
    auto* thumb = f.t.Make<Tutorial_Thumb>("Thumb");
    thumb->_triggerCharge = 100;
    int fired = 0;
    thumb->_action.Subscribe([&] { ++fired; });
    f.t.input().PointerMove({0, 0});
    f.t.Frames(1);

    f.t.input().PointerMove({400, 300});  // hovering: not counted
    f.t.Frames(1);
    EXPECT_EQ(thumb->_deltaCharge, 0);

    // Pressed at the spot where the pointer already hovers, and given a frame of its own, so the
    // press adds no movement to the charge.
    f.t.input().PointerDown({400, 300});
    f.t.Frames(1);
    f.t.input().PointerMove({340, 900});  // 60 sideways; the vertical part does not count
    f.t.Frames(1);
    EXPECT_FLOAT_EQ(thumb->_deltaCharge, 60);
    EXPECT_EQ(fired, 0);
    f.t.input().PointerMove({390, 900});
    f.t.Frames(1);
    EXPECT_EQ(fired, 1);
    f.t.input().PointerUp();
    f.t.Frames(3);
    // The charge is kept after the thumb lifts, so the action fires again in each of the three
    // frames: 1 + 3 = 4.
    EXPECT_EQ(fired, 4);
}

// The parent is as large as the screen and its middle lies at x 500, so a thumb at x 800 is 300 to
// the right of it. That is the cursor's expected anchored x.
TEST(OnboardingCursor, FollowsTheThumbSidewaysAndDimsWhenLifted) {
    OnboardingFixture f;
    engine::Screen::SetSize(1000, 2000);
    auto* parent = engine::RectTransform::Create("Panel", nullptr);
    parent->sizeDelta = {1000, 2000};
    parent->anchoredPosition = {500, 1000};
    auto* rect = engine::RectTransform::Create("Cursor", parent);
    rect->anchoredPosition = {0, -300};
    auto* cursor = rect->gameObject().AddComponent<OnboardingCursor>();
    // The thumb goes down at y 1800, far from the cursor's own height. Only the lock keeps the
    // anchored y at exactly -300.
    cursor->lockY = true;
    auto* ring = engine::RectTransform::Create("Ring", rect)->gameObject().AddComponent<engine::Image>();
    cursor->ring = ring;

    f.t.input().PointerDown({800, 1800});
    // The cursor and its ring ease toward their targets, so the test waits and then compares with
    // a tolerance.
    f.t.Seconds(2);
    EXPECT_NEAR(rect->anchoredPosition.x, 300, 5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -300);
    EXPECT_NEAR(ring->color.a, 1, 0.01f);

    f.t.input().PointerUp();
    f.t.Seconds(2);
    EXPECT_NEAR(rect->anchoredPosition.x, 300, 5);  // stays where the thumb left it
    EXPECT_NEAR(ring->color.a, 0.3f, 0.01f);
    EXPECT_NEAR(ring->transform().localScale.x, 0.95f, 0.01f);
}

}  // namespace
}  // namespace onboarding_test
