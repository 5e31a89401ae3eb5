/*
 * Subscribes on waking, after the base class has woken, and turns each swipe into a boost for
 * _burd, ignoring reaches.
 */
#include "input/swipe_boost_feeder.h"

#include "flight/bird_flight_behaviour.h"
#include "input/swipe_subscription.h"

void SwipeBoostFeeder::Awake() {
    ZorlanBehaviour::Awake();
    swipe_subscription::Subscribe(*this);
}

void SwipeBoostFeeder::OnReach(const ReachData&) {}

void SwipeBoostFeeder::OnSwipe(const SwipeData&) { _burd->AddToBoost(); }
