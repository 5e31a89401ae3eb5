/*
 * Exercises the process-wide runtime through its two lookups by name: New, which turns a class
 * name into a module, and GetStatic, which reads a typed static field. The tests cover the desktop
 * modules, replacement of a registered class, and the soft failures for unknown names or
 * mismatched types. Each test builds a TestWorld before it touches the runtime, and the failure
 * cases are read back from that world's log.
 */
#include "platform/android/native_runtime.h"

#include <gtest/gtest.h>

#include "platform/android/desktop_gesture_module.h"
#include "support/test_world.h"

namespace {

using engine::LogLevel;
using engine::NativeModule;
using engine::NativeObjectRef;
using engine::NativeRuntime;

TEST(NativeRuntime, EachNewGestureBridgeIsItsOwnDesktopModule) {
    testkit::TestWorld t;
    auto first = NativeRuntime::Current().New(engine::kGestureBridgeClass);
    auto second = NativeRuntime::Current().New(engine::kGestureBridgeClass);
    ASSERT_NE(dynamic_cast<engine::DesktopGestureModule*>(first.get()), nullptr);
    ASSERT_NE(dynamic_cast<engine::DesktopGestureModule*>(second.get()), nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->className(), engine::kGestureBridgeClass);
}

TEST(NativeRuntime, AnUnknownClassGivesAModuleWhoseCallsFailSoftly) {
    testkit::TestWorld t;
    auto module = NativeRuntime::Current().New("com.example.Missing");
    // The same unknown name is asked for twice so that the count of 1 below shows the report is
    // made once, not per call.
    auto again = NativeRuntime::Current().New("com.example.Missing");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(t.log().Count("no class 'com.example.Missing'"), 1);
    EXPECT_FALSE(module->CallBool("getSwiped"));
    EXPECT_TRUE(t.log().Contains("com.example.Missing: no method 'getSwiped'"));
}

TEST(NativeRuntime, RegisteredClassesReplaceTheDesktopOnes) {
    testkit::TestWorld t;
    auto& runtime = NativeRuntime::Current();
    // The factory's module carries a name different from its key, so className() reveals which
    // factory New ran.
    runtime.RegisterClass(std::string(engine::kGestureBridgeClass),
                          [] { return std::make_unique<NativeModule>("device.Bridge"); });
    EXPECT_EQ(runtime.New(engine::kGestureBridgeClass)->className(), "device.Bridge");
}

TEST(NativeRuntime, TheCurrentActivityIsAStaticOfThePlayerClass) {
    testkit::TestWorld t;
    auto& runtime = NativeRuntime::Current();
    const NativeObjectRef activity = runtime.currentActivity();
    EXPECT_TRUE(activity);
    EXPECT_EQ(activity, runtime.GetStatic<NativeObjectRef>(engine::kPlayerClass, "currentActivity"));
    EXPECT_EQ(t.log().CountLevel(LogLevel::Error), 0);

    runtime.SetStatic("android.os.Build$VERSION", "SDK_INT", int32_t{25});
    EXPECT_EQ(runtime.GetStatic<int32_t>("android.os.Build$VERSION", "SDK_INT"), 25);
}

TEST(NativeRuntime, UnknownOrMistypedStaticsGiveTheDefaultAndOneError) {
    testkit::TestWorld t;
    auto& runtime = NativeRuntime::Current();
    EXPECT_FALSE(runtime.GetStatic<NativeObjectRef>(engine::kPlayerClass, "currentService"));
    EXPECT_FALSE(runtime.GetStatic<NativeObjectRef>(engine::kPlayerClass, "currentService"));
    EXPECT_EQ(t.log().Count("no static field com.flockchase.engine.Player.currentService"), 1);

    // The field exists but holds an object reference, so reading it as int gives 0 instead of
    // converting it.
    EXPECT_EQ(runtime.GetStatic<int32_t>(engine::kPlayerClass, "currentActivity"), 0);
    EXPECT_TRUE(t.log().Contains("currentActivity is Object, read as int"));
}

}  // namespace
