#pragma once
// IInputProvider: where ZorlanBridge gets its subscription and its full reading records. Each getter
// returns an EventData whose Data is a fresh record of that kind (Sender left empty).
#include "framework/kolvat_events.h"

class IInputProvider {
public:
    virtual ~IInputProvider() = default;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual kolvat::EventData GetPresenceData() = 0;
    virtual kolvat::EventData GetReachData() = 0;
    virtual kolvat::EventData GetSwipeData() = 0;
    virtual kolvat::EventData GetExperimentalData() = 0;
};
