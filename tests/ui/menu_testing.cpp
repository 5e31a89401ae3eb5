/*
 * Drives the persistent host's menus by key or by button name, and reads the button labels back
 * from the recorded analytics events.
 */
#include "ui/menu_testing.h"

#include <gtest/gtest.h>

#include <variant>

#include "levels/screen_fader.h"
#include "platform/ui/ui_clicks.h"

namespace menu_test {

std::vector<std::string> ButtonPushes(testkit::GameWorld& g) {
    std::vector<std::string> labels;
    for (const auto& event : g.analytics().events) {
        if (event.name != "Button Push:") continue;
        const engine::AnalyticsValue* label = event.params.Find("buttonName");
        // A missing label, or one that is not a string, becomes "?", so the push still keeps its
        // place in the order.
        labels.push_back(label && std::holds_alternative<std::string>(*label) ? std::get<std::string>(*label) : "?");
    }
    return labels;
}

void StartSettled(testkit::GameWorld& g, const std::string& scene) {
    // ASSERT_ leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_TRUE(g.Start(scene));
    g.Frames(2);
    ASSERT_TRUE(g.RunUntil([] { return Host().CanPause(); }, 5)) << "the start-up fade never ended";
    g.Frames(3);  // the pause button shows again on a frame divisible by three
}

ZorlanSingletons& Host() { return *ZorlanSingletons::main.get(); }

void Press(testkit::GameWorld& g, engine::KeyCode key) {
    g.input().Press(key);
    g.Frames(1);
}

bool Click(const std::string& name) { return engine::UiClicks::ClickButtonNamed(name); }

}  // namespace menu_test
