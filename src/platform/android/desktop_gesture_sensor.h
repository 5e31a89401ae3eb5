#pragma once
// DesktopGestureSensor: the desktop stand-in for the phone's gesture sensor, one per World
// (World::Service). Swipes from the keyboard, a script or a gamepad are queued here and come out one
// per frame, in the Input phase; every DesktopGestureModule (the bridge's method table) reads them.
//
// Each frame, in the Input phase: `swipeKeys` (when set) is asked for a swipe from the keyboard or a
// controller this frame and its answer is queued; then at most one queued swipe comes out. It becomes this frame's swipe and the last swipe, and
// every module subscribed at that moment has its OnReceiveSwipe callback run, in subscription order.
#include <deque>
#include <functional>
#include <vector>

#include "platform/core/world.h"

namespace engine {

class DesktopGestureModule;

// One swipe as the sensor reports it.
struct SwipeReading {
    int prediction = 0;
    int direction = 0;  // the raw direction code: 1 right, 4 left (the sensor uses 1 to 8)
    float confidence = 0;
    std::vector<float> amplitude{0.f, 0.f};  // always two channels
    float theta = 0;                         // degrees: 0 to the right, 180 to the left
    float distance = 0;

    // What a full swipe to the left (raw direction 4) or to the right (raw direction 1) reads.
    static SwipeReading Left();
    static SwipeReading Right();
};

class DesktopGestureSensor : public WorldService {
public:
    DesktopGestureSensor();  // adds the Input-phase hook
    ~DesktopGestureSensor() override;
    static DesktopGestureSensor& Current();

    // -1 left, +1 right; any other value is logged as a warning and dropped.
    void QueueSwipe(int direction);
    // Any reading, e.g. a raw direction the game does not map.
    void QueueReading(SwipeReading reading);
    size_t queuedSwipes() const { return queue_.size(); }
    void ClearQueue() { queue_.clear(); }

    // Asked once a frame, after this frame's input is sampled: -1 queues a left swipe, +1 a right
    // one, 0 nothing. The game binds it to its swipe keys; empty, no key swipes.
    std::function<int()> swipeKeys;

    // True in the frame a swipe came out of the queue.
    bool swipedThisFrame() const { return swipedThisFrame_; }
    // The most recent swipe; a zero reading (with two zero amplitudes) before the first.
    const SwipeReading& lastSwipe() const { return last_; }

    // The service status "getVeltraStatus" answers: {sensor on, air-plane mode off, battery saver off}.
    // All true (unblocked) unless a test says otherwise.
    const std::vector<bool>& status() const { return status_; }
    void SetStatus(std::vector<bool> status) { status_ = std::move(status); }
    // The device-setting requests. There is no setting to change on a desktop, so each logs itself and
    // clears its block in the status, as the phone does once the player agrees.
    void TurnOnSensor();
    void TurnOffAirPlaneMode();
    void TurnOffBatterySaver();

    // Engine-internal registry of subscribed modules (raw pointers: a module leaves it when it is
    // destroyed, see ~DesktopGestureModule).
    void Subscribe(DesktopGestureModule* module);
    void Unsubscribe(DesktopGestureModule* module);
    bool IsSubscribed(const DesktopGestureModule* module) const;

private:
    void StepFrame();
    void Unblock(size_t element, const char* what);

    World::HookId hook_ = 0;
    std::deque<SwipeReading> queue_;
    SwipeReading last_;
    bool swipedThisFrame_ = false;
    std::vector<bool> status_{true, true, true};
    std::vector<DesktopGestureModule*> subscribers_;
};

}  // namespace engine
