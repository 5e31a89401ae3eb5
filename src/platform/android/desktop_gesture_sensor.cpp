/*
 * Buffers swipes in a first-in, first-out queue and releases them through a per-frame hook, so
 * input arriving in bursts is spread over successive frames. Releasing one updates the last
 * reading and the frame flag before any subscriber is notified, so callbacks that poll see the
 * swipe that triggered them. Subscribers are held as raw pointers and must unsubscribe before they
 * are destroyed.
 */
#include "platform/android/desktop_gesture_sensor.h"

#include <algorithm>
#include <string>

#include "platform/android/desktop_gesture_module.h"
#include "platform/core/input.h"
#include "platform/core/log.h"

namespace engine {

SwipeReading SwipeReading::Left() {
    SwipeReading r;
    r.prediction = 4;
    r.direction = 4;
    r.confidence = 1;
    r.amplitude = {1.f, 1.f};
    r.theta = 180;
    r.distance = 1;
    return r;
}

SwipeReading SwipeReading::Right() {
    // Confidence, amplitude and distance come from Left, so changing them there changes both
    // directions.
    SwipeReading r = Left();
    r.prediction = 1;
    r.direction = 1;
    r.theta = 0;
    return r;
}

DesktopGestureSensor::DesktopGestureSensor() {
    hook_ = World::current().AddHook(World::Phase::Input, [this] { StepFrame(); });
}

DesktopGestureSensor::~DesktopGestureSensor() {
    // The hook captures this, so it must not outlive the sensor; during teardown there may be no
    // current World left to remove it from.
    if (World* world = World::currentOrNull()) world->RemoveHook(hook_);
}

DesktopGestureSensor& DesktopGestureSensor::Current() { return World::current().Service<DesktopGestureSensor>(); }

void DesktopGestureSensor::QueueSwipe(int direction) {
    if (direction == -1) {
        queue_.push_back(SwipeReading::Left());
    } else if (direction == 1) {
        queue_.push_back(SwipeReading::Right());
    } else {
        Debug::LogWarning("Gesture sensor: swipe direction " + std::to_string(direction) +
                          " is neither -1 (left) nor +1 (right); dropped");
    }
}

void DesktopGestureSensor::QueueReading(SwipeReading reading) {
    // Readers index both channels.
    reading.amplitude.resize(std::max<size_t>(reading.amplitude.size(), 2), 0.f);
    queue_.push_back(std::move(reading));
}

void DesktopGestureSensor::StepFrame() {
    swipedThisFrame_ = false;
    if (swipeKeys) {
        // A key swipe joins the back: with two already waiting, it comes out two frames later.
        if (const int direction = swipeKeys(); direction != 0) QueueSwipe(direction);
    }
    if (queue_.empty()) return;
    last_ = std::move(queue_.front());
    queue_.pop_front();
    swipedThisFrame_ = true;

    // A callback may subscribe, unsubscribe or destroy modules: walk a copy, and skip any module that
    // has left the list since.
    const std::vector<DesktopGestureModule*> snapshot = subscribers_;
    // The check compares addresses only, so a destroyed module's pointer is never dereferenced. A
    // module subscribed during this walk first hears the next swipe.
    for (DesktopGestureModule* module : snapshot)
        if (IsSubscribed(module)) module->Deliver(NativeReading::Swipe);
}

void DesktopGestureSensor::Unblock(size_t element, const char* what) {
    Debug::Log(std::string("Gesture sensor: ") + what + " requested (desktop: nothing to change)");
    // SetStatus accepts a list of any length; an element beyond its end is only logged.
    if (element < status_.size()) status_[element] = true;
}

void DesktopGestureSensor::TurnOnSensor() { Unblock(0, "turning the sensor on"); }
void DesktopGestureSensor::TurnOffAirPlaneMode() { Unblock(1, "turning air-plane mode off"); }
void DesktopGestureSensor::TurnOffBatterySaver() { Unblock(2, "turning battery saver off"); }

void DesktopGestureSensor::Subscribe(DesktopGestureModule* module) {
    if (!IsSubscribed(module)) subscribers_.push_back(module);
}

void DesktopGestureSensor::Unsubscribe(DesktopGestureModule* module) { std::erase(subscribers_, module); }

bool DesktopGestureSensor::IsSubscribed(const DesktopGestureModule* module) const {
    return std::find(subscribers_.begin(), subscribers_.end(), module) != subscribers_.end();
}

}  // namespace engine
