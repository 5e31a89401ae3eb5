// Keyboard and controller focus: moves on a small screen, dialogs that take the focus, the back key
// and the states the player sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_navigation.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Drives keyboard, controller and pointer input through a small canvas and checks which control
// holds the focus, which one is clicked and how it is tinted. A test builds a Screen, places
// buttons by offset from the canvas centre, then sends input and runs a frame before it looks at
// the result. Clicks are logged by button name in clicks, while the focus is read from the shared
// UiNavigation. The first navigation key only brings up the focus, so tests that need it elsewhere
// spend one press on that.
struct Screen {
    testkit::TestWorld t;
    RectTransform* root = nullptr;
    std::vector<std::string> clicks;

    Screen() {
        // The returned references are dropped: the two calls are made for their effect, before
        // there is a canvas or a control.
        PointerEvents::Current();
        UiNavigation::Current();
        root = RectTransform::Create("Canvas");
        root->gameObject().AddComponent<Canvas>();
    }
    // With no parent the button hangs under the canvas root. The click handler keeps this and the
    // bare name pointer, so the Screen must stay where it is and the name must outlive the button,
    // as a string literal does.
    Button* Add(const char* name, Vector2 offset, Transform* parent = nullptr, Vector2 size = {300, 120}) {
        auto* r = RectTransform::Create(name, parent ? parent : root);
        r->anchoredPosition = offset;
        r->sizeDelta = size;
        auto* face = r->gameObject().AddComponent<Image>();
        auto* b = r->gameObject().AddComponent<Button>();
        b->targetGraphic = face;
        b->onClick.Subscribe([this, name] { clicks.emplace_back(name); });
        return b;
    }
    // No focus reads as an empty string, so a button needs a real name to be told apart from it.
    std::string Focused() const {
        Selectable* s = UiNavigation::Current().focused();
        return s ? s->gameObject().name : "";
    }
    // Runs one frame after the key, so the caller sees the state that the press led to.
    void Press(KeyCode key) {
        t.input().Press(key);
        t.Frames(1);
    }
};

}  // namespace

// A title-like column with a row of two under it:
//        Continue
//        NewGame
//   Settings  Credits
TEST(UiNavigation, FocusMovesToTheNearestControlEachWayAndTabWalksTheReadingOrder) {
    Screen s;
    s.Add("Continue", {0, 300});
    s.Add("NewGame", {0, 100});
    s.Add("Settings", {-200, -100});
    s.Add("Credits", {200, -100});
    s.t.Frames(1);
    EXPECT_EQ(s.Focused(), "") << "no focus for a pointer player";

    // The rows build on one another: each starts from the focus the row before left. From NewGame,
    // Settings and Credits both lie 200 across and 200 down, so the third row pins which of the
    // two wins.
    const struct {
        KeyCode key;
        const char* focused;
    } moves[] = {
        {KeyCode::Down, "Continue"},  // the first key only shows the focus, on the default
        {KeyCode::Down, "NewGame"},   {KeyCode::Down, "Settings"},  // straight down is a tie: the left one is nearer
        {KeyCode::Right, "Credits"},  {KeyCode::Right, "Credits"},  // nothing further right: it stays
        {KeyCode::Up, "NewGame"},     {KeyCode::Up, "Continue"},    {KeyCode::Up, "Continue"},
        {KeyCode::Tab, "NewGame"},    {KeyCode::Tab, "Settings"},   {KeyCode::Tab, "Credits"},
        {KeyCode::Tab, "Continue"},  // wraps
        {KeyCode::PadDown, "NewGame"},  // the d-pad moves it too
    };
    for (const auto& m : moves) {
        s.Press(m.key);
        EXPECT_EQ(s.Focused(), m.focused) << "after " << KeyName(m.key);
    }
    // The table ends on NewGame, so both confirm keys click it. The exact list also shows that
    // none of the moves before clicked anything.
    s.Press(KeyCode::Return);
    s.Press(KeyCode::PadSouth);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"NewGame", "NewGame"}));
}

TEST(UiNavigation, ADialogOnTopTakesTheFocusToItsSafeChoiceAndBackPressesItsCancel) {
    Screen s;
    s.Add("NewGame", {0, 100});
    s.Add("Credits", {0, -100});
    s.Press(KeyCode::Down);
    s.Press(KeyCode::Down);
    // The focus has to sit on a control the dialog will cover, or the hand-over below would prove
    // nothing.
    ASSERT_EQ(s.Focused(), "Credits");

    // A dimmed dialog: a full-screen image under its two buttons.
    auto* dialog = RectTransform::Create("Dialog", s.root);
    // Twice the 540 x 1140 screen in canvas units, so the image covers both buttons of the screen
    // below.
    dialog->sizeDelta = {1080, 2280};
    dialog->gameObject().AddComponent<Image>();
    Button* yes = s.Add("Yes", {-200, 0}, dialog);
    Button* no = s.Add("No", {200, 0}, dialog);
    // Yes keeps the default priority, so this alone makes No the first choice.
    no->focusPriority = 1;
    no->isCancel = true;
    // No key is pressed here: the focus has to move because the dialog appeared.
    s.t.Frames(1);
    EXPECT_EQ(s.Focused(), "No") << "the covered screen gives the focus up to the dialog's safe choice";
    s.Press(KeyCode::Up);
    EXPECT_EQ(s.Focused(), "No") << "the screen below cannot be reached";
    // Puts the focus on Yes, so the Escape that follows can reach No only through isCancel.
    s.Press(KeyCode::Left);
    EXPECT_EQ(s.Focused(), "Yes");

    s.Press(KeyCode::Escape);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"No"})) << "back presses the cancel button, wherever the focus is";
    EXPECT_TRUE(UiNavigation::Current().cancelHandled());
    s.t.Frames(1);
    EXPECT_FALSE(UiNavigation::Current().cancelHandled()) << "handled only in the frame of the press";

    // The dialog fades out: its group no longer blocks, and the focus returns to the screen.
    auto* group = dialog->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    s.t.Frames(1);
    // Credits had the focus before the dialog, but the focus comes back on the default control.
    EXPECT_EQ(s.Focused(), "NewGame");
    s.Press(KeyCode::Escape);
    EXPECT_FALSE(UiNavigation::Current().cancelHandled()) << "no cancel button in sight: back is left to the game";
    (void)yes;
}

TEST(UiNavigation, ControlsThatCannotBePressedNowAreSkipped) {
    Screen s;
    s.Add("Top", {0, 300});
    Button* locked = s.Add("Locked", {0, 100});
    Button* hidden = s.Add("Hidden", {0, -100});
    Button* secret = s.Add("Secret", {0, -300});
    s.Add("Bottom", {0, -500});
    // Three ways to be left out: not interactable, under a group with zero alpha, and not
    // navigable. The first Down shows the focus on Top, the second has to jump from 300 to -500.
    locked->interactable = false;
    hidden->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
    secret->navigable = false;
    s.Press(KeyCode::Down);
    s.Press(KeyCode::Down);
    EXPECT_EQ(s.Focused(), "Bottom");
    // No frame runs between the change and the key, so the flag must count on the very next press.
    // Up from Bottom still passes Secret and Hidden.
    locked->interactable = true;
    s.Press(KeyCode::Up);
    EXPECT_EQ(s.Focused(), "Locked");
}

TEST(UiNavigation, HoverPressAndFocusTintTheControlsGraphic) {
    Screen s;
    Button* a = s.Add("A", {0, 200});
    Button* b = s.Add("B", {0, -200});
    // Red stands for the whole tint; 1 means the graphic is untinted.
    auto tint = [](Button* x) { return x->targetGraphic->stateTint.r; };

    s.t.input().PointerMove({270, 570 + 100});  // over A (canvas units are half pixels at 540 x 1140)
    s.t.Frames(1);
    EXPECT_FLOAT_EQ(tint(a), UiNavigation::kHoverTint.r);
    EXPECT_FLOAT_EQ(tint(b), 1.f);
    s.t.input().PointerDown({270, 570 + 100});
    s.t.Frames(1);
    EXPECT_FLOAT_EQ(tint(a), UiNavigation::kPressTint.r);
    s.t.input().PointerUp();
    s.t.Frames(1);

    s.Press(KeyCode::Down);  // the keyboard: focus shown, hover gone
    EXPECT_FALSE(UiNavigation::Current().focused() == nullptr);
    EXPECT_TRUE(UiNavigation::Current().showFocus());
    // Which button gets the focus is left open, so the checks follow whichever one it is.
    Selectable* f = UiNavigation::Current().focused();
    EXPECT_FLOAT_EQ(f->targetGraphic->stateTint.r, UiNavigation::kFocusTint.r);
    s.Press(KeyCode::Return);
    EXPECT_FLOAT_EQ(f->targetGraphic->stateTint.r, UiNavigation::kPressTint.r) << "a key press shows as a press";
    // The press tint must be gone within 0.3 seconds; its exact length is not fixed here.
    s.t.Seconds(0.3);
    EXPECT_FLOAT_EQ(f->targetGraphic->stateTint.r, UiNavigation::kFocusTint.r);
}
