#pragma once
// AndroidInputProvider: IInputProvider over the sensor's native module. It makes its own module
// instance (the polling bridge has another); "subscribe"/"unsubscribe" take the activity, and each
// getter fills a new record from the module's getters of that kind, in the module's order.
// A plain object owned by its ZorlanBridge.
#include <memory>

#include "input/input_provider.h"
#include "platform/android/native_module.h"
#include "platform/android/native_value.h"

class AndroidInputProvider : public IInputProvider {
public:
    AndroidInputProvider();

    void Subscribe() override;
    void Unsubscribe() override;
    kolvat::EventData GetPresenceData() override;
    kolvat::EventData GetReachData() override;
    kolvat::EventData GetSwipeData() override;
    kolvat::EventData GetExperimentalData() override;

    // The module, so that the owner can register its reception callbacks.
    engine::NativeModule& module() { return *_module; }

private:
    std::unique_ptr<engine::NativeModule> _module;
    engine::NativeObjectRef _activity;
    engine::NativeArgs _args;  // one element: the activity
};
