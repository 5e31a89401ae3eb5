/*
 * Plays parsed scripts through a ScriptInputSource and checks what arrives in the InputState, the
 * hooks or the log. A frame is BeginFrame followed by Sample, which applies the commands that are
 * due by the given time. Key and pointer commands change the state, while swipe, click, screenshot
 * and quit go to hooks. Without a hook, quit falls back to stopping the application and the others
 * only warn.
 */
#include "platform/core/script_input.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/screen.h"

namespace engine {
namespace {

// A parse error becomes a test failure plus an empty list. The early return matters, because
// std::get would throw on a result that holds the error.
std::vector<ScriptCommand> Script(std::string_view text) {
    ScriptResult result = ParseScript(text, "test.script");
    if (auto* error = std::get_if<ScriptError>(&result)) {
        ADD_FAILURE() << error->Message();
        return {};
    }
    return std::get<std::vector<ScriptCommand>>(result);
}

// Steps frames at 0.1 s of unscaled time, as the main loop would: new frame, then sample.
class ScriptInputTest : public ::testing::Test {
protected:
    // A quit request lives in static Application state, so it is cleared on both sides of each
    // test.
    void SetUp() override { Application::ResetForNewWorld(); }
    void TearDown() override { Application::ResetForNewWorld(); }

    // The time is the frame number times 0.1, not a running sum, so rounding does not build up:
    // the calls sample at 0, 0.1, 0.2 and so on. The increment happens before Sample is entered,
    // so a hook called from it already sees the next number.
    void Frame(ScriptInputSource& source) {
        state.BeginFrame();
        source.Sample(state, 0.1 * frame++);
    }

    InputState state;
    int frame = 0;
};

TEST_F(ScriptInputTest, KeysApplyAtTheirFrames) {
    // The script never releases Space. A press brings the key up by itself one frame after it went
    // down, whereas Left stays held until its own up command.
    ScriptInputSource source(Script("0.1 press Space\n0.2 down Left\n0.35 up Left\n"));
    struct Expect {
        bool spaceDown, spaceUp, left, leftDown, leftUp;
    };
    const Expect frames[] = {
        {false, false, false, false, false},  // t 0
        {true, false, false, false, false},   // t 0.1: press
        {false, true, true, true, false},     // t 0.2: release shows, Left goes down
        {false, false, true, false, false},   // t 0.3
        {false, false, false, false, true},   // t 0.4: 0.35's up
    };
    for (int i = 0; i < 5; ++i) {
        Frame(source);
        const Expect& e = frames[i];
        EXPECT_EQ(state.KeyDown(KeyCode::Space), e.spaceDown) << "frame " << i;
        EXPECT_EQ(state.KeyUp(KeyCode::Space), e.spaceUp) << "frame " << i;
        EXPECT_EQ(state.Key(KeyCode::Left), e.left) << "frame " << i;
        EXPECT_EQ(state.KeyDown(KeyCode::Left), e.leftDown) << "frame " << i;
        EXPECT_EQ(state.KeyUp(KeyCode::Left), e.leftUp) << "frame " << i;
        // The source counts as finished in the same frame that applies its last command, here the
        // sample at 0.4 that picks up 0.35.
        EXPECT_EQ(source.finished(), i >= 4) << "frame " << i;
    }
}

TEST_F(ScriptInputTest, PointerPositionsAreFractionsOfTheScreenFromBottomLeft) {
    // Width and height differ so that swapped axes would show: 0.25 of 1000 is 250 and 0.75 of
    // 2000 is 1500.
    state.SetScreenSize(1000, 2000);
    ScriptInputSource source(Script("0 touch 0.25 0.75\n0.1 move 1 0\n0.2 release\n0.3 touch 0 0\n0.3 release\n"));
    Frame(source);
    EXPECT_TRUE(state.pointerDown());
    EXPECT_EQ(state.pointerPosition(), (Vector2{250, 1500}));
    Frame(source);
    EXPECT_TRUE(state.pointerHeld());
    EXPECT_FALSE(state.pointerDown());
    EXPECT_EQ(state.pointerPosition(), (Vector2{1000, 0}));
    Frame(source);
    EXPECT_TRUE(state.pointerUp());
    EXPECT_FALSE(state.pointerHeld());
    // A tap within one frame: down now, up next frame.
    Frame(source);
    EXPECT_TRUE(state.pointerDown());
    EXPECT_EQ(state.pointerPosition(), (Vector2{0, 0}));
    Frame(source);
    EXPECT_TRUE(state.pointerUp());
    EXPECT_TRUE(source.finished());
}

TEST_F(ScriptInputTest, LateFrameAppliesEverythingDueInOrder) {
    ScriptInputSource source(Script("0.1 down A\n0.2 up A\n0.3 down B\n"));
    // Samples directly instead of through Frame(), to jump straight to 5.0 with all three commands
    // overdue.
    state.BeginFrame();
    source.Sample(state, 5.0);
    EXPECT_TRUE(state.KeyDown(KeyCode::A)) << "a tap that fell inside one long frame still shows";
    EXPECT_TRUE(state.KeyDown(KeyCode::B));
    state.BeginFrame();
    source.Sample(state, 5.1);
    // The release of A was held over to this frame, since a down and an up in one frame would hide
    // the tap. B has no up command and stays held.
    EXPECT_TRUE(state.KeyUp(KeyCode::A));
    EXPECT_TRUE(state.Key(KeyCode::B));
}

TEST_F(ScriptInputTest, HooksReceiveTheirCommands) {
    ScriptInputSource source(Script("0 swipe left\n0.1 swipe right\n0.1 click Play\n0.2 screenshot a.png\n0.3 quit\n"));
    std::vector<std::string> calls;
    // Left arrives as -1 and right as 1. The hooks note the frame as well as the argument, so the
    // comparison below checks timing and order together.
    source.onSwipe = [&](int dir) { calls.push_back("swipe " + std::to_string(dir) + " @" + std::to_string(frame)); };
    source.onClick = [&](const std::string& name) { calls.push_back("click " + name + " @" + std::to_string(frame)); };
    source.onScreenshot = [&](const std::string& f) { calls.push_back("shot " + f + " @" + std::to_string(frame)); };
    source.onQuit = [&] { calls.push_back("quit @" + std::to_string(frame)); };
    for (int i = 0; i < 5; ++i) Frame(source);
    // `frame` already counts the frame being sampled.
    EXPECT_EQ(calls, (std::vector<std::string>{"swipe -1 @1", "swipe 1 @2", "click Play @2", "shot a.png @3", "quit @4"}));
    EXPECT_FALSE(Application::quitRequested()) << "the hook replaces the default quit";
}

TEST_F(ScriptInputTest, WithoutHooksQuitStopsTheAppAndOthersWarnOnce) {
    // All six commands are due in the first frame. Only the first of each unhooked kind warns, so
    // two swipes, two clicks and a screenshot make three warnings, and the quit still gets through
    // behind them.
    ScriptInputSource source(Script("0 swipe left\n0 swipe right\n0 click A\n0 click B\n0 screenshot x.png\n0 quit\n"));
    LogCapture capture;
    Frame(source);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(capture.CountLevel(LogLevel::Warning), 3);
    EXPECT_EQ(capture.Count("'swipe'"), 1);
    EXPECT_EQ(capture.Count("'click'"), 1);
    EXPECT_EQ(capture.Count("'screenshot'"), 1);
    // A warning cites the script line of its command, here the first swipe.
    EXPECT_TRUE(capture.Contains("line 1"));
}

}  // namespace
}  // namespace engine
