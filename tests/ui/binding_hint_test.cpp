// Lesson hints name the keys or buttons of the device used last, as they are bound now.
#include <gtest/gtest.h>

#include "input/controls.h"
#include "platform/core/game_object.h"
#include "support/test_world.h"
#include "ui/binding_hint.h"

// One hint goes through pointer, keyboard and gamepad in turn, so each step also shows that the
// previous device's text is replaced.
TEST(BindingHint, NamesTheLastDevicesBindingsAndFollowsARebind) {
    testkit::TestWorld t;
    auto* go = engine::GameObject::Create("Hint");
    auto* hint = go->AddComponent<BindingHint>();
    hint->text = go->AddComponent<engine::Text>();
    hint->pointerText = "Swipe your hand";
    hint->boundTemplate = "Left: {swipeLeft} · Right: {swipeRight}";
    const struct {
        engine::KeyCode pressed;  // None: the pointer
        const char* shows;
    } cases[] = {
        {engine::KeyCode::None, "Swipe your hand"},
        {engine::KeyCode::M, "Left: Q / Z · Right: E / X"},
        {engine::KeyCode::PadSouth, "Left: LB / LT · Right: RB / RT"},
    };
    for (const auto& c : cases) {
        if (c.pressed == engine::KeyCode::None) {
            t.input().PointerMove({10, 10});
        } else {
            // M and PadSouth are not among the bindings shown: the press only has to mark its
            // device as the one used last.
            t.input().Press(c.pressed);
        }
        t.Frames(1);
        EXPECT_EQ(hint->text->text, c.shows);
    }
    // Only slot 0 changes, so RB becomes Y while RT stays. No input comes in between, so the hint
    // has to notice the rebind itself.
    Controls::Bind(ControlAction::SwipeRight, BindingDevice::Gamepad, 0, engine::KeyCode::PadNorth);
    t.Frames(1);
    EXPECT_EQ(hint->text->text, "Left: LB / LT · Right: Y / RT");
}
