/*
 * Fills a method table whose bodies look up the world's gesture sensor at call time, so a module
 * keeps no reading of its own. Construction touches the sensor first if a world is running, then
 * defines the methods group by group. After that, control arrives two ways: a call by name runs a
 * body against the sensor, or the sensor walks its subscribers and delivers a swipe to the
 * module's receiver. Subscribing leaves a raw pointer to the module in the sensor, which the
 * destructor must take back.
 */
#include "platform/android/desktop_gesture_module.h"

#include <stdexcept>

#include "platform/android/desktop_gesture_sensor.h"
#include "platform/android/native_runtime.h"
#include "platform/core/world.h"

namespace engine {

namespace {

using T = NativeType;

// Throws when no world is running; NativeModule::Invoke catches that, logs it and hands the caller
// the type's default, so the bodies below need no check of their own.
DesktopGestureSensor& Sensor() {
    World* world = World::currentOrNull();
    if (!world) throw std::runtime_error("no engine World is running");
    return world->Service<DesktopGestureSensor>();
}

// A method of no arguments answering a constant.
NativeModule::Body Constant(NativeValue value) {
    // The value must hold the alternative of the declared result type: 0 instead of 0.f under
    // T::Float would be rejected by Invoke as an int.
    return [value = std::move(value)](const NativeArgs&) { return value; };
}

const NativeModule::Body kNothing = [](const NativeArgs&) { return NativeValue{}; };

}  // namespace

DesktopGestureModule::DesktopGestureModule() : NativeModule(std::string(kGestureBridgeClass)) {
    // The sensor starts stepping from the next frame, whether or not anything is queued yet.
    if (World* world = World::currentOrNull()) world->Service<DesktopGestureSensor>();
    DefineSetUp();
    DefinePolling();
    DefineSubscription();
    DefineReadingGetters();
}

// Avoids Sensor(), which throws when no world is running; an exception leaving a destructor would
// end the program.
DesktopGestureModule::~DesktopGestureModule() {
    if (World* world = World::currentOrNull())
        if (auto* sensor = world->FindService<DesktopGestureSensor>()) sensor->Unsubscribe(this);
}

bool DesktopGestureModule::subscribed() const {
    World* world = World::currentOrNull();
    auto* sensor = world ? world->FindService<DesktopGestureSensor>() : nullptr;
    return sensor && sensor->IsSubscribed(this);
}

void DesktopGestureModule::DefineSetUp() {
    Define("testerMcTestFace", T::Void, {}, kNothing);
    Define("onCreate", T::Void, {T::Object}, kNothing);
    Define("onResume", T::Void, {T::Object}, kNothing);
}

void DesktopGestureModule::DefinePolling() {
    Define("getVeltraStatus", T::BoolArray, {}, [](const NativeArgs&) { return NativeValue(Sensor().status()); });
    Define("getSwiped", T::Bool, {}, [](const NativeArgs&) { return NativeValue(Sensor().swipedThisFrame()); });
    // Stays at the last swipe until another comes out of the queue, so a poller needs getSwiped to
    // tell a new swipe from an old one.
    Define("getSwipeDirection", T::Int, {},
           [](const NativeArgs&) { return NativeValue(int32_t{Sensor().lastSwipe().direction}); });
    Define("getSwipeDistance", T::Float, {}, [](const NativeArgs&) { return NativeValue(Sensor().lastSwipe().distance); });
    Define("GetVeltraVersionCompatibility", T::Bool, {}, Constant(true));
    Define("update", T::Void, {}, kNothing);

    Define("TurnOffAirPlaneMode", T::Void, {}, [](const NativeArgs&) {
        Sensor().TurnOffAirPlaneMode();
        return NativeValue{};
    });
    Define("TurnOffBatterySaver", T::Void, {}, [](const NativeArgs&) {
        Sensor().TurnOffBatterySaver();
        return NativeValue{};
    });
    Define("TurnOnHovrix", T::Void, {}, [](const NativeArgs&) {
        Sensor().TurnOnSensor();
        return NativeValue{};
    });
}

void DesktopGestureModule::DefineSubscription() {
    // The Object argument is part of the signature Invoke matches but is not used. The subscriber
    // is the module itself, and capturing this holds because the body lives in this module's own
    // table.
    Define("subscribe", T::Void, {T::Object}, [this](const NativeArgs&) {
        Sensor().Subscribe(this);
        return NativeValue{};
    });
    Define("unsubscribe", T::Void, {T::Object}, [this](const NativeArgs&) {
        Sensor().Unsubscribe(this);
        return NativeValue{};
    });
}

void DesktopGestureModule::DefineReadingGetters() {
    Define("getSwipePrediction", T::Int, {},
           [](const NativeArgs&) { return NativeValue(int32_t{Sensor().lastSwipe().prediction}); });
    Define("getSwipeConfidence", T::Float, {},
           [](const NativeArgs&) { return NativeValue(Sensor().lastSwipe().confidence); });
    // Hands out a copy with at least two channels, since QueueReading pads shorter readings.
    Define("getSwipeAmplitude", T::FloatArray, {},
           [](const NativeArgs&) { return NativeValue(Sensor().lastSwipe().amplitude); });
    Define("getSwipeTheta", T::Float, {}, [](const NativeArgs&) { return NativeValue(Sensor().lastSwipe().theta); });

    // No presence, reach or experimental readings on a desktop.
    for (const char* name : {"getPresencePrediction", "getReachPrediction"}) Define(name, T::Int, {}, Constant(int32_t{0}));
    for (const char* name : {"getPresenceConfidence", "getPresenceRange", "getPresenceVelocity", "getReachConfidence",
                             "getReachRange", "getReachVelocity", "getReachAzimuth", "getReachElevation",
                             "getExperimentalRange", "getExperimentalVelocity", "getExperimentalAzimuth",
                             "getExperimentalElevation"})
        Define(name, T::Float, {}, Constant(0.f));
    for (const char* name : {"getExperimentalType", "getExperimentalPipeline"})
        Define(name, T::String, {}, Constant(std::string()));
}

}  // namespace engine
