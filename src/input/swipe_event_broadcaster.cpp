/*
 * Ties the swipe subscription to being enabled and answers each swipe with a log line, then the
 * event; reaches are ignored.
 */
#include "input/swipe_event_broadcaster.h"

#include "input/swipe_subscription.h"
#include "platform/core/log.h"

void SwipeEventBroadcaster::OnEnable() { swipe_subscription::Subscribe(*this); }

void SwipeEventBroadcaster::OnDisable() { swipe_subscription::Unsubscribe(); }

void SwipeEventBroadcaster::OnReach(const ReachData&) {}

void SwipeEventBroadcaster::OnSwipe(const SwipeData&) {
    engine::Debug::Log("swipe event");
    _onSwipe.Invoke();
}
