/*
 * Checks which graphic a screen point hits, and the two ways of clicking built on that: by
 * position and by button name. Menu supplies a layered scene whose cover blocks everything until a
 * test opens its group. Raycasts return graphics from the front backwards, and a click by position
 * goes to a button found from the front-most one. A click by name looks up the button instead, and
 * logs a warning when it refuses. Tests change the scene step by step, so each check depends on
 * the state left by the ones before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_clicks.h"
#include "platform/ui/ui_raycast.h"
#include "support/test_world.h"

using namespace engine;

namespace {

const Vector2 kCentre{270, 570};  // of the default 540 × 1140 screen

// Canvas > Background (full screen) > Play button (centre, with a label), then a full-screen
// Cover drawn over everything, with its own group.
struct Menu {
    testkit::TestWorld t;
    Canvas* canvas;
    Image* background;
    Button* play;
    Image* playImage;
    Text* label;
    Image* cover;
    CanvasGroup* coverGroup;
    int clicks = 0;

    Menu() {
        auto* root = RectTransform::Create("Canvas");
        canvas = root->gameObject().AddComponent<Canvas>();
        background = Full("Background", root);
        RectTransform* p = RectTransform::Create("Play", &background->transform());
        p->sizeDelta = {400, 200};
        playImage = p->gameObject().AddComponent<Image>();
        play = p->gameObject().AddComponent<Button>();
        // The listener captures this, so a Menu must stay where it was constructed; a copy would
        // keep counting into the original.
        play->onClick.Subscribe([this] { ++clicks; });
        RectTransform* l = RectTransform::Create("Label", p);
        // The label fills the button, so a pointer at the centre meets the text before the
        // button's own image.
        l->StretchToParent();
        label = l->gameObject().AddComponent<Text>();
        cover = Full("Cover", root);
        coverGroup = cover->gameObject().AddComponent<CanvasGroup>();
    }
    static Image* Full(const char* name, Transform* parent) {
        RectTransform* r = RectTransform::Create(name, parent);
        r->StretchToParent();
        return r->gameObject().AddComponent<Image>();
    }
};

}  // namespace

TEST(UiRaycast, TopMostFirstAndPassThroughWhereGroupsOrTargetsSaySo) {
    Menu m;
    // The exact reverse of drawing order: a child is drawn over its parent, and a later sibling
    // over an earlier one with all its children.
    EXPECT_EQ(UiRaycast::RaycastAll(kCentre), (std::vector<Graphic*>{m.cover, m.label, m.playImage, m.background}));
    EXPECT_EQ(UiRaycast::TopMost({10, 10}), m.cover);

    m.coverGroup->blocksRaycasts = false;  // a faded-out panel lets the pointer through
    EXPECT_EQ(UiRaycast::TopMost(kCentre), m.label);
    m.label->raycastTarget = false;
    EXPECT_EQ(UiRaycast::TopMost(kCentre), m.playImage);
    EXPECT_EQ(UiRaycast::TopMost({10, 10}), m.background) << "outside the button";
    // The button is a child of the background, so it goes inactive too and nothing is left to hit.
    m.background->gameObject().SetActive(false);
    EXPECT_EQ(UiRaycast::TopMost(kCentre), nullptr);

    m.canvas->SetEnabled(false);
    // With the background active again the button image could also be hit, so the empty result
    // comes from the canvas alone.
    m.background->gameObject().SetActive(true);
    EXPECT_TRUE(UiRaycast::RaycastAll(kCentre).empty()) << "a disabled canvas takes no hits";
}

TEST(UiRaycast, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    Menu m;  // its canvas: order 0
    auto* overlayRoot = RectTransform::Create("Overlay");
    Canvas* overlay = overlayRoot->gameObject().AddComponent<Canvas>();
    Image* dim = Menu::Full("Dim", overlayRoot);
    // The overlay was created last. If creation order decided, its image would win here, but -1
    // puts it below the menu's 0.
    overlay->sortingOrder = -1;
    EXPECT_EQ(UiRaycast::TopMost(kCentre), m.cover);
    overlay->sortingOrder = 5;
    EXPECT_EQ(UiRaycast::TopMost(kCentre), dim);
}

TEST(UiClicks, APointerTapClicksTheButtonUnderItUnlessSomethingCoversIt) {
    Menu m;
    EXPECT_FALSE(UiClicks::ClickAt(kCentre)) << "the cover takes the tap";
    m.coverGroup->blocksRaycasts = false;
    EXPECT_TRUE(UiClicks::ClickAt(kCentre)) << "the label passes the tap up to its button";
    // This point hits the background, which has no button on it or above it, so the count stays at
    // 1.
    EXPECT_FALSE(UiClicks::ClickAt({10, 10}));
    EXPECT_EQ(m.clicks, 1);
}

TEST(UiClicks, ClickButtonNamedClicksOnlyWhatAPlayerCouldClick) {
    Menu m;
    // The cover still blocks raycasts here, so a click by name doesn't require the button to be
    // uncovered.
    EXPECT_TRUE(UiClicks::ClickButtonNamed("Play"));
    EXPECT_EQ(m.clicks, 1);

    EXPECT_FALSE(UiClicks::ClickButtonNamed("Quit"));
    EXPECT_TRUE(m.t.log().Contains("no button named 'Quit'"));

    m.play->interactable = false;
    EXPECT_FALSE(UiClicks::ClickButtonNamed("Play"));
    EXPECT_TRUE(m.t.log().Contains("button 'Play' is not interactable"));

    m.play->interactable = true;
    auto* menuGroup = m.background->gameObject().AddComponent<CanvasGroup>();
    menuGroup->blocksRaycasts = false;  // the menu faded out: its buttons still say interactable
    EXPECT_FALSE(UiClicks::ClickButtonNamed("Play"));
    EXPECT_TRUE(m.t.log().Contains("button 'Play' does not take pointer input"));
    // Restored so that the next refusal can only be caused by the inactive object.
    menuGroup->blocksRaycasts = true;

    m.play->gameObject().SetActive(false);
    EXPECT_FALSE(UiClicks::ClickButtonNamed("Play"));
    EXPECT_TRUE(m.t.log().Contains("button 'Play' is inactive"));
    EXPECT_EQ(m.clicks, 1);
    // One warning for each of the four refusals: unknown name, not interactable, no pointer input,
    // inactive. The successful click added none.
    EXPECT_EQ(m.t.log().CountLevel(LogLevel::Warning), 4);

    // Another button of the same name that can be clicked is found past the inactive one.
    RectTransform* other = RectTransform::Create("Play", &m.canvas->transform());
    int otherClicks = 0;
    other->gameObject().AddComponent<Button>()->onClick.Subscribe([&] { ++otherClicks; });
    EXPECT_TRUE(UiClicks::ClickButtonNamed("Play"));
    EXPECT_EQ(otherClicks, 1);
}

TEST(UiClicks, AListenerErrorIsLoggedNotThrownIntoTheScript) {
    Menu m;
    Ref<Image> gone;  // never set: dereferencing it throws MissingReferenceError
    // Subscribed after the menu's own counter, so the counter has run by the time this one throws.
    // The click still reports success, and the exception ends up as a single error entry naming
    // the button.
    m.play->onClick.Subscribe([&] { gone->color = Color::red; });
    EXPECT_NO_THROW(EXPECT_TRUE(UiClicks::ClickButtonNamed("Play")));
    EXPECT_EQ(m.clicks, 1);
    EXPECT_EQ(m.t.log().CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(m.t.log().Contains("UI click on 'Play'"));
}
