/*
 * Steps a two-state machine frame by frame to pin down when the timed first action gives way to
 * the next.
 */
#include <gtest/gtest.h>

#include "framework/fsm.h"
#include "platform/core/time.h"
#include "support/test_world.h"

namespace {
struct TwoStates : frettle::FSM {
    int firstFrames = 0;
    bool second = false;
    void Processed_Start() override {
        currentAction = [this] {
            ++firstFrames;
            ManageActionDurration(1);
        };
        nextAction = [this] { second = true; };
    }
};
}  // namespace

TEST(FSM, AStateHandsOverOnlyOnceItsTimeExceedsTheDuration) {
    // 32 frames a second keeps the sums exact: 32 frames reach 1 s without exceeding it.
    testkit::TestWorld t(1.0 / 32);
    auto* fsm = t.Make<TwoStates>();
    t.Frames(32);
    EXPECT_FALSE(fsm->second);
    t.Frames(1);
    // 33 / 32 s exceeds the duration, yet the first action still runs on that frame; the second
    // has run by the next.
    EXPECT_EQ(fsm->firstFrames, 33);
    t.Frames(1);
    EXPECT_TRUE(fsm->second);
}
