/*
 * Drives Button and Slider directly from code, with no pointer involved. Button::Click reports
 * whether the click went through, and the test compares that with what a subscribed listener
 * counted. The slider test is one running sequence: each step starts from the value and the
 * notification list left by the step before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/test_world.h"

using namespace engine;

TEST(Button, ClickFiresOnlyWhenTheButtonCanRespond) {
    // Members initialise in declaration order, so the world exists before the objects and the menu
    // before the row that is parented to it.
    struct Setup {
        testkit::TestWorld t;
        RectTransform* menu = RectTransform::Create("Menu");
        CanvasGroup* menuGroup = menu->gameObject().AddComponent<CanvasGroup>();
        RectTransform* row = RectTransform::Create("Row", menu);
        Button* button = RectTransform::Create("Play", row)->gameObject().AddComponent<Button>();
    };
    struct Case {
        const char* what;
        std::function<void(Setup&)> arrange;
        bool fires;
    };
    const Case cases[] = {
        {"ready", [](Setup&) {}, true},
        {"not interactable", [](Setup& s) { s.button->interactable = false; }, false},
        {"own object inactive", [](Setup& s) { s.button->gameObject().SetActive(false); }, false},
        {"a parent inactive", [](Setup& s) { s.row->gameObject().SetActive(false); }, false},
        {"component disabled", [](Setup& s) { s.button->SetEnabled(false); }, false},
        {"under a non-interactable group", [](Setup& s) { s.menuGroup->interactable = false; }, false},
        {"a nearer group ignores the locked one",
         [](Setup& s) {
             // The row sits between the locked menu and the button, so its new group is met first
             // on the way up and cuts the menu's lock off.
             s.menuGroup->interactable = false;
             s.row->gameObject().AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         true},
        {"faded out but still interactable", [](Setup& s) { s.menuGroup->alpha = 0; }, true},
    };
    for (const Case& c : cases) {
        // A fresh tree per case keeps one arrangement from leaking into the next.
        Setup s;
        int clicks = 0;
        s.button->onClick.Subscribe([&] { ++clicks; });
        c.arrange(s);
        EXPECT_EQ(s.button->Click(), c.fires) << c.what;
        EXPECT_EQ(clicks, c.fires ? 1 : 0) << c.what;
    }
}

TEST(Slider, ValueStaysInRangeAndOnlyRealChangesNotify) {
    testkit::TestWorld t;
    Slider* s = t.Make<Slider>("Music");
    std::vector<float> heard;
    s->onValueChanged.Subscribe([&](float v) { heard.push_back(v); });

    s->SetValue(2);
    s->SetValue(1);  // no change after clamping
    s->SetValue(-3);
    s->SetValueWithoutNotify(0.25f);
    // 2 clamps to 1 and -3 clamps to 0, giving two notifications. The repeated 1 and the silent
    // 0.25 add none.
    EXPECT_EQ(heard, (std::vector<float>{1, 0}));
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    s->SetValue(0.25f);
    EXPECT_EQ(heard.size(), 2u) << "setting the value it already has is silent";

    s->minValue = 0;
    s->maxValue = 10;
    s->wholeNumbers = true;
    s->SetValue(3.6f);
    // 3.6 rounds to 4 before listeners hear it, and 4 within 0 to 10 is 0.4 normalised.
    EXPECT_FLOAT_EQ(heard.back(), 4);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.4f);
    s->maxValue = 3;
    EXPECT_FLOAT_EQ(s->value(), 3) << "a narrowed range pulls the value in";
    // Half of the range 0 to 3 is 1.5. Rounding half up and rounding half to even both give 2, so
    // this doesn't pin down which is used.
    s->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(s->value(), 2) << "1.5 rounds to a whole number";
}
