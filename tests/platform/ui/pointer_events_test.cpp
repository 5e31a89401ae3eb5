/*
 * Feeds simulated pointer input through whole frames and checks what buttons and sliders make of
 * it. Each test creates a canvas, places image boxes on it and attaches the control to the box's
 * object, so the image gives the pointer something to hit. Input calls queue up a state that the
 * following Frames call delivers, which is why assertions come after a frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/test_world.h"

using namespace engine;

namespace {
// The offset and size are in canvas units, and with the default anchors the offset is measured
// from the parent's centre. On the default screen a unit is half a pixel.
Image* Box(const char* name, Transform* parent, Vector2 offset, Vector2 size) {
    auto* r = RectTransform::Create(name, parent);
    r->anchoredPosition = offset;
    r->sizeDelta = size;
    return r->gameObject().AddComponent<Image>();
}
}  // namespace

TEST(PointerEvents, AButtonClicksOnReleaseOverItselfAndNotThroughABlockingGroup) {
    testkit::TestWorld t;
    PointerEvents::Current();
    auto* root = RectTransform::Create("Canvas");
    root->gameObject().AddComponent<Canvas>();
    auto* play = Box("Play", root, {0, 0}, {400, 200})->gameObject().AddComponent<Button>();
    int clicks = 0;
    play->onClick.Subscribe([&] { ++clicks; });
    const Vector2 centre{270, 570};  // the default 540 x 1140 screen

    t.input().PointerDown(centre);
    t.Frames(1);
    EXPECT_EQ(clicks, 0) << "a press alone does not click";
    t.input().PointerUp();
    t.Frames(1);
    EXPECT_EQ(clicks, 1);

    t.input().PointerDown(centre);
    t.Frames(1);
    // The button covers 200 x 100 px around the centre, so {10, 10} is well outside it. The move
    // and the release arrive in the same frame.
    t.input().PointerMove({10, 10});
    t.input().PointerUp();
    t.Frames(1);
    EXPECT_EQ(clicks, 1) << "released elsewhere: no click";

    // Created after the button under the same root, so it is drawn above it, and its size fills
    // the screen.
    auto* cover = Box("Cover", root, {0, 0}, {1080, 2280});
    auto* group = cover->gameObject().AddComponent<CanvasGroup>();
    t.input().PointerDown(centre);
    t.Frames(1);
    t.input().PointerUp();
    t.Frames(1);
    EXPECT_EQ(clicks, 1) << "the panel on top takes the press";
    group->blocksRaycasts = false;
    t.input().PointerDown(centre);
    t.Frames(1);
    t.input().PointerUp();
    t.Frames(1);
    EXPECT_EQ(clicks, 2) << "a group that blocks nothing lets it through";
}

TEST(PointerEvents, ASliderFollowsTheHeldPointer) {
    testkit::TestWorld t;
    PointerEvents::Current();
    auto* root = RectTransform::Create("Canvas");
    root->gameObject().AddComponent<Canvas>();
    auto* image = Box("Volume", root, {0, 0}, {1000, 100});  // 500 px wide on the 540 px screen
    auto* slider = image->gameObject().AddComponent<Slider>();
    t.input().PointerDown({270, 570});
    t.Frames(1);
    EXPECT_NEAR(slider->value(), 0.5f, 0.01f);
    // The slider spans x from 20 to 520, so 375 px in is 375 / 500 = 0.75.
    t.input().PointerMove({20 + 375, 570});
    t.Frames(1);
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    // This point lies left of the slider, yet the held pointer keeps driving it.
    t.input().PointerMove({0, 570});
    t.Frames(1);
    EXPECT_EQ(slider->value(), 0) << "clamped at the left end";
}
