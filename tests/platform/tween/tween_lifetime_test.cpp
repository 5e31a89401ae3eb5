/*
 * Follows tweens past the point where something they depend on is gone: the target, the callback's
 * good behaviour, the tween behind a handle, or the world. Each test runs the clock beyond the
 * planned end, then uses completion counts, Tween::Count and the captured log to show what did or
 * did not happen.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/world.h"
#include "tween_fixture.h"

using namespace engine;
using tweentest::Stage;

TEST(TweenLifetime, ADestroyedTargetEndsItsTweensSilently) {
    Stage w;
    int completions = 0;
    auto done = [&] { ++completions; };
    Tween::Alpha(w.group, 1, 1).OnComplete(done);
    // Still waiting when its target goes at 0.25 s, so this covers a tween that has not started.
    Tween::Scale(&w.body->transform(), {2, 2, 2}, 1).SetDelay(0.5f).OnComplete(done);
    // A component owner: destroying only the component ends the tween.
    auto* extra = w.body->AddComponent<CanvasGroup>();
    int updatesAfter = 0;
    bool destroyed = false;
    // Adding the flag counts nothing while it is false, so only updates after the destruction are
    // recorded.
    Tween::Value(extra, 0.f, 1.f, 1, [&](float) { updatesAfter += destroyed; }).OnComplete(done);

    w.Seconds(0.25);
    Destroy(&w.group->gameObject());
    Destroy(extra);
    Destroy(&w.body->transform().parent()->gameObject());  // the body goes with its parent
    w.t.Frames(1);
    destroyed = true;
    // Long enough for the delayed tween too, which would have completed at 1.5 s.
    w.Seconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updatesAfter, 0);
    EXPECT_EQ(Tween::Count(), 0);
    EXPECT_EQ(w.t.log().CountLevel(LogLevel::Error), 0) << "ending is silent";
}

TEST(TweenLifetime, AMissingTargetIsAnErrorAndGivesAnEmptyHandle) {
    Stage w;
    Ref<CanvasGroup> none;
    // Chaining on the empty handle must be harmless, so callers need not test it first. The log
    // below holds one error for the whole chain.
    TweenHandle h = Tween::Alpha(none, 1, 1).SetDelay(1).SetEase(Ease::OutExpo).OnComplete([] {});
    EXPECT_EQ(h.id(), 0u);
    EXPECT_FALSE(h.isTweening());
    EXPECT_EQ(Tween::Count(), 0);
    EXPECT_EQ(w.t.log().CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(w.t.log().Contains("Tween::Alpha"));
}

TEST(TweenLifetime, AnErrorInAnUpdateCallbackEndsThatTweenOnly) {
    Stage w;
    int completions = 0;
    Tween::Value(nullptr, 0.f, 1.f, 1, [](float v) {
        // First true on frame 33, at 33/64; frame 32 gives exactly 0.5.
        if (v > 0.5f) throw std::runtime_error("boom");
    }).OnComplete([&] { ++completions; });
    Tween::Alpha(w.group, 1, 1).OnComplete([&] { ++completions; });
    w.Seconds(1);
    EXPECT_EQ(completions, 1) << "only the healthy tween completes";
    // One error, not one per remaining frame, shows the callback was not called again.
    EXPECT_EQ(w.t.log().CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(w.t.log().Contains("boom"));
}

TEST(TweenLifetime, HandlesOfFinishedTweensDoNothing) {
    Stage w;
    auto h = Tween::Alpha(w.group, 1, 0.25f);
    w.Seconds(0.5);
    EXPECT_FALSE(h.isTweening());
    int completions = 0;
    h.OnComplete([&] { ++completions; }).SetDelay(1);
    h.Cancel();
    w.Seconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(w.group->alpha, 1);
}

TEST(TweenLifetime, EachWorldStartsWithNoTweens) {
    {
        Stage w;
        // At 100 s it is surely still running when its world ends.
        Tween::Value(nullptr, 0.f, 1.f, 100, [](float) {});
        EXPECT_EQ(Tween::Count(), 1);
    }
    Stage w;
    EXPECT_EQ(Tween::Count(), 0);
}
