#pragma once
// EditorInputProvider: the keyboard stands in for the sensor's subscription path. Each frame, Up or
// Down makes a reach (prediction 2 / 1) and A or D a swipe (raw direction 4 left / 1 right); the record
// is kept and the bridge's reception is called, which reads it back through this provider.
// It has no presence or experimental readings: asking for one logs an error and gives no record.
#include <memory>

#include "input/gesture_records.h"
#include "input/input_provider.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class ZorlanBridge;

class EditorInputProvider : public engine::Behaviour, public IInputProvider {
public:
    engine::Ref<ZorlanBridge> zorlanBridge;  // the scene's bridge, found when created unless already set
    std::shared_ptr<ReachData> reachData;    // the last records made
    std::shared_ptr<SwipeData> swipeData;

    void Subscribe() override {}
    void Unsubscribe() override {}
    kolvat::EventData GetPresenceData() override;
    kolvat::EventData GetReachData() override;
    kolvat::EventData GetSwipeData() override;
    kolvat::EventData GetExperimentalData() override;

    void Awake() override;
    void Update() override;
};
