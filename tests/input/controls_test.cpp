// The player's bindings: what each key does under the defaults and after a rebind, the conflicts
// the controls screen shows, and the settings file form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "input/controls.h"
#include "support/test_world.h"

using engine::KeyCode;

namespace {

struct KeyCase {
    KeyCode key;
    ControlAction action;
};

// Which actions a key held alone triggers.
std::vector<ControlAction> ActionsOf(testkit::TestWorld& t, KeyCode key) {
    // The key needs a frame to reach the input state before Held can see it.
    t.input().KeyDown(key);
    t.Frames(1);
    std::vector<ControlAction> held;
    // Walks the actions in enum order, so the expected lists in the tables must be in that order
    // too.
    for (int a = 0; a < kControlActionCount; ++a)
        if (Controls::Held(static_cast<ControlAction>(a))) held.push_back(static_cast<ControlAction>(a));
    t.input().KeyUp(key);
    // Lets the release pass through before the next key is tried, so that one key's actions do not
    // show up under another.
    t.Frames(2);
    return held;
}

}  // namespace

// Runs each key through ActionsOf twice, first with the default bindings and then with swipe left
// rebound. The lists must match exactly, so an extra action fails as surely as a missing one.
TEST(Controls, EachKeyDrivesItsActionsUnderTheDefaultsAndAfterARebind) {
    testkit::TestWorld t;
    using A = ControlAction;
    // One key may drive several actions, such as Escape for both pause and back. M stands for a
    // key with no binding, which must give an empty list.
    const struct {
        KeyCode key;
        std::vector<ControlAction> actions;
    } defaults[] = {
        {KeyCode::Left, {A::SteerLeft, A::MenuLeft}},  // steers in a chase, moves the focus in menus
        {KeyCode::A, {A::SteerLeft}},
        {KeyCode::D, {A::SteerRight}},
        {KeyCode::Q, {A::SwipeLeft}},
        {KeyCode::E, {A::SwipeRight}},
        {KeyCode::Escape, {A::Pause, A::Back}},
        {KeyCode::Return, {A::Confirm}},
        {KeyCode::Space, {A::Confirm}},
        {KeyCode::Tab, {A::MenuNext}},
        {KeyCode::PadSouth, {A::Confirm}},
        {KeyCode::PadEast, {A::Back}},
        {KeyCode::PadStart, {A::Pause}},
        {KeyCode::PadLeftShoulder, {A::SwipeLeft}},
        {KeyCode::PadRightTrigger, {A::SwipeRight}},
        {KeyCode::PadLeft, {A::SteerLeft, A::MenuLeft}},
        {KeyCode::M, {}},
    };
    for (const auto& c : defaults) EXPECT_EQ(ActionsOf(t, c.key), c.actions) << engine::KeyName(c.key);

    // Swipe left moved to Space, which also keeps pressing buttons in menus; Q is free again.
    ASSERT_TRUE(Controls::Bind(A::SwipeLeft, BindingDevice::Keyboard, 0, KeyCode::Space));
    // Binding None empties a slot. Without this, a key left in the second slot would go on
    // swiping.
    ASSERT_TRUE(Controls::Bind(A::SwipeLeft, BindingDevice::Keyboard, 1, KeyCode::None));
    // A refused binding returns false and must change nothing: the prompt below still reads Space
    // after this attempt on the same slot.
    EXPECT_FALSE(Controls::Bind(A::SwipeLeft, BindingDevice::Keyboard, 0, KeyCode::PadNorth)) << "a pad button on a key slot";
    EXPECT_FALSE(Controls::Bind(A::SwipeLeft, BindingDevice::Gamepad, 2, KeyCode::PadNorth)) << "no third slot";
    const struct {
        KeyCode key;
        std::vector<ControlAction> actions;
    } rebound[] = {{KeyCode::Space, {A::SwipeLeft, A::Confirm}}, {KeyCode::Q, {}}, {KeyCode::Z, {}}};
    for (const auto& c : rebound) EXPECT_EQ(ActionsOf(t, c.key), c.actions) << engine::KeyName(c.key);
    // The prompt names the filled slots and leaves out the empty one. With two filled, the names
    // are joined by a slash, as in the next check.
    EXPECT_EQ(Controls::PromptFor(A::SwipeLeft, BindingDevice::Keyboard), "Space");
    EXPECT_EQ(Controls::PromptFor(A::SwipeRight, BindingDevice::Gamepad), "RB / RT");
}

// Steering is a level, read for as long as a key or the stick is held, whereas a swipe is an event
// lasting one frame. The settings changed on the way stay in force until the end of the test.
TEST(Controls, SteeringAddsKeysAndTheStickAndSwipesFireOnThePressOnly) {
    testkit::TestWorld t;
    auto& state = engine::Input::State();
    EXPECT_EQ(Controls::SteerAxis(), 0.f);
    t.input().KeyDown(KeyCode::D);
    t.Frames(1);
    EXPECT_EQ(Controls::SteerAxis(), 1.f);
    EXPECT_TRUE(Controls::Steering());
    // D is still down here, so its +1 and the -1 of Left add up to 0.
    t.input().KeyDown(KeyCode::Left);
    t.Frames(1);
    EXPECT_EQ(Controls::SteerAxis(), 0.f) << "both ways at once cancel out";
    t.input().KeyUp(KeyCode::D);
    t.input().KeyUp(KeyCode::Left);
    t.Frames(1);

    // The axis is written straight into the input state, so no frame is needed before reading it.
    // With a dead zone of 0.25, the lean becomes (0.625 - 0.25) / (1 - 0.25) = 0.5, with its sign
    // kept. Steering thus starts from 0 at the edge of the zone instead of jumping.
    state.SetPadAxis(engine::PadAxis::LeftX, -0.625f);  // half-way between the dead zone and the rim
    EXPECT_NEAR(Controls::SteerAxis(), -0.5f, 1e-4f) << "the stick steers by how far it leans";
    state.SetPadAxis(engine::PadAxis::LeftX, 0.1f);
    EXPECT_EQ(Controls::SteerAxis(), 0.f) << "inside the dead zone";

    // ShapeSteer scales by the sensitivity and then flips the sign: 0.2 * 0.5 gives 0.1, inverted
    // to -0.1. A sensitivity of 50 is held to 2, so 0.1 becomes -0.2.
    Controls::settings->invertSteering = true;
    Controls::settings->steeringSensitivity = 0.5f;
    EXPECT_FLOAT_EQ(Controls::ShapeSteer(0.2f), -0.1f);
    Controls::settings->steeringSensitivity = 50.f;
    EXPECT_FLOAT_EQ(Controls::ShapeSteer(0.1f), -0.2f) << "a sensitivity out of range is held to it";

    // Inverted steering is still on, yet the left swipe reads -1: inversion does not turn swipes
    // round.
    t.input().KeyDown(KeyCode::Q);
    t.Frames(1);
    EXPECT_EQ(Controls::SwipeThisFrame(), -1);
    t.Frames(1);
    EXPECT_EQ(Controls::SwipeThisFrame(), 0) << "a held swipe key swipes once";
}

// Conflicts works on the settings passed to it, so these cases need no live bindings and no key
// presses.
TEST(Controls, ConflictsAreTwoActionsOfOneGroupOnOneKey) {
    ControlSettings s = ControlSettings::Defaults();
    EXPECT_TRUE(Controls::Conflicts(s).empty()) << "the defaults share keys only across the play and menu groups";
    using A = ControlAction;
    // Each case puts one key on one action and lists the clashes expected. The order inside a pair
    // does not follow which action was changed: in the second case Pause is rebound, yet
    // SwipeRight comes first.
    const struct {
        ControlAction action;
        BindingDevice device;
        KeyCode key;
        std::vector<BindingConflict> expected;
    } cases[] = {
        {A::SwipeLeft, BindingDevice::Keyboard, KeyCode::A, {{A::SteerLeft, A::SwipeLeft, KeyCode::A}}},
        {A::Pause, BindingDevice::Gamepad, KeyCode::PadRightShoulder, {{A::SwipeRight, A::Pause, KeyCode::PadRightShoulder}}},
        {A::Confirm, BindingDevice::Keyboard, KeyCode::Escape, {{A::Confirm, A::Back, KeyCode::Escape}}},
        {A::Confirm, BindingDevice::Keyboard, KeyCode::Q, {}},  // a swipe key pressing buttons in menus is fine
    };
    for (const auto& c : cases) {
        // Starts from a fresh copy of the defaults, so the clashes of one case do not carry over
        // to the next.
        ControlSettings changed = s;
        // Writes the second slot directly, without Bind, and leaves the first slot at its default.
        changed[c.action].slots(c.device)[1] = c.key;
        EXPECT_EQ(Controls::Conflicts(changed), c.expected) << Controls::ActionName(c.action) << " + " << engine::KeyName(c.key);
    }
}

// Writes settings out and reads them back, then reads a form with good and bad entries mixed. A
// bad entry costs its own value and adds one problem, while its neighbours are still read.
TEST(Controls, TheSettingsFormRoundTripsAndABadEntryKeepsItsDefault) {
    ControlSettings s = ControlSettings::Defaults();
    // Includes an empty slot, since None has to survive the trip as well.
    s[ControlAction::SwipeLeft].keys = {KeyCode::Comma, KeyCode::None};
    s[ControlAction::Pause].pad = {KeyCode::PadBack, KeyCode::PadStart};
    s.steeringSensitivity = 0.6f;
    s.invertSteering = true;
    s.padDeadZone = 0.4f;
    std::vector<std::string> problems;
    const ControlSettings back = Controls::FromJson(Controls::ToJson(s), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(back[ControlAction::SwipeLeft].keys, s[ControlAction::SwipeLeft].keys);
    EXPECT_EQ(back[ControlAction::Pause].pad, s[ControlAction::Pause].pad);
    EXPECT_FLOAT_EQ(back.steeringSensitivity, 0.6f);
    EXPECT_TRUE(back.invertSteering);
    EXPECT_FLOAT_EQ(back.padDeadZone, 0.4f);

    // Four entries are bad: the name Nope, a keyboard key for the pad, a sensitivity of 9 and a
    // string in place of a boolean. The keys for back and the dead zone are valid and must be
    // taken.
    const auto bad = nlohmann::json::parse(R"({
        "bindings": {"swipeLeft": {"keys": ["Comma", "Nope"]}, "pause": {"pad": ["Q"]}, "back": {"keys": ["Delete"]}},
        "steeringSensitivity": 9, "invertSteering": "yes", "padDeadZone": 0.3})");
    problems.clear();
    const ControlSettings read = Controls::FromJson(bad, problems);
    EXPECT_EQ(problems.size(), 4u);
    const ControlSettings d = ControlSettings::Defaults();
    // One bad name rejects the whole list, so the valid Comma beside it is dropped too.
    EXPECT_EQ(read[ControlAction::SwipeLeft].keys, d[ControlAction::SwipeLeft].keys) << "an unknown key name";
    EXPECT_EQ(read[ControlAction::Pause].pad, d[ControlAction::Pause].pad) << "a key on a pad slot";
    // A list with one key fills the first slot and leaves the second empty.
    EXPECT_EQ(read[ControlAction::Back].keys, (std::array<KeyCode, 2>{KeyCode::Delete, KeyCode::None}));
    // An out-of-range number in the file falls back to the default, unlike in ShapeSteer, where it
    // is held to the nearest limit.
    EXPECT_FLOAT_EQ(read.steeringSensitivity, d.steeringSensitivity);
    EXPECT_FALSE(read.invertSteering);
    EXPECT_FLOAT_EQ(read.padDeadZone, 0.3f);
}
