/*
 * Tests how a screen point finds the UI graphics under it and how a click reaches a button.
 * UiRaycast lists the hit graphics top-most first, leaving out those ruled out by their canvas,
 * their groups or their own raycastTarget; UiClicks either starts from such a point or looks a
 * button up by name. Most tests build the Menu scene and then switch one thing at a time, so later
 * expectations in a test depend on the switches made before them. A larger tree checks the raycast
 * against a plain per-graphic hit test.
 */
#include <gtest/gtest.h>

#include <set>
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
        // In canvas units, at half a pixel each: 200 × 100 pixels about the centre, so x 170 to
        // 370 and y 520 to 620. The point (10, 10) used by the tests is therefore outside the
        // button.
        p->sizeDelta = {400, 200};
        playImage = p->gameObject().AddComponent<Image>();
        play = p->gameObject().AddComponent<Button>();
        // The listener captures this, so a Menu must stay where it was constructed.
        play->onClick.Subscribe([this] { ++clicks; });
        RectTransform* l = RectTransform::Create("Label", p);
        l->StretchToParent();
        label = l->gameObject().AddComponent<Text>();
        // Created after Background under the same parent, which puts it later in the drawing order
        // and so on top.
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
    // The exact reverse of the drawing order, in which parents come before their children and
    // earlier siblings before later ones.
    EXPECT_EQ(UiRaycast::RaycastAll(kCentre), (std::vector<Graphic*>{m.cover, m.label, m.playImage, m.background}));
    EXPECT_EQ(UiRaycast::TopMost({10, 10}), m.cover);

    m.coverGroup->blocksRaycasts = false;  // a faded-out panel lets the pointer through
    EXPECT_EQ(UiRaycast::TopMost(kCentre), m.label);
    // Takes out this one graphic only, unlike a group's blocksRaycasts, which also covers what
    // lies below the group.
    m.label->raycastTarget = false;
    EXPECT_EQ(UiRaycast::TopMost(kCentre), m.playImage);
    EXPECT_EQ(UiRaycast::TopMost({10, 10}), m.background) << "outside the button";
    // Play and its label are children of Background and go inactive with it; Cover still lets the
    // pointer through, so nothing is left to hit.
    m.background->gameObject().SetActive(false);
    EXPECT_EQ(UiRaycast::TopMost(kCentre), nullptr);

    // Background comes back on after this, so that the disabled canvas is the only reason for an
    // empty result.
    m.canvas->SetEnabled(false);
    m.background->gameObject().SetActive(true);
    EXPECT_TRUE(UiRaycast::RaycastAll(kCentre).empty()) << "a disabled canvas takes no hits";
}

TEST(UiRaycast, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    Menu m;  // its canvas: order 0
    auto* overlayRoot = RectTransform::Create("Overlay");
    Canvas* overlay = overlayRoot->gameObject().AddComponent<Canvas>();
    Image* dim = Menu::Full("Dim", overlayRoot);
    // Below the menu's order 0, so the overlay loses although it was created later.
    overlay->sortingOrder = -1;
    EXPECT_EQ(UiRaycast::TopMost(kCentre), m.cover);
    overlay->sortingOrder = 5;
    EXPECT_EQ(UiRaycast::TopMost(kCentre), dim);
}

namespace {
Image* ImageAt(const char* name, Transform* parent, Vector2 size, Vector2 at) {
    RectTransform* r = RectTransform::Create(name, parent);
    r->sizeDelta = size;
    r->anchoredPosition = at;
    return r->gameObject().AddComponent<Image>();
}

// Every graphic under the canvas that takes the point by its own rect and groups, top-most first.
std::vector<Graphic*> HitOneByOne(const Canvas& canvas, const Vector2& point) {
    std::vector<Graphic*> hits;
    for (Graphic* g : canvas.GetComponentsInChildren<Graphic>())
        if (g->enabled() && g->raycastTarget && g->rectTransform() && g->rectTransform()->ContainsScreenPoint(point) &&
            CanvasGroup::EffectiveBlocksRaycasts(g->gameObject()))
            hits.push_back(g);
    // Collected back to front in tree order, so reading the list backwards puts the top-most
    // graphic first.
    return {hits.rbegin(), hits.rend()};
}
}  // namespace

// The raycast places the pointer once per object on its way down the tree; it must land on the
// same graphics as each one's own hit test through turned, scaled, limited and kept-inside rects,
// a plain Transform in the tree, a collapsed branch, a nested canvas and groups that stop the chain.
TEST(UiRaycast, TheWalkDownTheTreeHitsWhatEachRectsOwnTestHits) {
    testkit::TestWorld t;
    auto* root = RectTransform::Create("Canvas");
    Canvas* canvas = root->gameObject().AddComponent<Canvas>();
    Image* turned = ImageAt("Turned", root, {500, 700}, {40, -60});
    turned->transform().localRotation = Quaternion::Euler(0, 0, 30);
    turned->transform().localScale = {1.3f, 0.8f, 1};
    auto* corner = RectTransform::Of(ImageAt("Corner", &turned->transform(), {300, 200}, {260, 0})->transform());
    // Pins the card's top-left corner 260 units to the right of the parent's bottom-right corner,
    // which is wholly outside; keepInsideParent then has to move it back in.
    corner->anchorMin = corner->anchorMax = {1, 0};
    corner->pivot = {0, 1};
    corner->keepInsideParent = true;
    auto* column = RectTransform::Of(ImageAt("Column", &turned->transform(), {-60, -40}, {0, 0})->transform());
    // With stretched anchors the size is relative to the parent: 500 - 60 = 440 wide and 700 - 40
    // = 660 high. maxSize then cuts the width to 200, and its 0 leaves the height alone.
    column->anchorMin = {0, 0};
    column->anchorMax = {1, 1};
    column->maxSize = {200, 0};
    Image* passThrough = ImageAt("PassThrough", &turned->transform(), {400, 300}, {0, 200});
    passThrough->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Image* insidePass = ImageAt("StopsTheChain", &passThrough->transform(), {200, 200}, {60, 0});
    // Stops the search for groups here, so the parent's blocksRaycasts = false does not reach this
    // image, while its sibling AlsoPassing still lets the pointer through.
    insidePass->gameObject().AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    Image* alsoPassing = ImageAt("AlsoPassing", &passThrough->transform(), {200, 200}, {-60, 0});

    GameObject* plain = GameObject::Create("Plain", root);
    plain->transform().localPosition = {200, 300, 0};
    Image* underPlain = ImageAt("UnderPlain", &plain->transform(), {150, 150}, {20, 10});
    Image* flat = ImageAt("Flat", root, {300, 300}, {-100, 300});
    // Zero width collapses the image and everything under it, so neither it nor its child can
    // contain a point.
    flat->transform().localScale = {0, 1, 1};
    ImageAt("InsideFlat", &flat->transform(), {100, 100}, {0, 0});
    Image* nestedHost = ImageAt("NestedCanvas", root, {260, 260}, {-120, -380});
    nestedHost->gameObject().AddComponent<Canvas>();
    Image* nested = ImageAt("InNested", &nestedHost->transform(), {100, 100}, {30, 30});
    nested->transform().localRotation = Quaternion::Euler(0, 0, -45);

    // Guards against an empty success: if both methods found nothing anywhere, the comparisons
    // below would still pass.
    std::set<Graphic*> everHit;
    // A 15-pixel grid over the screen, 36 columns by 76 rows, or 2736 points.
    for (float y = 5; y < 1140; y += 15)
        for (float x = 5; x < 540; x += 15) {
            const std::vector<Graphic*> hits = UiRaycast::RaycastAll({x, y});
            ASSERT_EQ(hits, HitOneByOne(*canvas, {x, y})) << "at " << x << ", " << y;
            everHit.insert(hits.begin(), hits.end());
        }
    for (Graphic* g : std::initializer_list<Graphic*>{turned, corner->GetComponent<Image>(), column->GetComponent<Image>(),
                                                       insidePass, underPlain, nestedHost, nested})
        EXPECT_TRUE(everHit.count(g)) << g->gameObject().name << " is hit somewhere";
    EXPECT_FALSE(everHit.count(passThrough) || everHit.count(alsoPassing) || everHit.count(flat));
}

TEST(UiClicks, APointerTapClicksTheButtonUnderItUnlessSomethingCoversIt) {
    Menu m;
    EXPECT_FALSE(UiClicks::ClickAt(kCentre)) << "the cover takes the tap";
    m.coverGroup->blocksRaycasts = false;
    EXPECT_TRUE(UiClicks::ClickAt(kCentre)) << "the label passes the tap up to its button";
    // Only Background is under this point, and neither it nor its parents have a button to take
    // the tap.
    EXPECT_FALSE(UiClicks::ClickAt({10, 10}));
    EXPECT_EQ(m.clicks, 1);
}

TEST(UiClicks, ClickButtonNamedClicksOnlyWhatAPlayerCouldClick) {
    Menu m;
    // Cover still lies over Play and blocks the pointer here, yet the click goes through: the
    // lookup by name asks about the button's own state and groups, not about what is drawn above
    // it.
    EXPECT_TRUE(UiClicks::ClickButtonNamed("Play"));
    EXPECT_EQ(m.clicks, 1);

    EXPECT_FALSE(UiClicks::ClickButtonNamed("Quit"));
    EXPECT_TRUE(m.t.log().Contains("no button named 'Quit'"));

    m.play->interactable = false;
    EXPECT_FALSE(UiClicks::ClickButtonNamed("Play"));
    EXPECT_TRUE(m.t.log().Contains("button 'Play' is not interactable"));

    // Each obstacle is removed before the next is set up, so that every refusal has one cause and
    // its own log message.
    m.play->interactable = true;
    auto* menuGroup = m.background->gameObject().AddComponent<CanvasGroup>();
    menuGroup->blocksRaycasts = false;  // the menu faded out: its buttons still say interactable
    EXPECT_FALSE(UiClicks::ClickButtonNamed("Play"));
    EXPECT_TRUE(m.t.log().Contains("button 'Play' does not take pointer input"));
    menuGroup->blocksRaycasts = true;

    m.play->gameObject().SetActive(false);
    EXPECT_FALSE(UiClicks::ClickButtonNamed("Play"));
    EXPECT_TRUE(m.t.log().Contains("button 'Play' is inactive"));
    EXPECT_EQ(m.clicks, 1);
    // One warning for each refusal above: no such button, not interactable, no pointer input,
    // inactive.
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
    m.play->onClick.Subscribe([&] { gone->color = Color::red; });
    // The click still counts as made: the result is true although a listener threw.
    EXPECT_NO_THROW(EXPECT_TRUE(UiClicks::ClickButtonNamed("Play")));
    // Menu's counting listener was subscribed first and has run by the time the second one throws.
    EXPECT_EQ(m.clicks, 1);
    EXPECT_EQ(m.t.log().CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(m.t.log().Contains("UI click on 'Play'"));
}
