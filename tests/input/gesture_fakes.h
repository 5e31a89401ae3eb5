#pragma once
// Test doubles for the gesture input tests: a sensor module that answers from a script and records
// every call, and a listener component that writes what it hears into a log.
#include <functional>
#include <string>
#include <vector>

#include "input/gesture_records.h"
#include "input/zorlan_interaction_listener.h"
#include "platform/android/native_module.h"
#include "platform/android/native_runtime.h"
#include "platform/core/behaviour.h"

namespace gesture_test {

// Every method answers a fixed value (set before the module is made) and appends its name to `calls`.
class ScriptedModule : public engine::NativeModule {
public:
    struct Answer {
        std::string method;
        engine::NativeType result;
        std::vector<engine::NativeType> params;
        engine::NativeValue value;
    };

    ScriptedModule(std::vector<std::string>& calls, const std::vector<Answer>& answers)
        : NativeModule(std::string(engine::kGestureBridgeClass)) {
        for (const Answer& a : answers)
            Define(a.method, a.result, a.params, [&calls, name = a.method, value = a.value](const engine::NativeArgs&) {
                calls.push_back(name);
                return value;
            });
    }
};

// The whole method table the game calls, with neutral answers (no swipe, status clear).
inline std::vector<ScriptedModule::Answer> NeutralAnswers() {
    using T = engine::NativeType;
    return {
        {"testerMcTestFace", T::Void, {}, {}},
        {"onCreate", T::Void, {T::Object}, {}},
        {"onResume", T::Void, {T::Object}, {}},
        {"getVeltraStatus", T::BoolArray, {}, std::vector<bool>{true, true, true}},
        {"getSwiped", T::Bool, {}, false},
        {"getSwipeDirection", T::Int, {}, int32_t{0}},
        {"getSwipeDistance", T::Float, {}, 0.f},
        {"GetVeltraVersionCompatibility", T::Bool, {}, true},
        {"update", T::Void, {}, {}},
        {"subscribe", T::Void, {T::Object}, {}},
        {"unsubscribe", T::Void, {T::Object}, {}},
    };
}

// Replaces the gesture bridge class of the current World's runtime.
inline void InstallModule(std::vector<std::string>& calls, std::vector<ScriptedModule::Answer> answers) {
    engine::NativeRuntime::Current().RegisterClass(std::string(engine::kGestureBridgeClass), [&calls, answers] {
        return std::make_unique<ScriptedModule>(calls, answers);
    });
}

// A gesture listener that logs "<tag> swipe <raw direction>" or "<tag> reach <prediction>".
class Ear : public engine::Behaviour, public IZorlanInteractionListener {
public:
    std::vector<std::string>* heard = nullptr;
    std::string tag;
    bool throws = false;

    void OnSwipe(const SwipeData& swipe) override {
        heard->push_back(tag + " swipe " + std::to_string(swipe.swipeDirection));
        if (throws) throw std::runtime_error(tag + " failed");
    }
    void OnReach(const ReachData& reach) override { heard->push_back(tag + " reach " + std::to_string(reach.reachPrediction)); }
};

}  // namespace gesture_test
