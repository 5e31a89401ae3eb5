/*
 * Holds two name-keyed tables, one of factories for module classes and one of typed static fields.
 * New and FindStatic look names up in them, and the constructor fills in the desktop entries.
 * Failed lookups share one set of reported messages, so a repeated failure is logged once.
 */
#include "platform/android/native_runtime.h"

#include "platform/android/desktop_gesture_module.h"
#include "platform/core/log.h"

namespace engine {

NativeRuntime::NativeRuntime() {
    // This gives the player class a static field but no factory, so HasClass is false for it until
    // one is registered. The id is 1 because 0 reads as the null reference.
    SetStatic(std::string(kPlayerClass), "currentActivity", NativeObjectRef{"android.app.Activity", 1});
    RegisterClass(std::string(kGestureBridgeClass), [] { return std::make_unique<DesktopGestureModule>(); });
}

NativeRuntime& NativeRuntime::Current() { return World::current().Service<NativeRuntime>(); }

void NativeRuntime::RegisterClass(std::string className, Factory factory) {
    classes_[std::move(className)] = std::move(factory);
}

bool NativeRuntime::HasClass(std::string_view className) const { return classes_.contains(std::string(className)); }

std::unique_ptr<NativeModule> NativeRuntime::New(std::string_view className) {
    auto it = classes_.find(std::string(className));
    // A factory that returns null falls through and is treated like an unknown class.
    if (it != classes_.end())
        if (std::unique_ptr<NativeModule> module = it->second()) return module;
    const std::string message = "Native runtime: no class '" + std::string(className) + "'";
    if (reported_.insert(message).second) Debug::LogError(message);
    return std::make_unique<NativeModule>(std::string(className));
}

void NativeRuntime::SetStatic(std::string className, std::string field, NativeValue value) {
    statics_[{std::move(className), std::move(field)}] = std::move(value);
}

const NativeValue* NativeRuntime::FindStatic(std::string_view className, std::string_view field, NativeType expected) {
    auto it = statics_.find({std::string(className), std::string(field)});
    std::string message;
    if (it == statics_.end()) {
        message = "Native runtime: no static field " + std::string(className) + "." + std::string(field);
    } else if (TypeOf(it->second) != expected) {
        message = "Native runtime: static field " + std::string(className) + "." + std::string(field) + " is " +
                  std::string(TypeName(TypeOf(it->second))) + ", read as " + std::string(TypeName(expected));
    } else {
        // GetStatic calls std::get on this value, which cannot throw because the type was checked
        // above.
        return &it->second;
    }
    if (reported_.insert(message).second) Debug::LogError(message);
    return nullptr;
}

}  // namespace engine
