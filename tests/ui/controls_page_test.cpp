// The controls page's labels: they follow the settings whichever way those change, and the page
// listening for a key.
#include <gtest/gtest.h>

#include "input/controls.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "support/test_world.h"
#include "ui/controls_page.h"

using engine::GameObject;
using engine::KeyCode;
using engine::Text;

// The page is built by hand with two rows and stepped a frame at a time; nothing tells it that a
// setting changed, so it has to pick the changes up during its own frame.
TEST(ControlsPage, ItsLabelsFollowTheSettingsHoweverTheyChange) {
    testkit::TestWorld t;
    auto label = [](const char* name) { return GameObject::Create(name)->AddComponent<Text>(); };
    Text *left = label("left"), *leftPad = label("leftPad"), *right = label("right"), *status = label("status"),
         *sensitivity = label("sensitivity");
    auto* page = GameObject::Create("page")->AddComponent<ControlsPage>();
    // The right row has no controller label, so the page must cope with an empty one.
    page->rows = {{ControlAction::SteerLeft, {}, {}, left, leftPad}, {ControlAction::SteerRight, {}, {}, right, {}}};
    page->status = status;
    page->sensitivityValue = sensitivity;
    t.Frames(1);
    EXPECT_EQ(left->text, Controls::PromptFor(ControlAction::SteerLeft, BindingDevice::Keyboard));
    EXPECT_EQ(sensitivity->text, "100 %");
    EXPECT_EQ(status->text, "");

    // Changed elsewhere (another page, a settings file): shown from the next frame on.
    Controls::settings->steeringSensitivity = 1.5f;
    // A is expected to clash with a key another action already holds: the row gets the "! " mark
    // and the conflict colour, and the status line names the clash.
    Controls::settings.get()[ControlAction::SteerRight].keys = {KeyCode::A, KeyCode::None};
    t.Frames(1);
    EXPECT_EQ(sensitivity->text, "150 %");
    EXPECT_EQ(right->text, "! " + Controls::PromptFor(ControlAction::SteerRight, BindingDevice::Keyboard));
    EXPECT_EQ(right->color, page->conflictColour);
    EXPECT_NE(status->text.find("is on both"), std::string::npos) << status->text;
    EXPECT_EQ(leftPad->color, page->normalColour) << "the controller column has no clash";

    page->Listen(ControlAction::SteerLeft, BindingDevice::Gamepad);
    t.Frames(1);
    EXPECT_EQ(leftPad->text, "Press a button");
    // No setting changes here, only the page's colour, so a refresh tied to settings changes alone
    // would leave the old colour on the label.
    page->conflictColour = engine::Color::red;
    t.Frames(1);
    EXPECT_EQ(right->color, engine::Color::red);
}
