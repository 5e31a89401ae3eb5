#pragma once
// SwipeBoostFeeder: every hand swipe, left or right, boosts _burd. It hears swipes as a gesture
// listener and subscribes the scene's ZorlanBridge to swipes once, when created.
#include "input/zorlan_behaviour.h"
#include "input/zorlan_interaction_listener.h"
#include "platform/core/ref.h"

class BirdFlightBehaviour;

class SwipeBoostFeeder : public ZorlanBehaviour, public IZorlanInteractionListener {
public:
    engine::Ref<BirdFlightBehaviour> _burd;  // set per scene

    void OnReach(const ReachData& reachData) override;
    void OnSwipe(const SwipeData& swipeData) override;

protected:
    void Awake() override;
};
