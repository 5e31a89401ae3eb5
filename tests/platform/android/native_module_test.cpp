/*
 * Checks how a NativeModule finds a method by name, argument types and result type, and what
 * callers get when the call cannot be answered. FakeModule defines methods that work next to ones
 * that throw or return the wrong type. The fixture captures the log, so a test can match each
 * default value with the error that explains it. The receiver tests cover the opposite direction,
 * where Deliver runs a callback set from outside, for as long as its owner exists.
 */
#include "platform/android/native_module.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/core/game_object.h"
#include "support/test_world.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::NativeArgs;
using engine::NativeModule;
using engine::NativeObjectRef;
using engine::NativeReading;
using engine::NativeType;
using engine::NativeValue;

// A device class with a handful of methods, the way a native bridge defines them.
class FakeModule : public NativeModule {
public:
    FakeModule() : NativeModule("test.Fake") {
        Define("answer", NativeType::Int, {}, [](const NativeArgs&) { return NativeValue(int32_t{42}); });
        Define("twice", NativeType::Float, {NativeType::Float},
               [](const NativeArgs& a) { return NativeValue(std::get<float>(a[0]) * 2); });
        // The extra 0.5 tells the overloads apart. For 4 this one gives 8.5, while the float
        // overload would give 8.
        Define("twice", NativeType::Float, {NativeType::Int},
               [](const NativeArgs& a) { return NativeValue(static_cast<float>(std::get<int32_t>(a[0]) * 2) + 0.5f); });
        Define("greet", NativeType::String, {NativeType::Object, NativeType::String}, [](const NativeArgs& a) {
            return NativeValue(std::get<std::string>(a[1]) + " " + std::get<NativeObjectRef>(a[0]).className);
        });
        Define("flags", NativeType::BoolArray, {}, [](const NativeArgs&) { return NativeValue(std::vector<bool>{true, false}); });
        // The return type must be written out. A body that only throws would be deduced as void,
        // which does not fit a method that returns a NativeValue.
        Define("broken", NativeType::Bool, {}, [](const NativeArgs&) -> NativeValue { throw std::runtime_error("boom"); });
        // Declared as Bool but returns an int, so the lookup succeeds and the mismatch shows only
        // after the body has run.
        Define("mistyped", NativeType::Bool, {}, [](const NativeArgs&) { return NativeValue(int32_t{1}); });
    }
};

class NativeModuleTest : public ::testing::Test {
protected:
    // These tests cause errors on purpose. They stay off the console, while the capture still
    // records them for the checks.
    void SetUp() override { engine::LogSetup::SetStderr(false); }
    // Declared before the module, so that anything logged while the module defines its methods is
    // captured too.
    LogCapture log;
    FakeModule module;
};

TEST_F(NativeModuleTest, UnknownMethodReturnsTheDefaultOfEachTypeAndLogsOneErrorNamingIt) {
    struct Case {
        const char* method;
        std::function<bool(NativeModule&)> returnsDefault;
    };
    // Each entry calls a name that FakeModule does not define, once for each result type.
    // doNothing has no result to compare and just returns true, so only the log checks say
    // anything about it.
    const Case cases[] = {
        {"readBool", [](NativeModule& m) { return m.CallBool("readBool") == false; }},
        {"readInt", [](NativeModule& m) { return m.CallInt("readInt") == 0; }},
        {"readFloat", [](NativeModule& m) { return m.CallFloat("readFloat") == 0.f; }},
        {"listFlags", [](NativeModule& m) { return m.CallBoolArray("listFlags").empty(); }},
        {"listFloats", [](NativeModule& m) { return m.CallFloatArray("listFloats").empty(); }},
        {"readText", [](NativeModule& m) { return m.CallString("readText").empty(); }},
        {"readObject", [](NativeModule& m) { return !m.Call<NativeObjectRef>("readObject"); }},
        {"doNothing", [](NativeModule& m) { m.CallVoid("doNothing", 1); return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        EXPECT_TRUE(c.returnsDefault(module));
        EXPECT_TRUE(c.returnsDefault(module));  // polled again: still the default, not logged again
        // Polling code calls the same method every frame, so a missing one is reported once and
        // not on each call.
        EXPECT_EQ(log.Count(c.method), 1);
        EXPECT_TRUE(log.Contains(std::string("test.Fake: no method '") + c.method + "'"));
    }
    // Eight cases with two calls each make 16 failed calls but only 8 errors.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), static_cast<int>(std::size(cases)));
}

// The argument's C++ type alone picks the overload: 1.5f goes to the float one and gives 3, while
// 4 goes to the int one and gives 8.5. There is no conversion from int to float.
TEST_F(NativeModuleTest, CallsPickTheOverloadMatchingTheArgumentTypes) {
    EXPECT_EQ(module.CallInt("answer"), 42);
    EXPECT_FLOAT_EQ(module.CallFloat("twice", 1.5f), 3.f);
    EXPECT_FLOAT_EQ(module.CallFloat("twice", 4), 8.5f);
    // A ready-made NativeArgs is taken as the whole argument list, not as one argument inside
    // another list, so this is the float overload again: 2 becomes 4.
    EXPECT_FLOAT_EQ(module.Call<float>("twice", NativeArgs{NativeValue(2.f)}), 4.f);
    const NativeObjectRef activity{"android.app.Activity", 7};
    EXPECT_EQ(module.CallString("greet", activity, "hello"), "hello android.app.Activity");
    EXPECT_EQ(module.CallBoolArray("flags"), (std::vector<bool>{true, false}));
    // Successful calls log nothing at all, not even at a lower level.
    EXPECT_EQ(log.lines().size(), 0u);
}

// The result type is part of the lookup. Reading answer as a bool finds no method, even though the
// name exists with an int result, and the error lists the signature that is there. The last two
// cases do find their method and fail in or after its body.
TEST_F(NativeModuleTest, MismatchedCallsAreErrorsWithTheDefault) {
    struct Case {
        const char* what;
        std::function<bool()> returnsDefault;
        const char* logged;
    };
    const Case cases[] = {
        {"result read as another type", [&] { return module.CallBool("answer") == false; },
         "no method answer() -> boolean; it has answer() -> int"},
        {"argument of no overload's type", [&] { return module.CallFloat("twice", "x") == 0.f; },
         "no method twice(String) -> float"},
        {"arguments missing", [&] { return module.CallString("greet").empty(); }, "no method greet() -> String"},
        {"body throws", [&] { return module.CallBool("broken") == false; }, "'broken' failed: boom"},
        {"body returns another type", [&] { return module.CallBool("mistyped") == false; },
         "'mistyped' returned int instead of boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count of one error and the searched text belong to this
        // call alone.
        log.Clear();
        EXPECT_TRUE(c.returnsDefault());
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
        // The message is built only on failure, possibly with an empty log, so back() is guarded.
        EXPECT_TRUE(log.Contains(c.logged)) << (log.lines().empty() ? "" : log.lines().back().text);
    }
}

// Swipe has an owner and Reach has none. After the owner is destroyed only the Swipe receiver
// disappears; the other one runs until it is cleared.
TEST(NativeModuleReceiver, DeliverRunsTheOwnersCallbackWhileTheOwnerLives) {
    testkit::TestWorld t;
    NativeModule module("test.Sensor");
    auto* owner = engine::GameObject::Create("Bridge");
    int swipes = 0, reaches = 0;
    module.SetReceiver(NativeReading::Swipe, [&] { ++swipes; }, owner);
    module.SetReceiver(NativeReading::Reach, [&] { ++reaches; });

    module.Deliver(NativeReading::Swipe);
    module.Deliver(NativeReading::Presence);  // no receiver: nothing happens
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(reaches, 0);

    engine::Destroy(owner);
    // Destroy takes effect at the end of the frame, so the receiver is tested only after one has
    // passed.
    t.Frames(1);
    EXPECT_FALSE(module.HasReceiver(NativeReading::Swipe));
    module.Deliver(NativeReading::Swipe);
    EXPECT_EQ(swipes, 1);

    module.Deliver(NativeReading::Reach);
    module.ClearReceiver(NativeReading::Reach);
    module.Deliver(NativeReading::Reach);
    // One delivery before ClearReceiver and one after it, so only the first is counted.
    EXPECT_EQ(reaches, 1);
}

// Deliver catches what the callback throws and logs it with the name of the callback and the
// exception's text. A faulty listener therefore cannot break the code that delivers the reading.
TEST(NativeModuleReceiver, AnErrorInTheCallbackIsLoggedAndStaysInside) {
    LogCapture log;
    engine::LogSetup::SetStderr(false);
    NativeModule module("test.Sensor");
    module.SetReceiver(NativeReading::Swipe, [] { throw std::runtime_error("listener broke"); });
    EXPECT_NO_THROW(module.Deliver(NativeReading::Swipe));
    EXPECT_TRUE(log.Contains("OnReceiveSwipe failed: listener broke"));
}

}  // namespace
