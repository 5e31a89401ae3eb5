#pragma once
// DesktopGestureModule: the sensor bridge's method table, answered on the desktop from the World's
// DesktopGestureSensor. Each owner makes its own instance (NativeRuntime::New(kGestureBridgeClass));
// all instances read the one sensor.
//
//   set-up          "testerMcTestFace"(), "onCreate"(Object activity), "onResume"(Object activity)
//   polling         "getVeltraStatus"() -> boolean[3], all true unless the sensor's status says not
//                   "getSwiped"() -> boolean: true only in the frame a swipe came out of the queue
//                   "getSwipeDirection"() -> int, "getSwipeDistance"() -> float: of the last swipe
//                   "GetVeltraVersionCompatibility"() -> boolean (true), "update"()
//   settings        "TurnOffAirPlaneMode"(), "TurnOffBatterySaver"(), "TurnOnHovrix"(): logged
//   subscription    "subscribe"(Object activity), "unsubscribe"(Object activity): while subscribed,
//                   each swipe runs the OnReceiveSwipe callback (NativeModule::SetReceiver)
//   reading getters the last swipe: "getSwipePrediction" int, "getSwipeConfidence" float,
//                   "getSwipeAmplitude" float[2], "getSwipeTheta" float (and direction, above);
//                   presence, reach and experimental getters answer zeros and empty strings (the
//                   desktop has no such readings)
#include "platform/android/native_module.h"

namespace engine {

class DesktopGestureModule : public NativeModule {
public:
    DesktopGestureModule();
    // Leaves the sensor's subscriber list.
    ~DesktopGestureModule() override;

    bool subscribed() const;

private:
    void DefineSetUp();
    void DefinePolling();
    void DefineSubscription();
    void DefineReadingGetters();
};

}  // namespace engine
