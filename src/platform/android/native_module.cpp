/*
 * Keeps a table from method name to overloads and runs calls against it with strict type checks.
 * Invoke finds the overload, runs its body and checks the result; a failed check or a
 * std::exception goes through ErrorOnce and ends as an empty value, which Call turns into the
 * type's default. Separately, one receiver slot per reading kind carries news the other way, from
 * Deliver to the owner's callback.
 */
#include "platform/android/native_module.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace engine {

namespace {

// Indexed by NativeReading, so the order must follow that enum.
constexpr const char* kReceiverNames[] = {"OnReceivePresence", "OnReceiveReach", "OnReceiveSwipe",
                                          "OnReceiveExperimental"};

std::vector<NativeType> TypesOf(const NativeArgs& args) {
    std::vector<NativeType> types;
    types.reserve(args.size());
    for (const NativeValue& a : args) types.push_back(TypeOf(a));
    return types;
}

std::string Describe(std::string_view method, const std::vector<NativeType>& params, NativeType result) {
    return std::string(method) + SignatureText(params) + " -> " + std::string(TypeName(result));
}

}  // namespace

NativeModule::NativeModule(std::string className) : className_(std::move(className)) {}

NativeModule::~NativeModule() = default;

bool NativeModule::HasMethod(std::string_view method) const { return methods_.contains(std::string(method)); }

void NativeModule::Define(std::string name, NativeType result, std::vector<NativeType> params, Body body) {
    auto& overloads = methods_[std::move(name)];
    // Parameter types alone identify an overload: defining (Object) -> int after (Object) -> void
    // replaces the first.
    for (Overload& o : overloads)
        if (o.params == params) {
            o = Overload{result, std::move(params), std::move(body)};
            return;
        }
    overloads.push_back(Overload{result, std::move(params), std::move(body)});
}

NativeValue NativeModule::Invoke(std::string_view method, const NativeArgs& args, NativeType expected) {
    auto it = methods_.find(std::string(method));
    if (it == methods_.end()) {
        ErrorOnce("Native module " + className_ + ": no method '" + std::string(method) + "'");
        return {};
    }
    const std::vector<NativeType> argTypes = TypesOf(args);
    const Overload* match = nullptr;
    // Types must be equal, with no conversion: an int argument does not match a float parameter.
    // Define keeps the parameter lists distinct, so at most one overload matches.
    for (const Overload& o : it->second)
        if (o.params == argTypes) match = &o;
    if (!match || match->result != expected) {
        std::string text = "Native module " + className_ + ": no method " + Describe(method, argTypes, expected) +
                           "; it has";
        for (const Overload& o : it->second) text += " " + Describe(method, o.params, o.result);
        ErrorOnce(std::move(text));
        return {};
    }
    NativeValue result;
    try {
        result = match->body(args);
    } catch (const std::exception& e) {
        ErrorOnce("Native module " + className_ + ": '" + std::string(method) + "' failed: " + e.what());
        return {};
    }
    // A body can return another alternative than it was defined with; without this check Call
    // would fall back to the default silently.
    if (TypeOf(result) != expected) {
        ErrorOnce("Native module " + className_ + ": '" + std::string(method) + "' returned " +
                  std::string(TypeName(TypeOf(result))) + " instead of " + std::string(TypeName(expected)));
        return {};
    }
    return result;
}

void NativeModule::ErrorOnce(std::string text) {
    // The whole text is the key, so the same method failing with a new exception message or other
    // argument types is logged again.
    if (reported_.insert(text).second) Debug::LogError(text);
}

void NativeModule::SetReceiver(NativeReading kind, std::function<void()> callback, const Object* owner) {
    Receiver& r = receivers_[static_cast<size_t>(kind)];
    r.callback = std::move(callback);
    r.owned = owner != nullptr;
    // A handle is kept instead of the pointer, so HasReceiver can still ask whether the owner is
    // alive after it is gone.
    r.owner = owner ? owner->handle() : detail::HandleTable::Handle{};
}

void NativeModule::ClearReceiver(NativeReading kind) { receivers_[static_cast<size_t>(kind)] = Receiver{}; }

bool NativeModule::HasReceiver(NativeReading kind) const {
    const Receiver& r = receivers_[static_cast<size_t>(kind)];
    return r.callback && (!r.owned || detail::HandleTable::Get().Alive(r.owner));
}

void NativeModule::Deliver(NativeReading kind) {
    if (!HasReceiver(kind)) return;
    // Copies: the callback may replace or clear itself, or destroy its owner and with it this module.
    std::function<void()> callback = receivers_[static_cast<size_t>(kind)].callback;
    const std::string className = className_;
    // Nothing from here on may touch a member, as the callback may have destroyed the module.
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogError("Native module " + className + ": " + kReceiverNames[static_cast<size_t>(kind)] +
                        " failed: " + e.what());
    }
}

}  // namespace engine
