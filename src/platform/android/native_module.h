#pragma once
// NativeModule: an object of the device's native code, reached by method name the way the game
// reaches the sensor's bridge on the phone.
//
//   auto module = NativeRuntime::Current().New(kGestureBridgeClass);
//   module->CallVoid("onCreate", activity);
//   if (module->Call<bool>("getSwiped")) direction = module->CallInt("getSwipeDirection");
//
// Every call is checked like a JNI call: the method must exist with parameters matching the
// arguments' types and a result of the asked-for type. A call that fails the check (or whose body
// throws) logs an error naming the class and the method and returns the type's default (false, 0,
// "", an empty array). Each distinct failure is logged once per module, so a method polled every
// frame does not flood the log.
//
// Main thread only. The module reports readings back to its owner through the reception callbacks
// the owner registers (SetReceiver); the implementation calls Deliver when a reading is ready.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/android/native_value.h"
#include "platform/core/handle.h"

namespace engine {

class Object;

// The kinds of reading a sensor module reports to its owner.
enum class NativeReading { Presence, Reach, Swipe, Experimental };

class NativeModule {
public:
    using Body = std::function<NativeValue(const NativeArgs&)>;

    // A module of `className` with no methods yet; every call on it fails (see above).
    explicit NativeModule(std::string className);
    virtual ~NativeModule();
    NativeModule(const NativeModule&) = delete;
    NativeModule& operator=(const NativeModule&) = delete;

    const std::string& className() const { return className_; }
    bool HasMethod(std::string_view method) const;

    // R is void, bool, int, int64_t, float, double, std::string, NativeObjectRef, or a std::vector
    // of bool, int, int64_t or float. Arguments come as a list or one by one.
    template <class R>
    R Call(std::string_view method, const NativeArgs& args = {});
    template <class R, class... A>
        requires(sizeof...(A) > 0 && (std::is_constructible_v<NativeValue, A> && ...))
    R Call(std::string_view method, A&&... args) {
        return Call<R>(method, NativeArgs{NativeValue(std::forward<A>(args))...});
    }

    template <class... A>
    bool CallBool(std::string_view method, A&&... args) { return Call<bool>(method, std::forward<A>(args)...); }
    template <class... A>
    int CallInt(std::string_view method, A&&... args) { return Call<int32_t>(method, std::forward<A>(args)...); }
    template <class... A>
    float CallFloat(std::string_view method, A&&... args) { return Call<float>(method, std::forward<A>(args)...); }
    template <class... A>
    std::vector<bool> CallBoolArray(std::string_view method, A&&... args) {
        return Call<std::vector<bool>>(method, std::forward<A>(args)...);
    }
    template <class... A>
    std::vector<float> CallFloatArray(std::string_view method, A&&... args) {
        return Call<std::vector<float>>(method, std::forward<A>(args)...);
    }
    template <class... A>
    std::string CallString(std::string_view method, A&&... args) {
        return Call<std::string>(method, std::forward<A>(args)...);
    }
    template <class... A>
    void CallVoid(std::string_view method, A&&... args) { Call<void>(method, std::forward<A>(args)...); }

    // The owner's reception callback for one kind of reading ("OnReceiveSwipe"), replacing an earlier
    // one. With an `owner`, the callback is dropped once that object is destroyed.
    void SetReceiver(NativeReading kind, std::function<void()> callback, const Object* owner = nullptr);
    void ClearReceiver(NativeReading kind);
    bool HasReceiver(NativeReading kind) const;
    // Called by the implementation when a reading is ready: runs that kind's callback, if any. An error
    // escaping the callback is logged, not passed on.
    void Deliver(NativeReading kind);

protected:
    // Adds a method (or an overload of one with other parameter types).
    void Define(std::string name, NativeType result, std::vector<NativeType> params, Body body);

private:
    struct Overload {
        NativeType result;
        std::vector<NativeType> params;
        Body body;
    };
    struct Receiver {
        std::function<void()> callback;
        detail::HandleTable::Handle owner;
        bool owned = false;
    };

    // The method's result, already checked to be of type `expected`; monostate after a failure.
    NativeValue Invoke(std::string_view method, const NativeArgs& args, NativeType expected);
    void ErrorOnce(std::string text);

    std::string className_;
    std::unordered_map<std::string, std::vector<Overload>> methods_;
    std::unordered_set<std::string> reported_;
    std::array<Receiver, 4> receivers_;
};

template <class R>
R NativeModule::Call(std::string_view method, const NativeArgs& args) {
    NativeValue result = Invoke(method, args, NativeTypeOf<R>());
    if constexpr (!std::is_void_v<R>) {
        if (R* value = std::get_if<R>(&result)) return std::move(*value);
        return R{};
    }
}

}  // namespace engine
