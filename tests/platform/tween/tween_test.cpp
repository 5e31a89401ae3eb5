/*
 * Drives tweens frame by frame through Stage and reads the properties back. Start values, timing,
 * easing, overlap, chaining and cancelling are covered in turn, each in a fresh world. Because a
 * frame is 1/64 s, one second is exactly 64 steps, which allows exact comparison on the final
 * frame. Starting a tween writes nothing by itself; values change as frames run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/time.h"
#include "platform/math/quaternion.h"
#include "tween_fixture.h"

using namespace engine;
using tweentest::Stage;

TEST(Tween, EachKindReachesItsTargetExactlyAtItsDurationAndCompletesOnce) {
    // The functions take the Stage as an argument because each case runs in a new one, created
    // after the table.
    struct Case {
        const char* what;
        std::function<TweenHandle(Stage&)> start;
        std::function<float(Stage&)> read;
        float from, to;
    };
    // Declared before the table because the free value case captures it by reference, for writing
    // and for reading.
    float value = 0;
    // The world position case starts at 10, the parent's offset, while the body's local x is 0. A
    // tween that wrote the target into the local position would end at 40 instead of 30.
    const Case cases[] = {
        {"canvas alpha", [](Stage& w) { return Tween::Alpha(w.group, 1, 1); }, [](Stage& w) { return w.group->alpha; }, 0, 1},
        {"scale", [](Stage& w) { return Tween::Scale(&w.body->transform(), {3, 3, 3}, 1); },
         [](Stage& w) { return w.body->transform().localScale.y; }, 1, 3},
        {"world position", [](Stage& w) { return Tween::Move(&w.body->transform(), {30, 0, 0}, 1); },
         [](Stage& w) { return w.body->transform().position().x; }, 10, 30},
        {"local position", [](Stage& w) { return Tween::MoveLocal(&w.body->transform(), {0, 8, 0}, 1); },
         [](Stage& w) { return w.body->transform().localPosition.y; }, 0, 8},
        {"anchored position", [](Stage& w) { return Tween::MoveAnchored(w.rect, {0, -40}, 1); },
         [](Stage& w) { return w.rect->anchoredPosition.y; }, 0, -40},
        {"free value", [&](Stage& w) { return Tween::Value(w.body, 5.f, 25.f, 1, [&](float v) { value = v; }); },
         [&](Stage&) { return value; }, 5, 25},
    };
    for (const Case& c : cases) {
        Stage w;
        value = 0;
        int completions = 0;
        c.start(w).OnComplete([&] { ++completions; });
        w.Seconds(0.5);
        EXPECT_NEAR(c.read(w), (c.from + c.to) / 2, 1e-4f) << c.what << ": linear by default";
        // Now 63 of 64 frames have run; scale, for one, stands at 1 + 2 * 63/64 = 2.96875.
        w.t.Frames(31);
        EXPECT_NE(c.read(w), c.to) << c.what << ": one frame short";
        EXPECT_EQ(completions, 0) << c.what;
        w.t.Frames(1);
        EXPECT_EQ(c.read(w), c.to) << c.what;
        EXPECT_EQ(completions, 1) << c.what;
        // Runs on past the end to catch a second completion or a tween that was never removed.
        w.Seconds(0.5);
        EXPECT_EQ(completions, 1) << c.what;
        EXPECT_EQ(Tween::Count(), 0) << c.what;
    }
}

TEST(Tween, EaseShapesTheCourse) {
    Stage w;
    Tween::Alpha(w.group, 1, 1).SetEase(Ease::OutQuad);
    w.Seconds(0.5);
    EXPECT_NEAR(w.group->alpha, 0.75f, 1e-5f);
}

TEST(Tween, DelayPostponesTheStartAndTheStartValueIsReadThen) {
    Stage w;
    int completions = 0;
    auto h = Tween::Alpha(w.group, 1, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    w.Seconds(0.25);
    EXPECT_TRUE(h.isTweening());
    EXPECT_TRUE(Tween::IsTweening(w.group)) << "a waiting tween counts as tweening";
    EXPECT_EQ(w.group->alpha, 0);
    w.group->alpha = 0.5f;  // changed during the delay: the tween starts from here
    // The delay ends exactly on this frame, with zero progress so far. Half a second later the
    // tween is midway from 0.5 to 1, at 0.75; had it read the start at creation, it would be at
    // 0.5.
    w.Seconds(0.25);
    EXPECT_EQ(w.group->alpha, 0.5f) << "the start writes the start value";
    w.Seconds(0.5);
    EXPECT_NEAR(w.group->alpha, 0.75f, 1e-5f);
    w.Seconds(0.5);
    EXPECT_EQ(w.group->alpha, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.isTweening());
}

TEST(Tween, UnscaledRunsWhileTimeIsStoppedScaledWaits) {
    Stage w;
    float scaled = 0, unscaled = 0;
    bool scaledDone = false, unscaledDone = false;
    Tween::Value(nullptr, 0.f, 1.f, 1, [&](float v) { scaled = v; }).OnComplete([&] { scaledDone = true; });
    Tween::Value(nullptr, 0.f, 1.f, 1, [&](float v) { unscaled = v; }).SetIgnoreTimeScale().OnComplete([&] {
        unscaledDone = true;
    });
    // Set after both tweens exist, so the scale has to be read as they run, not when they are
    // created.
    Time::timeScale = 0;
    w.Seconds(1);
    EXPECT_TRUE(unscaledDone);
    EXPECT_EQ(unscaled, 1);
    EXPECT_FALSE(scaledDone);
    EXPECT_EQ(scaled, 0);
    Time::timeScale = 2;  // scaled time runs double: half a real second finishes it
    // 32 frames at double speed make the full second the scaled tween needs, and it gained nothing
    // while time stood still.
    w.Seconds(0.5);
    EXPECT_TRUE(scaledDone);
}

TEST(Tween, ZeroDurationLandsOnTheNextStep) {
    Stage w;
    int completions = 0;
    Tween::Alpha(w.group, 1, 0).OnComplete([&] { ++completions; });
    EXPECT_EQ(w.group->alpha, 0) << "nothing happens before a tween step";
    w.t.Frames(1);
    EXPECT_EQ(w.group->alpha, 1);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, TwoTweensOnOnePropertyRunSideBySideAndTheLaterWritesLast) {
    Stage w;
    w.group->alpha = 0.5f;
    Tween::Alpha(w.group, 1, 1);
    auto fadeOut = Tween::Alpha(w.group, 0, 2);
    // After 32 frames the fade-in has written 0.75, then the fade-out, a quarter through its two
    // seconds, writes about 0.381 over it.
    w.Seconds(0.5);
    // Both began on the first step; the fade-out read its start after the fade-in's first write.
    const float fadeOutStart = 0.5f + 0.5f / 64;
    EXPECT_NEAR(w.group->alpha, fadeOutStart * 0.75f, 1e-5f) << "the later tween's write wins";
    fadeOut.Cancel();
    // The fade-in's progress is its own, so with the other gone it goes from 0.75 to 1 in its
    // remaining half second.
    w.Seconds(0.5);
    EXPECT_EQ(w.group->alpha, 1) << "the first one kept running all along";
}

TEST(Tween, ACompletionCanChainTheNextTween) {
    // Flash in, fade out, then hide. Each link starts on the step after the one before ended and
    // counts that step's time, so the chain loses none.
    Stage w;
    Tween::Alpha(w.group, 1, 0.25f).OnComplete([&] {
        Tween::Alpha(w.group, 0, 0.25f).OnComplete([&] { w.group->gameObject().SetActive(false); });
    });
    w.Seconds(0.25);
    EXPECT_EQ(w.group->alpha, 1) << "the second link waits for the next step";
    // The second link has run 15 of its 16 frames and alpha is 1/16, so the object must still be
    // active. A link that lost a frame at the handover would not reach 0 on the next one.
    w.t.Frames(15);
    EXPECT_GT(w.group->alpha, 0);
    EXPECT_TRUE(w.group->gameObject().activeSelf());
    w.t.Frames(1);
    EXPECT_EQ(w.group->alpha, 0);
    EXPECT_FALSE(w.group->gameObject().activeSelf());
}

TEST(Tween, CancelByObjectStopsAllItsTweensWithoutCompletions) {
    Stage w;
    int completions = 0;
    auto done = [&] { ++completions; };
    // The four tweens reach the same object by different routes: its component, its transform, the
    // object itself and one still in its delay.
    Tween::Alpha(w.group, 1, 1).OnComplete(done);
    Tween::Scale(&w.group->transform(), {2, 2, 2}, 1).OnComplete(done);
    Tween::Value(&w.group->gameObject(), 0.f, 1.f, 1, [](float) {}).OnComplete(done);
    Tween::Alpha(w.group, 1, 1).SetDelay(5).OnComplete(done);  // still waiting
    float other = 0;
    Tween::Value(w.body, 0.f, 1.f, 1, [&](float v) { other = v; });

    w.Seconds(0.5);
    const float alphaThen = w.group->alpha;
    Tween::Cancel(Ref<CanvasGroup>(w.group));  // a component stands for its object
    EXPECT_FALSE(Tween::IsTweening(&w.group->gameObject()));
    EXPECT_TRUE(Tween::IsTweening(w.body));
    // The delayed tween would have ended 6 s after its creation, so this run would expose it if
    // the cancel had missed it.
    w.Seconds(6);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(w.group->alpha, alphaThen) << "left where it was";
    EXPECT_EQ(other, 1) << "another object's tween is untouched";
}

TEST(Tween, RotateAroundTurnsOnTopOfTheStartRotationAndAShakeComesBack) {
    Stage w;
    Transform& t = w.body->transform();
    const Quaternion start = Quaternion::Euler(0, 30, 0);
    t.localRotation = start;
    Tween::RotateAround(&t, Vector3::up, 90, 1);
    w.Seconds(1);
    // Both turns are about the vertical axis, so they add up: 30 + 90 = 120.
    EXPECT_TRUE(Quaternion::Approximately(t.localRotation, Quaternion::Euler(0, 120, 0), 0.01f));

    t.localRotation = start;
    // Shake is 1 at a quarter, 0 at half, -1 at three quarters and 0 at the end, so the swing goes
    // 15 degrees out, through rest, 15 degrees the other way and back.
    Tween::RotateAround(&t, Vector3::right, 15, 1).SetEase(Ease::Shake);
    w.Seconds(0.25);
    EXPECT_NEAR(Quaternion::Angle(t.localRotation, start), 15, 0.01f) << "full swing a quarter in";
    w.Seconds(0.5);
    // The angle between two rotations has no sign, so the opposite swing also reads 15.
    EXPECT_NEAR(Quaternion::Angle(t.localRotation, start), 15, 0.01f) << "and the other way";
    w.Seconds(0.25);
    EXPECT_TRUE(Quaternion::Approximately(t.localRotation, start, 0.01f)) << "back at rest";
}
