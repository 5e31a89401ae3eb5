/*
 * Checks how raw key and pointer changes become the held, down and up flags that a frame sees.
 * Tables of frames drive an InputState directly: BeginFrame ends the previous frame's down and up
 * flags, then the changes are applied and the flags compared. The later tests go through the
 * static Input functions, with a MemoryInputSource queueing events until Sample passes them on.
 * Keys and the pointer share one set of sequences, so both must follow the same rules.
 */
#include "platform/core/input.h"

#include <gtest/gtest.h>

#include "platform/core/screen.h"

namespace engine {
namespace {

// What the state reports for one key (or the pointer) in one frame.
struct Flags {
    bool held, down, up;
    bool operator==(const Flags&) const = default;
};

// Lets a failed EXPECT_EQ print the three flags by name instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Flags& f) {
    return os << "{held " << f.held << ", down " << f.down << ", up " << f.up << "}";
}

Flags KeyFlags(const InputState& s, KeyCode k) { return {s.Key(k), s.KeyDown(k), s.KeyUp(k)}; }
Flags PointerFlags(const InputState& s) { return {s.pointerHeld(), s.pointerDown(), s.pointerUp()}; }

enum Op { KeyOn, KeyOff, PointerOn, PointerOff };

// Runs frames; each frame applies its ops (one sampling) and then the flags are compared.
struct Frame {
    std::vector<Op> ops;
    Flags expected;
};

// One state lives through all the frames of a sequence, since a later frame depends on what the
// earlier ones left.
void RunKeyFrames(const char* what, const std::vector<Frame>& frames) {
    InputState state;
    for (size_t i = 0; i < frames.size(); ++i) {
        state.BeginFrame();
        // Anything but KeyOn counts as a release, so the pointer operations have to stay out of
        // key tables.
        for (Op op : frames[i].ops) state.SetKey(KeyCode::Space, op == KeyOn);
        EXPECT_EQ(KeyFlags(state, KeyCode::Space), frames[i].expected) << what << ", frame " << i;
        EXPECT_EQ(KeyFlags(state, KeyCode::A), (Flags{false, false, false})) << what << ": other keys untouched";
    }
}

void RunPointerFrames(const char* what, const std::vector<Frame>& frames) {
    InputState state;
    for (size_t i = 0; i < frames.size(); ++i) {
        state.BeginFrame();
        for (Op op : frames[i].ops) state.SetPointer(op == PointerOn);
        EXPECT_EQ(PointerFlags(state), frames[i].expected) << what << ", frame " << i;
    }
}

// kTapAgain sets all three flags at once: the release of one tap and the press of the next fall
// into the same frame.
const Flags kIdle{false, false, false}, kDown{true, true, false}, kHeld{true, false, false},
    kUp{false, false, true}, kTapAgain{true, true, true};

struct Sequence {
    const char* what;
    std::vector<Frame> keyFrames;
};

// A press and release within one sampling must not be lost, so the release is shown a frame late:
// frame 0 reports down and held, frame 1 reports up. If a new press arrives in frame 1, both show
// together. If the key is pressed again in the same sampling, it ends down, so the release is
// dropped and the next frame is plain held.
const Sequence kSequences[] = {
    {"hold and release", {{{KeyOn}, kDown}, {{}, kHeld}, {{KeyOn}, kHeld}, {{KeyOff}, kUp}, {{}, kIdle}}},
    {"down and up in one sampling", {{{KeyOn, KeyOff}, kDown}, {{}, kUp}, {{}, kIdle}}},
    {"tap, then tap again while the release shows", {{{KeyOn, KeyOff}, kDown}, {{KeyOn}, kTapAgain}, {{}, kHeld}}},
    {"down, up, down in one sampling stays held", {{{KeyOn, KeyOff, KeyOn}, kDown}, {{}, kHeld}, {{KeyOff}, kUp}}},
    {"up without down is ignored", {{{KeyOff}, kIdle}, {{}, kIdle}}},
};

TEST(InputStateTest, KeyFlagsPerFrame) {
    for (const Sequence& s : kSequences) RunKeyFrames(s.what, s.keyFrames);
}

TEST(InputStateTest, PointerFlagsPerFrame) {
    for (const Sequence& s : kSequences) {
        // The shared table is const, so its frames are copied before the key operations are turned
        // into pointer ones.
        std::vector<Frame> frames = s.keyFrames;
        for (Frame& f : frames)
            for (Op& op : f.ops) op = op == KeyOn ? PointerOn : PointerOff;
        RunPointerFrames(s.what, frames);
    }
}

TEST(InputStateTest, AnyKeyDownOnlyInTheFrameSomethingWentDown) {
    InputState state;
    state.BeginFrame();
    EXPECT_FALSE(state.AnyKeyDown());
    state.SetKey(KeyCode::F3, true);
    EXPECT_TRUE(state.AnyKeyDown());
    // Starting a frame clears the down flag but keeps the key held, and a held key alone must not
    // count.
    state.BeginFrame();
    EXPECT_FALSE(state.AnyKeyDown()) << "held is not down";
    state.SetPointer(true);
    EXPECT_TRUE(state.AnyKeyDown()) << "the pointer counts";
}

class InputTest : public ::testing::Test {
protected:
    // The state belongs to the process, so it is cleared before the test as well as after; input
    // left by other code cannot leak in.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, StaticApiReadsTheProcessState) {
    MemoryInputSource source;
    source.KeyDown(KeyCode::D);
    source.PointerDown({100, 200});
    source.PointerMove({110, 205});
    // Queued input waits for the next Sample.
    EXPECT_FALSE(Input::GetKey(KeyCode::D));

    // BeginFrame comes before Sample: the other way round it would age the new presses before
    // anyone could read them.
    Input::State().BeginFrame();
    source.Sample(Input::State(), 0.0);
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::D));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1)) << "only the primary pointer exists";
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    // The move was queued after the press, so the position is that of the last event, not where
    // the pointer went down.
    EXPECT_EQ(Input::mousePosition(), (Vector2{110, 205}));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::anyKeyDown());

    Input::State().BeginFrame();
    source.KeyUp(KeyCode::D);
    source.PointerUp();
    source.Sample(Input::State(), 0.1);
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(2));
    // The pointer counts as a single touch, which ends when it is lifted.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector2{110, 205})) << "the pointer stays where it was lifted";
}

TEST_F(InputTest, PressFromMemorySourceShowsDownThenUp) {
    MemoryInputSource source;
    source.Press(KeyCode::Escape);
    Input::State().BeginFrame();
    source.Sample(Input::State(), 0.0);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Input::State().BeginFrame();
    // No release was queued by hand: one Press supplies both edges, and the up flag appears a
    // frame after the down flag.
    source.Sample(Input::State(), 0.1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ResetClearsHeldInputButKeepsTheScreenSize) {
    Screen::SetSize(800, 600);
    Input::State().SetKey(KeyCode::W, true);
    Input::State().SetPointer(true);
    Input::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::State().screenWidth(), 800);
    EXPECT_EQ(Input::State().screenHeight(), 600);
    // Starting a new world does reset the size, unlike Input::Reset, and the width goes back to
    // 540.
    Application::ResetForNewWorld();
    EXPECT_EQ(Input::State().screenWidth(), 540);
}

}  // namespace
}  // namespace engine
