#pragma once
// NativeRuntime: the device side as the game reaches it — native classes made by name, their
// static fields, and the current activity. One per World (World::Service).
//
// On the desktop it knows two classes out of the box: the player class, whose static field
// "currentActivity" holds the activity handle, and the gesture bridge class, answered by
// DesktopGestureModule. RegisterClass adds or replaces classes (a device build, a test fake).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/android/native_module.h"
#include "platform/android/native_value.h"
#include "platform/core/world.h"

namespace engine {

// The engine's player class; its static "currentActivity" is the app's activity.
inline constexpr std::string_view kPlayerClass = "com.flockchase.engine.Player";
// The sensor's bridge class (a build setting of the app on the device).
inline constexpr std::string_view kGestureBridgeClass = "com.flockchase.gesture.GestureBridge";

class NativeRuntime : public WorldService {
public:
    using Factory = std::function<std::unique_ptr<NativeModule>()>;

    NativeRuntime();
    static NativeRuntime& Current();

    void RegisterClass(std::string className, Factory factory);
    bool HasClass(std::string_view className) const;
    // A new instance, made with no constructor arguments; never null. An unknown class logs an error
    // (once per class) and gives a module without methods, whose calls fail softly.
    std::unique_ptr<NativeModule> New(std::string_view className);

    void SetStatic(std::string className, std::string field, NativeValue value);
    // The static field's value; an unknown field or one of another type logs an error (once per field)
    // and gives the type's default.
    template <class T>
    T GetStatic(std::string_view className, std::string_view field);

    // The player class's "currentActivity".
    NativeObjectRef currentActivity() { return GetStatic<NativeObjectRef>(kPlayerClass, "currentActivity"); }

private:
    const NativeValue* FindStatic(std::string_view className, std::string_view field, NativeType expected);

    std::unordered_map<std::string, Factory> classes_;
    std::map<std::pair<std::string, std::string>, NativeValue> statics_;
    std::unordered_set<std::string> reported_;
};

template <class T>
T NativeRuntime::GetStatic(std::string_view className, std::string_view field) {
    if (const NativeValue* v = FindStatic(className, field, NativeTypeOf<T>())) return std::get<T>(*v);
    return T{};
}

}  // namespace engine
