/*
 * Covers how an Event keeps, runs and drops its listeners, above all when listeners change the
 * list during Invoke. Subscribe returns a token that Unsubscribe takes, and an owner object can
 * end a subscription instead. Listeners append to a log or raise a counter, which shows who ran
 * and in what order.
 */
#include <gtest/gtest.h>

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "support/test_world.h"

using namespace engine;

TEST(Event, ListenersRunInOrderAndMayChangeTheListWhileItRuns) {
    Event<int> e;
    std::string log;
    // Declared before the listener that captures it by reference, because the token is known only
    // once Subscribe has returned.
    Event<int>::Token self = 0;
    e.Subscribe([&](int v) { log += "a" + std::to_string(v); });
    self = e.Subscribe([&](int) {
        log += "b";
        e.Unsubscribe(self);                        // removes itself
        e.Subscribe([&](int) { log += "new"; });    // joins from the next invoke
    });
    e.Subscribe([&](int) { log += "c"; });
    e.Invoke(1);
    EXPECT_EQ(log, "a1bc");
    log.clear();
    e.Invoke(2);
    // The second listener removed itself, so b is missing, and the one it added runs last.
    EXPECT_EQ(log, "a2cnew");
}

TEST(Event, ALaterListenerRemovedDuringInvokeDoesNotRun) {
    Event<> e;
    int ran = 0;
    Event<>::Token second = 0;
    // Captures the token by reference; it gets its value on the next line, before Invoke reads it.
    e.Subscribe([&] { e.Unsubscribe(second); });
    second = e.Subscribe([&] { ++ran; });
    e.Invoke();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(e.HasListeners());
}

TEST(Event, SetOnlyReplacesEveryListenerAndClearEmpties) {
    Event<> e;
    int a = 0, b = 0;
    e.Subscribe([&] { ++a; });
    e.Subscribe([&] { ++a; });
    e.SetOnly([&] { ++b; });
    e.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    e.Clear();
    EXPECT_FALSE(e.HasListeners());
    e.Invoke();
    EXPECT_EQ(b, 1);
}

TEST(Event, AListenerOwnedByAnObjectGoesWithIt) {
    testkit::TestWorld t;
    Event<> e;
    int calls = 0;
    auto* owner = GameObject::Create("owner");
    e.Subscribe(owner, [&] { ++calls; });
    e.Invoke();
    Destroy(owner);
    t.Frames(1);
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(e.HasListeners());
}

TEST(Event, AThrowingListenerLeavesTheEventWorking) {
    Event<> e;
    int ran = 0;
    auto token = e.Subscribe([] { throw std::runtime_error("boom"); });
    // The exception reaches the caller of Invoke. The steps after it show that the list can still
    // be changed and run.
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    e.Unsubscribe(token);
    e.Subscribe([&] { ++ran; });
    e.Invoke();
    EXPECT_EQ(ran, 1);
}
